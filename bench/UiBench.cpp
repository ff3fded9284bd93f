// The game scene's HUD as the player sees it after the island is up: the layout pass, the draw list
// and the pointer hit test of a frame in which nothing on the HUD changed, with the joystick held.
#include "app/Boot.h"
#include "bench/BenchBoot.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/render/UiDrawBuilder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UITestDriver.h"
#include "game/scene/GameScene.h"
#include "game/core/PathData.h"
#include "game/ui/UIManager.h"
#include "tests/engine/platform/TempFolder.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kStickFinger = 7;

struct Hud {
    bool up = false;
    engine::Vector2 stick;
};

// Boots once (the benchmark calls the functions more than once while it sizes its runs) and holds the
// joystick pushed forward so the event system hit-tests it every frame.
const Hud& GameHud() {
    static TempFolder folder;
    static const Hud hud = [] {
        Hud h;
        if (!bench::BootIntoNewGame(folder.Path())) return h;
        const auto* joystick = engine::GameObject::FindObjectOfType<engine::Joystick>();
        if (!joystick) return h;
        h.stick = engine::UITestDriver::CenterOf(joystick->GetGameObject());
        engine::Input::TouchDown(kStickFinger, h.stick);
        engine::Engine::Frame();
        engine::Input::TouchMove(kStickFinger, h.stick + engine::Vector2{0, 60});
        engine::Engine::RunFrames(10);
        h.up = true;
        return h;
    }();
    return hud;
}

bool Ready(benchmark::State& state) {
    if (GameHud().up) return true;
    state.SkipWithError("no game scene");
    return false;
}

void BM_HudLayout(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state)
        engine::LayoutRebuilder::RebuildAll();
}
BENCHMARK(BM_HudLayout)->Unit(benchmark::kMicrosecond);

void BM_HudDrawList(benchmark::State& state) {
    if (!Ready(state)) return;
    std::vector<engine::UIDrawItem> items;
    for (auto _ : state)
        engine::UIDrawList::Collect(items, false, engine::Camera::main());
    state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_HudDrawList)->Unit(benchmark::kMicrosecond);

// The goal figure: what the UI costs a frame before drawing when nothing on it changed.
void BM_HudLayoutAndDrawList(benchmark::State& state) {
    if (!Ready(state)) return;
    std::vector<engine::UIDrawItem> items;
    for (auto _ : state) {
        engine::LayoutRebuilder::RebuildAll();
        engine::UIDrawList::Collect(items, false, engine::Camera::main());
    }
}
BENCHMARK(BM_HudLayoutAndDrawList)->Unit(benchmark::kMicrosecond);

// The renderer's side: the HUD's draw list turned into triangles (no window needed).
void BM_HudDrawBuilder(benchmark::State& state) {
    if (!Ready(state)) return;
    engine::UiDrawBuilder builder;
    for (auto _ : state)
        builder.Build();
    state.counters["commands"] = static_cast<double>(builder.Commands().size());
}
BENCHMARK(BM_HudDrawBuilder)->Unit(benchmark::kMicrosecond);

void BM_HudRaycastAtStick(benchmark::State& state) {
    if (!Ready(state)) return;
    size_t hits = 0;
    for (auto _ : state)
        hits = engine::EventSystem::RaycastAll(GameHud().stick).size();
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_HudRaycastAtStick)->Unit(benchmark::kMicrosecond);

// A whole headless frame of the game scene with the stick held (the player walks).
void BM_GameSceneFrameStickHeld(benchmark::State& state) {
    if (!Ready(state)) return;
    for (auto _ : state)
        engine::Engine::Frame();
}
BENCHMARK(BM_GameSceneFrameStickHeld)->Unit(benchmark::kMicrosecond);

// The knapsack open over the HUD: a grid of slots sized by a fitter and a gold label sized to its text,
// nothing on it changing.
void BM_KnapsackLayoutAndDrawList(benchmark::State& state) {
    if (!Ready(state)) return;
    static const bool open = [] {
        UIManager::ShowUIPanel(PathData::UIPanel_KnapsackPanel);
        engine::Engine::RunFrames(10);
        return engine::GameObject::Find(PathData::UIPanel_KnapsackPanel) != nullptr;
    }();
    if (!open) {
        state.SkipWithError("no knapsack");
        return;
    }
    std::vector<engine::UIDrawItem> items;
    for (auto _ : state) {
        engine::LayoutRebuilder::RebuildAll();
        engine::UIDrawList::Collect(items, false, engine::Camera::main());
    }
    state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_KnapsackLayoutAndDrawList)->Unit(benchmark::kMicrosecond);

} // namespace
