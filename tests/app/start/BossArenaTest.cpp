/*
 * Checks that switching between BigScene and the three boss areas brings the right floor,
 * navigation mesh and boss, and where the player stands after coming back. The fixture enters a
 * saved game through continueBt, and the tests then call SwitchGameScenePrefabs() directly instead
 * of accepting a portal's question. The waits let game time pass before the player's position is
 * read.
 */
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/player/PlayerCtrl.h"
#include "tests/app/start/StartFixture.h"

#include <cmath>
#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {

class BossArenaTest : public StartFixture {
protected:
    void SetUp() override {
        // Written before Boot() so that there is a saved game for continueBt to load.
        WriteProgress({{"gold", 1}});
        Boot();
        EnterGameWith("continueBt");
    }
    engine::Transform* PlayerBody() const { return Scene().player->GetTransform(); }
    // A point counts as on the mesh when some part of the mesh lies within 1.5 of it, so small
    // height differences do not matter.
    static bool OnTheMesh(Vector3 at) {
        engine::NavMeshHit hit;
        return engine::NavMesh::SamplePosition(at, hit, 1.5f);
    }
};

struct ArenaCase {
    const char* area;
    const char* boss;
};

class EachArena : public BossArenaTest, public ::testing::WithParamInterface<ArenaCase> {};

TEST_P(EachArena, EnteredItHasItsFloorAndMeshAndItsBossTurnsUpOnceThePlayerWalksIn) {
    const ArenaCase c = GetParam();
    // Taken before the switch, since the same point is tested on the island's mesh, then in the
    // arena, then on the island again.
    const Vector3 camp = PlayerBody()->Position();
    ASSERT_TRUE(OnTheMesh(camp));
    Scene().SwitchGameScenePrefabs(c.area);
    harness->Wait(1.1f);
    const Vector3 start = PlayerBody()->Position();
    // Skills find the floor below the player on "Terrain"; creatures walk the area's own mesh.
    engine::RaycastHit hit;
    // The ray starts 1 above the player, so a floor level with the feet is still below its origin.
    ASSERT_TRUE(engine::Physics::Raycast(start + Vector3(0, 1, 0), Vector3::down(), hit, 10,
                                         engine::LayerMask::GetMask({"Terrain"})));
    EXPECT_NEAR(hit.point.y, 0, 0.01f);
    EXPECT_TRUE(OnTheMesh(start));
    EXPECT_FALSE(OnTheMesh(camp)) << "one area has a mesh at a time";
    EXPECT_FALSE(harness->Find(std::string("EnemyList/") + c.boss)) << "no boss before the player walks in";

    ASSERT_TRUE(harness->Goto(std::string("EnemyBorn_") + c.boss, 25));
    harness->Wait(1);
    // The pointer is used again after the switch back, where the boss must still exist but be
    // inactive.
    GameObject* boss = harness->Find(std::string("EnemyList/") + c.boss);
    ASSERT_NE(boss, nullptr);
    const Vector3 middle = Scene().GetTransform()->Find(c.area)->Position();
    const Vector3 at = boss->GetTransform()->Position();
    // Distance on the ground, without height: offsets of 18 and 24 give 30 and pass.
    EXPECT_LT(std::hypot(at.x - middle.x, at.z - middle.z), 31.0f);
    EXPECT_NEAR(at.y, 0, 1);
    int bosses = 0;
    // Each match adds 1 and null entries are skipped, so a boss spawned twice would give 2.
    for (const auto& b : Scene().bossList)
        bosses += b && b->name == c.boss;
    EXPECT_EQ(bosses, 1);

    Scene().SwitchGameScenePrefabs("BigScene");
    EXPECT_TRUE(OnTheMesh(camp)) << "the island's mesh is back";
    EXPECT_FALSE(boss->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(BossArenas, EachArena,
                         ::testing::Values(ArenaCase{"VolcanoScene", "Z_FieryDragon"},
                                           ArenaCase{"ForestScene", "Z_Gorilla"},
                                           ArenaCase{"DesertScene", "Z_Scorpion"}),
                         [](const ::testing::TestParamInfo<ArenaCase>& info) {
                             // Names each case after its area; GoogleTest needs these names to be
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.area);
                         });

TEST_F(BossArenaTest, BackFromAnArenaThePlayerStandsBesideItsPortalWithoutBeingAskedToEnterAgain) {
    // All three trips run in one session, so anything left over from one arena would show in the
    // next.
    for (const char* area : {"DesertScene", "ForestScene", "VolcanoScene"}) {
        SCOPED_TRACE(area);
        Scene().SwitchGameScenePrefabs(area);
        harness->Wait(1.1f);
        Scene().SwitchGameScenePrefabs("BigScene");
        harness->Wait(1);
        const Vector3 portal =
            GameObject::Find(std::string("BossScenes/") + area)->GetTransform()->Position();
        const Vector3 at = PlayerBody()->Position();
        EXPECT_LT(std::hypot(at.x - portal.x, at.z - portal.z), 3.0f);
        EXPECT_FALSE(harness->Find("PopUpPanel")) << "the portal asked again";
    }
    // Stepping into it still asks.
    ASSERT_TRUE(harness->Goto("DesertScene", 1));
    harness->Wait(0.5f);
    // Shows that the portal does ask when stepped into, so the missing pop-up in the loop is not
    // just a portal that never reacts.
    EXPECT_TRUE(harness->Find("PopUpPanel"));
}

} // namespace
