// What the player waits for: launch to the first menu frame that takes a tap, and one frame of the
// game scene once the island is up.
#include "app/Boot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "game/core/DataManager.h"
#include "game/scene/GameScene.h"
#include "tests/engine/platform/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

bool BootHeadless(const std::filesystem::path& folder) {
    const std::string dir = folder.string();
    std::vector<const char*> argv{"castaway", "--headless", "--data-dir", dir.c_str()};
    if (!engine::Settings::Current().Parse(static_cast<int>(argv.size()), argv.data()).empty()) return false;
    engine::Log::SetEcho(false);
    return castaway::Boot().empty();
}

void BM_LaunchToInteractiveMenu(benchmark::State& state) {
    TempFolder folder;
    for (auto _ : state) {
        if (!BootHeadless(folder.Path())) {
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
    if (!BootHeadless(folder.Path())) {
        state.SkipWithError("boot failed");
        return;
    }
    DataManager::instance->InitGameModuleData(true);
    engine::SceneManager::LoadScene("GameScene");
    engine::Engine::RunFrames(30);
    if (!GameScene::instance) {
        state.SkipWithError("no game scene");
        return;
    }
    for (auto _ : state)
        engine::Engine::Frame();
    castaway::Shutdown();
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
