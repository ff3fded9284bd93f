// Navigation on an island-sized scene: building the tiled mesh, and frames with 200 agents on paths.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Side of the square ground in grid cells of 1 unit, so it spans 0 to 600. The random ranges and
// clamps below are written out as numbers and have to be changed along with it.
constexpr int kIsland = 600;

// Rolling hills; the island's coast drops below the walkable slope at its rim.
NavMeshGeometry Island() {
    // 600 cells need 601 height samples along each side.
    const int n = kIsland + 1;
    std::vector<float> heights(static_cast<size_t>(n) * n);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x)
            heights[z * n + x] =
                4.0f * std::sin(x * 0.02f) * std::cos(z * 0.03f) + 2.0f * std::sin(x * 0.11f + z * 0.07f);
    NavMeshGeometry geometry;
    geometry.AddHeightGrid({0, 0, 0}, n, n, 1.0f, heights);
    // Rocks and buildings standing on it.
    Random::InitState(3);
    // Each one is just a flat 4 x 4 top made of two triangles, with no sides. The hills stay
    // within -6 to 6 (4 + 2), so a top at height 6 is never below the ground.
    for (int i = 0; i < 150; ++i) {
        const Vector3 c{Random::Range(20.0f, 580.0f), 0, Random::Range(20.0f, 580.0f)};
        const float h = 6.0f;
        geometry.AddTriangle(c + Vector3{-2, h, -2}, c + Vector3{2, h, -2}, c + Vector3{2, h, 2});
        geometry.AddTriangle(c + Vector3{-2, h, -2}, c + Vector3{2, h, 2}, c + Vector3{-2, h, 2});
    }
    return geometry;
}

void BM_BuildIslandNavMesh(benchmark::State& state) {
    Engine::Reset();
    // Made outside the loop, so only the mesh build is timed.
    const NavMeshGeometry geometry = Island();
    for (auto _ : state)
        benchmark::DoNotOptimize(NavMesh::Build(geometry));
    state.counters["triangles"] = geometry.TriangleCount();
}
BENCHMARK(BM_BuildIslandNavMesh)->Unit(benchmark::kMillisecond);

// The height is left at 0; a caller that needs to start above the ground adds its own offset.
Vector3 RandomGround() {
    return {Random::Range(30.0f, 570.0f), 0, Random::Range(30.0f, 570.0f)};
}

// One engine frame with 200 agents walking to random points 20-60 m away, getting a new point on arrival.
void BM_Frame200Agents(benchmark::State& state) {
    Engine::Reset();
    Log::SetEcho(false);
    NavMesh::Build(Island());
    // Has to come after Island(), which seeds the same generator with 3.
    Random::InitState(11);
    std::vector<NavMeshAgent*> agents;
    // A point with no mesh within reach is dropped and another one drawn, so the loop ends with
    // exactly 200 agents.
    while (agents.size() < 200) {
        NavMeshHit hit;
        if (!NavMesh::SamplePosition(RandomGround() + Vector3{0, 8, 0}, hit, 10)) continue;
        GameObject* go = GameObject::Create("creature");
        go->GetTransform()->SetPosition(hit.position);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->speed = 5;
        agent->stoppingDistance = 1;
        agents.push_back(agent);
    }
    for (int i = 0; i < 10; ++i) {
        GameObject* building = GameObject::Create("building");
        building->GetTransform()->SetPosition(RandomGround());
        building->AddComponent<NavMeshObstacle>()->size = {6, 4, 6};
    }
    auto retarget = [](NavMeshAgent* agent) {
        const Vector3 at = agent->GetTransform()->Position();
        const float angle = Random::Range(0.0f, 6.28f), distance = Random::Range(20.0f, 60.0f);
        // The clamp keeps targets 10 units inside the border, so near it a walk can be shorter
        // than 20: from x = 580 heading outwards by 60, the target is 590 and not 640.
        agent->SetDestination({std::clamp(at.x + std::cos(angle) * distance, 10.0f, 590.0f), at.y + 5,
                               std::clamp(at.z + std::sin(angle) * distance, 10.0f, 590.0f)});
    };
    for (NavMeshAgent* agent : agents)
        retarget(agent);
    // Lets the first burst of 200 path requests be worked on before timing starts.
    Engine::RunFrames(30);
    for (auto _ : state) {
        // An agent still waiting for its path has none yet; without the pending test it would get
        // a new target while it waits.
        for (NavMeshAgent* agent : agents)
            if (agent->IsOnNavMesh() && !agent->HasPath() && !agent->PathPending()) retarget(agent);
        Engine::Frame();
    }
    int moving = 0;
    // Compares the squared speed, so the threshold is about 0.32 units per second.
    for (NavMeshAgent* agent : agents)
        moving += agent->Velocity().SqrMagnitude() > 0.1f;
    state.counters["moving"] = moving;
    // The echo setting is global and was turned off above, so it is put back for whatever runs
    // next.
    Log::SetEcho(true);
}
BENCHMARK(BM_Frame200Agents)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine
