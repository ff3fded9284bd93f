// Entering a boss area: its navigation mesh built from the floor, and the cover cut out of it on the
// next frame.
#include "content/scenes/BossAreaBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/nav/NavMesh.h"
#include "game/scene/AreaNavMesh.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kArenas[] = {"Scene/VolcanoScene", "Scene/ForestScene", "Scene/DesertScene"};

void BM_BuildArenaNavMesh(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    RegisterBossAreas();
    engine::GameObject* arena = engine::Resources::Instantiate(kArenas[state.range(0)]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(AreaNavMesh::Build(*arena));
        engine::Engine::RunFrames(1);
    }
    state.SetLabel(kArenas[state.range(0)] + 6);
}
BENCHMARK(BM_BuildArenaNavMesh)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
