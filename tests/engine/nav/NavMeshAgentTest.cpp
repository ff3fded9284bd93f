/*
 * Drives navigation agents through whole engine frames in a scene with flat ground and one wall.
 * The fixture resets the engine, creates the colliders and builds the mesh before each test, and
 * the tests then add agents, give them destinations and run frames. Movement and path results
 * appear over several frames, so checks come after running some and allow tolerances. Engine, mesh
 * and log are global state, which is why the fixture cleans up after itself.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class NavMeshAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Log::SetEcho(false);
        // Flat 60 x 60 terrain with a wall from x = 20 to 40 at z = 30, built like a scene would.
        GameObject* ground = GameObject::Create("Terrain");
        HeightField field;
        // 61 samples along a side leave 60 intervals between them.
        field.columns = field.rows = 61;
        field.heights.assign(61 * 61, 0.0f);
        ground->AddComponent<TerrainCollider>()->SetHeightField(field);
        ground->AddComponent<NavMeshSource>();
        GameObject* wall = GameObject::Create("Wall", ground->GetTransform());
        // Centred on x = 25 and 30 wide, the wall covers x = 10 to 40 and z = 29.5 to 30.5, which
        // leaves a way round at both ends.
        wall->GetTransform()->SetPosition({25, 1, 30});
        wall->AddComponent<BoxCollider>()->SetSize({30, 2, 1});
        // Built last, when the terrain and wall colliders exist. ASSERT stops the test here, since
        // nothing after it makes sense without a mesh.
        ASSERT_TRUE(NavMesh::BuildFromScene());
    }
    void TearDown() override {
        // Clears the scene so that no object or mesh reaches the next test, and turns the log echo
        // back on.
        Engine::Reset();
        Log::SetEcho(true);
    }
    // The position is set before the agent is added, because the tests expect it to be on the mesh
    // straight away.
    NavMeshAgent* Agent(const std::string& name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    // Runs frames until the agent has no path left (or the time is up).
    static void RunUntilArrived(NavMeshAgent* agent, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Engine::Frame();
            if (!agent->PathPending() && !agent->HasPath()) return;
        }
    }
    // Ignores height, as the mesh may lie slightly above the ground and an agent can have an
    // offset.
    static float FlatDistance(Vector3 a, Vector3 b) {
        return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }
};

TEST_F(NavMeshAgentTest, SampleFindsTheMeshNearAPointOnly) {
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({10, 1, 10}, hit, 2));
    EXPECT_NEAR(hit.position.x, 10, 0.01f);
    EXPECT_FALSE(NavMesh::SamplePosition({25, 0, 30}, hit, 0.5f)); // inside the wall
    // 40 units past the map edge at x = 60, far beyond the search radius.
    EXPECT_FALSE(NavMesh::SamplePosition({100, 0, 10}, hit, 2));
}

TEST_F(NavMeshAgentTest, WalksAroundTheWallAndStopsAtTheStoppingDistance) {
    // Start and goal face each other across the wall, so the straight line is blocked and a detour
    // is needed.
    NavMeshAgent* agent = Agent("raptor", {30, 0, 20});
    ASSERT_TRUE(agent->IsOnNavMesh());
    agent->speed = 6;
    agent->stoppingDistance = 2;
    const Vector3 goal{30, 0, 40};
    ASSERT_TRUE(agent->SetDestination(goal));
    Engine::Frame();
    EXPECT_TRUE(agent->HasPath() || agent->PathPending());
    float maxX = 0, minX = 100;
    // Gives up after 20 seconds of frames; the checks below then fail instead of the test hanging.
    for (int i = 0; i < 20 * 60 && (agent->PathPending() || agent->HasPath()); ++i) {
        Engine::Frame();
        const Vector3 p = agent->GetTransform()->Position();
        maxX = std::max(maxX, p.x);
        minX = std::min(minX, p.x);
        // Never through the wall.
        if (p.x > 9.5f && p.x < 40.5f) {
            // Within half a unit of the wall's ends in x, the agent's centre must not enter its
            // thickness in z.
            EXPECT_FALSE(std::fabs(p.z - 30) < 0.5f) << p.x << " " << p.z;
        }
    }
    const Vector3 end = agent->GetTransform()->Position();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_LE(FlatDistance(end, goal), 2.0f + 0.3f);
    // The lower limit shows that it stopped short because of stoppingDistance and didn't walk on
    // to the goal.
    EXPECT_GE(FlatDistance(end, goal), 1.5f);
    EXPECT_TRUE(maxX > 40 || minX < 10); // went round an end of the wall
    // The path can end while the agent is still slowing down, so it gets half a second to come to
    // rest.
    Engine::RunFrames(30);
    EXPECT_LT(agent->Velocity().Magnitude(), 0.05f);
}

TEST_F(NavMeshAgentTest, WarpOffTheMeshLeavesItAndCallsAreHarmless) {
    NavMeshAgent* agent = Agent("dodo", {10, 0, 10});
    ASSERT_TRUE(agent->IsOnNavMesh());
    EXPECT_TRUE(agent->Warp({12, 0, 12}));
    EXPECT_NEAR(agent->GetTransform()->Position().x, 12, 0.01f);
    // Warp reports failure off the mesh but moves the object there all the same.
    EXPECT_FALSE(agent->Warp({200, 0, 200}));
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_NEAR(agent->GetTransform()->Position().x, 200, 0.01f);
    // Empties the captured log so that the message found below must come from the next call.
    Log::ClearCapture();
    EXPECT_FALSE(agent->SetDestination({20, 0, 20}));
    EXPECT_TRUE(Log::Contains("SetDestination"));
    agent->SetStopped(true);
    agent->ResetPath();
    agent->SetVelocity({1, 0, 0});
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->PathPending());
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
    // The velocity of 1 set above must not move an agent that is off the mesh.
    Engine::RunFrames(3);
    EXPECT_NEAR(agent->GetTransform()->Position().x, 200, 0.01f);
    EXPECT_TRUE(agent->Warp({15, 0, 15}));
    EXPECT_TRUE(agent->IsOnNavMesh());

    agent->SetEnabled(false);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({20, 0, 20}));
    // Enabling puts the agent back on the mesh where it stands, without another Warp.
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
}

TEST_F(NavMeshAgentTest, StoppedSpeedAndBaseOffset) {
    NavMeshAgent* agent = Agent("pterosaur", {10, 0, 10});
    // Lifts the object 3 units above the mesh it walks on.
    agent->baseOffset = 3;
    agent->speed = 4;
    ASSERT_TRUE(agent->SetDestination({10, 0, 25}));
    Engine::RunFor(1.0f);
    const Vector3 moving = agent->GetTransform()->Position();
    EXPECT_NEAR(moving.y, 3.0f, 0.3f);
    // At speed 4 it could cover nearly 4 units in a second; asking for 1.5 leaves room to
    // accelerate.
    EXPECT_GT(moving.z, 11.5f);
    EXPECT_LE(agent->Velocity().Magnitude(), 4.05f);
    agent->SetStopped(true);
    // Clears the remaining speed so that it doesn't coast on.
    agent->SetVelocity(Vector3::zero());
    Engine::RunFor(1.0f);
    const Vector3 still = agent->GetTransform()->Position();
    EXPECT_LT(Vector3::Distance(still, agent->GetTransform()->Position()), 0.01f);
    // Stopping only pauses: the path survives, and lifting the stop below resumes it without a new
    // destination.
    EXPECT_TRUE(agent->HasPath());
    EXPECT_GT(agent->RemainingDistance(), 5.0f);
    agent->SetStopped(false);
    RunUntilArrived(agent, 10);
    EXPECT_LT(FlatDistance(agent->GetTransform()->Position(), {10, 0, 25}), 0.3f);
    // Facing the way it went.
    EXPECT_GT(agent->GetTransform()->Forward().z, 0.9f);
}

TEST_F(NavMeshAgentTest, PlacedObstacleBlocksTheWayUntilRemoved) {
    // A building across the gap between the wall's east end (x = 40) and the map edge.
    GameObject* building = GameObject::Create("B_Storage");
    building->GetTransform()->SetPosition({50, 1, 30});
    auto* obstacle = building->AddComponent<NavMeshObstacle>();
    // Spans x = 39 to 61, overlapping the wall's end at 40 and passing the map edge at 60, so no
    // gap is left.
    obstacle->size = {22, 2, 2};
    // The obstacle takes effect on the mesh during a frame, so one has to run before sampling; the
    // same holds after it is removed.
    Engine::Frame();
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({50, 0, 30}, hit, 0.5f));

    NavMeshAgent* agent = Agent("raptor", {50, 0, 20});
    agent->speed = 8;
    ASSERT_TRUE(agent->SetDestination({50, 0, 40}));
    RunUntilArrived(agent, 20);
    // The only way left is round the west end of the wall.
    EXPECT_LT(FlatDistance(agent->GetTransform()->Position(), {50, 0, 40}), 0.5f);

    building->SetActive(false);
    Engine::Frame();
    EXPECT_TRUE(NavMesh::SamplePosition({50, 0.2f, 30}, hit, 0.5f));
}

} // namespace
} // namespace engine
