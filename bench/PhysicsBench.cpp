// Physics queries on an island-sized scene: a 600 x 600 terrain and a few hundred colliders.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace engine {
namespace {

// Side of the terrain in cells; the height field has one more sample than this in each direction.
constexpr int kIsland = 600;

// Rebuilds the same world on each call thanks to the fixed seed. Every benchmark here calls it
// first, outside its timed loop, because the library may run a benchmark function several times
// and each run must start from an equal scene.
void BuildIsland() {
    Engine::Reset();
    Random::InitState(7);
    HeightField field;
    field.columns = field.rows = kIsland + 1;
    field.heights.resize(static_cast<size_t>(field.columns) * field.rows);
    // Heights lie between 1 and 9 (5 plus or minus 4); the start heights used by the queries below
    // rest on that.
    for (int z = 0; z < field.rows; ++z)
        for (int x = 0; x < field.columns; ++x)
            field.heights[z * field.columns + x] = 4.0f * std::sin(x * 0.02f) * std::cos(z * 0.03f) + 5.0f;
    GameObject* terrain = GameObject::Create("Terrain");
    terrain->layer = LayerMask::NameToLayer("Terrain");
    terrain->AddComponent<TerrainCollider>()->SetHeightField(field);

    // 300 world objects: resources (boxes), creatures (capsules), props with pick-up triggers (spheres).
    for (int i = 0; i < 300; ++i) {
        // The height is fixed and does not follow the terrain, so an object may be partly in a
        // hill or above a dip.
        const Vector3 at{Random::Range(10.0f, 590.0f), 6.0f, Random::Range(10.0f, 590.0f)};
        GameObject* go = GameObject::Create("object");
        go->GetTransform()->SetPosition(at);
        // Gives 100 objects of each kind, interleaved.
        switch (i % 3) {
        case 0:
            go->layer = LayerMask::NameToLayer("Building");
            go->AddComponent<BoxCollider>()->SetSize({3, 3, 3});
            break;
        case 1:
            go->layer = LayerMask::NameToLayer("Enemy");
            go->AddComponent<CapsuleCollider>();
            // A second collider on the same object: the capsule is solid, this box is a trigger.
            go->AddComponent<BoxCollider>()->SetTrigger(true);
            break;
        // No layer is set here, so these spheres stay out of queries masked to Enemy and Building.
        default: {
            auto* sphere = go->AddComponent<SphereCollider>();
            sphere->SetRadius(1.5f);
            sphere->SetTrigger(true);
            break;
        }
        }
    }
    // The query benchmarks run no engine frame, so the positions set above are handed to the
    // physics here.
    Physics::SyncTransforms();
}

// Height 20 is above the highest ground, 9.
Vector3 RandomPoint() {
    return {Random::Range(0.0f, 600.0f), 20.0f, Random::Range(0.0f, 600.0f)};
}

void BM_RaycastDown(benchmark::State& state) {
    BuildIsland();
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        // From height 20 the ground is at most 19 below, well within the reach of 50. Drawing the
        // random point is part of the measured time.
        hits += Physics::Raycast(RandomPoint(), Vector3::down(), hit, 50, LayerMask::GetMask({"Terrain"}));
    }
    // Keeps the compiler from dropping the queries because their result is otherwise unused.
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastDown);

void BM_RaycastAcross(benchmark::State& state) {
    BuildIsland();
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        // Lowers the start to 20 - 13 = 7, close to the objects placed at 6 and below the highest
        // hills, so a level ray can meet either.
        const Vector3 from = RandomPoint() + Vector3{0, -13, 0};
        const Vector3 direction{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)};
        hits += Physics::Raycast(from, direction, hit, 40);
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastAcross);

void BM_OverlapSphere(benchmark::State& state) {
    BuildIsland();
    size_t found = 0;
    // At height 7 a radius of 5 covers heights 2 to 12. The mask leaves out the terrain, so only
    // objects are collected.
    for (auto _ : state)
        found += Physics::OverlapSphere(RandomPoint() + Vector3{0, -13, 0}, 5.0f,
                                        LayerMask::GetMask({"Enemy", "Building"}))
                     .size();
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapSphere);

// Building placement asks about pieces and buildings, not the ground (arg 0); arg 1 includes the terrain,
// which costs a convex test per terrain triangle under the box.
void BM_OverlapBox(benchmark::State& state) {
    BuildIsland();
    // Argument 0 takes every layer but the terrain, argument 1 takes all of them.
    const std::uint32_t mask = state.range(0) ? LayerMask::kAll : ~LayerMask::GetMask({"Terrain"});
    size_t found = 0;
    for (auto _ : state)
        found += Physics::OverlapBox(RandomPoint() + Vector3{0, -13, 0}, {2, 2, 2},
                                     Quaternion::Euler(0, 30, 0), mask)
                     .size();
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapBox)->Arg(0)->Arg(1);

// Sphere casts of `arg` metres against everything: 0.3 m is a particle's sweep in one step.
void BM_SphereCast(benchmark::State& state) {
    BuildIsland();
    // Benchmark arguments are integers, so the length is given in tenths: 3 becomes 0.3 and 50
    // becomes 5.
    const float length = static_cast<float>(state.range(0)) / 10.0f;
    int hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        // The slight downward part tilts each cast towards the ground.
        const Vector3 direction{Random::Range(-1.0f, 1.0f), -0.2f, Random::Range(-1.0f, 1.0f)};
        hits += Physics::SphereCast(RandomPoint() + Vector3{0, -13, 0}, 0.1f, direction, hit, length);
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SphereCast)->Arg(3)->Arg(50);

// One fixed step of the whole world with 50 falling crates on top of the static scene.
void BM_FixedStep(benchmark::State& state) {
    BuildIsland();
    // A row of crates 5 apart, from x = 100 to 345, starting at least 21 above the ground.
    for (int i = 0; i < 50; ++i) {
        GameObject* crate = GameObject::Create("crate");
        crate->GetTransform()->SetPosition({100.0f + i * 5, 30, 100});
        crate->AddComponent<BoxCollider>();
        crate->AddComponent<Rigidbody>();
    }
    // The world is not rebuilt between iterations: the crates keep moving from one step to the
    // next, so the cost of a step depends on how far the run has got.
    for (auto _ : state)
        Engine::Frame(0.02f);
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine
