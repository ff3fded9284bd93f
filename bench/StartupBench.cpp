// What the player waits for: launch to the first menu frame that takes a tap, and one frame of the
// game scene once the island is up.
#include "app/Boot.h"
#include "bench/BenchBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/scene/GameScene.h"
#include "tests/engine/platform/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void BM_LaunchToInteractiveMenu(benchmark::State& state) {
    TempFolder folder;
    for (auto _ : state) {
        if (!bench::BootHeadless(folder.Path())) {
            state.SkipWithError("boot failed");
            return;
        }
        // The first frame wakes the menu; the new-game button takes taps from then on.
        engine::Engine::Frame();
        benchmark::DoNotOptimize(engine::GameObject::Find("MenuPanel/newGameBt"));
        state.PauseTiming();
        castaway::Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaunchToInteractiveMenu)->Unit(benchmark::kMillisecond);

void BM_GameSceneFrame(benchmark::State& state) {
    TempFolder folder;
    if (!bench::BootIntoNewGame(folder.Path())) {
        state.SkipWithError("no game scene");
        return;
    }
    for (auto _ : state)
        engine::Engine::Frame();
    castaway::Shutdown();
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
