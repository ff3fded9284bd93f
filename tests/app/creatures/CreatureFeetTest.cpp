#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/creatures/EnemyBorn.h"
#include "tests/app/start/StartFixture.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Vector3;

namespace {

// Creatures and mounts walk the navigation mesh (one agent for both); their feet must be on the ground the player stands on,
// or blows measured between bodies miss.
class CreatureFeetTest : public StartFixture {
protected:
    void SetUp() override {
        WriteProgress({{"gold", 1}, {"hpValue", 100}});
        Boot();
        EnterGameWith("continueBt");
    }
    // Height of every walking agent's feet above the terrain under it (those standing on something else,
    // a rock or a building, are left out).
    void MeasureAgents() {
        for (engine::NavMeshAgent* agent : engine::GameObject::FindObjectsOfType<engine::NavMeshAgent>()) {
            if (!agent->IsActiveAndEnabled() || !agent->IsOnNavMesh()) continue;
            const Vector3 feet = agent->GetTransform()->Position() - Vector3(0, agent->baseOffset, 0);
            engine::RaycastHit hit;
            if (!engine::Physics::Raycast(feet + Vector3(0, 3, 0), Vector3::down(), hit, 6,
                                          engine::LayerMask::GetMask({"Terrain"}),
                                          engine::Physics::Trigger::Ignore))
                continue;
            const float gap = feet.y - hit.point.y;
            if (gap > 1.2f) continue;
            ++measured;
            worst = std::max(worst, std::abs(gap));
            sum += gap;
        }
    }
    void Report(const std::string& where) {
        ASSERT_GT(measured, 0) << "no creature walked " << where;
        std::printf("%s: %d samples, mean gap %.3f m, worst %.3f m\n", where.c_str(), measured,
                    sum / measured, worst);
        // The terrain's collider and the mesh's source are the same heights, split into triangles alike.
        EXPECT_LT(worst, 0.05f) << where;
    }
    int measured = 0;
    float worst = 0;
    float sum = 0;
};

TEST_F(CreatureFeetTest, OnTheIslandEveryRoamingCreatureStandsOnTheGround) {
    std::vector<Vector3> areas;
    for (EnemyBorn* area : engine::GameObject::FindObjectsOfType<EnemyBorn>())
        areas.push_back(area->GetTransform()->Position());
    ASSERT_FALSE(areas.empty());
    for (const Vector3& area : areas) {
        ASSERT_TRUE(harness->Teleport(area + Vector3(0, 2, 0)));
        // Measured as they roam: standing, setting off, walking up and down slopes.
        for (int i = 0; i < 4; ++i) {
            harness->Wait(1.5f);
            MeasureAgents();
        }
    }
    Report("the island");
}

struct ArenaCase {
    const char* area;
    const char* boss;
};

class EachArenaFeet : public CreatureFeetTest, public ::testing::WithParamInterface<ArenaCase> {};

TEST_P(EachArenaFeet, TheBossStandsOnItsArenaFloor) {
    const ArenaCase c = GetParam();
    Scene().SwitchGameScenePrefabs(c.area);
    harness->Wait(1.1f);
    ASSERT_TRUE(harness->Goto(std::string("EnemyBorn_") + c.boss, 25));
    for (int i = 0; i < 4; ++i) {
        harness->Wait(1);
        MeasureAgents();
    }
    Report(c.area);
}

INSTANTIATE_TEST_SUITE_P(Arenas, EachArenaFeet,
                         ::testing::Values(ArenaCase{"VolcanoScene", "Z_FieryDragon"},
                                           ArenaCase{"ForestScene", "Z_Gorilla"},
                                           ArenaCase{"DesertScene", "Z_Scorpion"}),
                         [](const ::testing::TestParamInfo<ArenaCase>& info) {
                             return std::string(info.param.area);
                         });

} // namespace
