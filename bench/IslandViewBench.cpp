// The island as the player sees it: culling and batching every renderer for the camera and the sun's
// shadow map at the camp of a new game and near the raptors of the raptor hunt's saved game, and (with
// a display, e.g. under xvfb-run) the whole GL frame at 1280 x 720 near the raptors. The counters give
// the renderers and triangles submitted.
#include "app/scenario/GameHarness.h"
#include "castaway/Version.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/NativeCall.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawList.h"
#include "game/scene/GameScene.h"
#include "tests/engine/platform/LoopbackServer.h"
#include "tests/engine/platform/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

enum class Spot { Camp, Raptors };

// One game at a time (the engine is global): a new game at the camp, or the raptor hunt's saved game
// walked up to the raptors as its script does.
class IslandGame {
public:
    static IslandGame& At(Spot spot) {
        static std::unique_ptr<IslandGame> game;
        if (!game || game->spot != spot) {
            game.reset();
            game = std::make_unique<IslandGame>(spot);
            // Ends the game before the engine's own statics go at exit.
            static const int ending = std::atexit([] { game.reset(); });
            (void)ending;
        }
        return *game;
    }

    explicit IslandGame(Spot spot) : spot(spot) {
        if (spot == Spot::Raptors)
            std::filesystem::copy_file(std::filesystem::path(castaway::kContentDir).parent_path() /
                                           "tests/scenarios/creature-raptor-hunt.progress.json",
                                       folder / "json_saveModuleData.json");
        engine::NativeCall::SetSide(nullptr);
        const std::vector<std::string> clock{"--time-server", timeServer.Url("/")};
        harness = std::make_unique<castaway::GameHarness>(
            castaway::GameHarness::Options{folder.Path(), 11u, 60, clock});
        engine::Log::SetEcho(false);
        harness->Wait(1);
        harness->Tap(spot == Spot::Camp ? "newGameBt" : "continueBt");
        harness->Wait(15);
        if (spot == Spot::Raptors) {
            harness->Goto("EnemyBorn_Z_Velociraptor", 25);
            harness->Wait(4);
            harness->Goto("Z_Velociraptor", 8);
            harness->Wait(2);
        }
    }

    bool Ready() const {
        return harness->BootError().empty() && GameScene::instance && engine::Camera::main();
    }

private:
    Spot spot;
    TempFolder folder;
    // The game's web clock.
    LoopbackServer timeServer{[](httplib::Server& server) {
        server.Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Date", "Tue, 05 Mar 2024 01:02:03 GMT");
            response.set_content("ok", "text/plain");
        });
    }};
    std::unique_ptr<castaway::GameHarness> harness;
};

void CountLists(benchmark::State& state, const engine::SceneDrawList& scene,
                const engine::SceneDrawList& casters) {
    state.counters["considered"] = scene.Considered();
    state.counters["visible"] = scene.Visible();
    state.counters["batches"] = static_cast<double>(scene.Batches().size());
    state.counters["triangles"] = scene.Triangles();
    state.counters["shadowCasters"] = casters.Visible();
    state.counters["shadowTriangles"] = casters.Triangles();
}

// What the renderer culls and batches for the main camera in a frame; the game runs a frame between
// measurements, untimed, so that what moves has moved.
void BM_IslandCullAndBatch(benchmark::State& state) {
    const auto spot = static_cast<Spot>(state.range(0));
    if (!IslandGame::At(spot).Ready()) {
        state.SkipWithError("the game did not reach the island");
        return;
    }
    engine::RendererPoses poses;
    engine::SceneDrawList scene, casters;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Frame();
        const engine::SceneDrawList::View view = engine::SceneDrawList::ViewOf(*engine::Camera::main());
        state.ResumeTiming();
        poses.Gather();
        scene.Build(poses, view);
        casters.BuildShadowCasters(poses, engine::SceneDrawList::SunShadowView(view));
        benchmark::DoNotOptimize(casters.Batches().data());
    }
    CountLists(state, scene, casters);
}
BENCHMARK(BM_IslandCullAndBatch)->ArgName("raptors")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole frame in a 1280 x 720 window near the raptors (the game's own frame plus the draw and the
// wait for the driver).
void BM_IslandGlFrame(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no DISPLAY: run under xvfb-run for the GL frame");
        return;
    }
    std::string error;
    auto window = engine::DesktopWindow::Open({"IslandViewBench", 1280, 720, false, false}, error);
    if (!window || !engine::Renderer::AttachContext()) {
        state.SkipWithError(("no GL window: " + error).c_str());
        return;
    }
    engine::Renderer::Install();
    if (!IslandGame::At(Spot::Raptors).Ready()) {
        state.SkipWithError("the game did not reach the raptors");
        engine::Renderer::DetachContext();
        return;
    }
    for (auto _ : state) {
        engine::Engine::Frame();
        window->Swap();
    }
    const engine::RenderStats& stats = engine::Renderer::LastStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["visible"] = stats.renderersVisible;
    state.counters["triangles"] = stats.triangles;
    state.counters["shadowTriangles"] = stats.shadowTriangles;
    engine::Renderer::DetachContext();
}
BENCHMARK(BM_IslandGlFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

} // namespace
