// What the player waits for: launch to the first menu frame that takes a tap, and one frame of the
// game scene once the island is up.
#include "app/Boot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "game/core/DataManager.h"
#include "game/core/GameScene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A data folder of its own under the temporary folder, removed at the end.
struct BenchFolder {
    std::filesystem::path path;
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "castaway-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

bool BootHeadless(const std::filesystem::path& folder) {
    const std::string dir = folder.string();
    std::vector<const char*> argv{"castaway", "--headless", "--data-dir", dir.c_str()};
    if (!engine::Settings::Current().Parse(static_cast<int>(argv.size()), argv.data()).empty()) return false;
    engine::Log::SetEcho(false);
    return castaway::Boot().empty();
}

void BM_LaunchToInteractiveMenu(benchmark::State& state) {
    BenchFolder folder;
    for (auto _ : state) {
        if (!BootHeadless(folder.path)) {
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
    BenchFolder folder;
    if (!BootHeadless(folder.path)) {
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
