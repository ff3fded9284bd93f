/*
 * Walks and places nav mesh agents on flat, gentle and steep ground and checks that their height
 * follows the real surface, not the coarse mesh above it. SetUp builds the terrain and block, then
 * bakes the mesh from the collected scene geometry. The agents are added afterwards, so they start
 * on a finished mesh. The height field stays in the fixture as the reference for the walking test.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Ground that climbs one metre in `run` metres along x (0 for flat), 60 x 60, with a 1.2 m high block
// on it at x 40-50, z 40-50.
struct GroundCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    float run;
};

class NavMeshGroundTest : public ::testing::TestWithParam<GroundCase> {
protected:
    void SetUp() override {
        Engine::Reset();
        Log::SetEcho(false);
        GameObject* ground = GameObject::Create("Terrain");
        // 61 samples a side enclose 60 intervals; heights are pushed row by row, with x running
        // fastest.
        field.columns = field.rows = 61;
        for (int z = 0; z < 61; ++z)
            for (int x = 0; x < 61; ++x)
                field.heights.push_back(Rise(static_cast<float>(x)));
        ground->AddComponent<TerrainCollider>()->SetHeightField(field);
        ground->AddComponent<NavMeshSource>();
        GameObject* block = GameObject::Create("Block", ground->GetTransform());
        block->GetTransform()->SetPosition({45, 0, 45});
        // The box is centred on y 0, so twice BlockTop() puts its upper face exactly at
        // BlockTop(), with the lower half buried.
        block->AddComponent<BoxCollider>()->SetSize({10, 2 * BlockTop(), 10});
        // The island's coarse cells, which put the voxel mesh well above the ground.
        NavMeshBuildSettings settings;
        settings.cellSize = 0.8f;
        settings.cellHeight = 0.3f;
        ASSERT_TRUE(NavMesh::Build(NavMesh::CollectSceneGeometry(), settings));
    }
    void TearDown() override {
        Engine::Reset();
        Log::SetEcho(true);
    }
    // A run of 0 means flat and must not reach the division; with run 6, Rise(5) is 0.83.
    float Rise(float x) const { return GetParam().run > 0 ? x / GetParam().run : 0.0f; }
    // Measured from the ground at x 50, the block's uphill edge, so the block stands at least 1.2
    // m clear everywhere.
    float BlockTop() const { return Rise(50) + 1.2f; }
    HeightField field;
};

TEST_P(NavMeshGroundTest, AnAgentWalkingAcrossStaysOnTheGroundNotOnTheVoxels) {
    GameObject* go = GameObject::Create("Walker");
    go->GetTransform()->SetPosition({5, Rise(5), 20});
    auto* agent = go->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({55, Rise(55), 25}));
    float worst = 0;
    // Stops on arrival or after 1200 frames, so a stuck agent fails the distance check below
    // instead of looping forever.
    for (int frame = 0; frame < 60 * 20 && (agent->PathPending() || agent->HasPath()); ++frame) {
        Engine::Frame();
        const Vector3 at = go->GetTransform()->Position();
        worst = std::max(worst, std::abs(at.y - field.SampleHeight(at.x, at.z)));
    }
    EXPECT_GT(go->GetTransform()->Position().x, 50) << "it walked across";
    // Far below the 0.3 m cell height, so standing on voxel tops would show.
    EXPECT_LT(worst, 0.01f);
}

TEST_P(NavMeshGroundTest, AnAgentPlacedOnABlockStandsOnItsTop) {
    GameObject* go = GameObject::Create("Climber");
    go->GetTransform()->SetPosition({45, BlockTop() + 0.5f, 45});
    auto* agent = go->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->IsOnNavMesh());
    // No frame has run yet: adding the agent alone must bring it down the half metre.
    EXPECT_NEAR(go->GetTransform()->Position().y, BlockTop(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Grounds, NavMeshGroundTest,
                         ::testing::Values(GroundCase{"Flat", 0}, GroundCase{"Gentle", 6},
                                           GroundCase{"Steep", 3.5f}),
                         [](const ::testing::TestParamInfo<GroundCase>& info) { return info.param.name; });

} // namespace
} // namespace engine
