/*
 * Registers the per-frame UI work and the reset hook with the engine, using a static flag to do so
 * once.
 */
#include "engine/ui/UISystems.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Tween.h"

namespace engine {

void InstallUI() {
    // A second registration would call Tween::UpdateAll twice a frame and run animations at double
    // speed.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::AddSystem(EnginePhase::Input, [] {
        Input::Update();
        EventSystem::Process();
    });
    Engine::AddSystem(EnginePhase::Update, [] { Tween::UpdateAll(); });
    Engine::AddSystem(EnginePhase::Render, [] { LayoutRebuilder::RebuildAll(); });
    Engine::AddResetHook([] {
        Tween::KillAll();
        EventSystem::Reset();
        Input::Reset();
    });
}

} // namespace engine
