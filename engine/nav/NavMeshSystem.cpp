/*
 * Registers the per-frame navigation work and the cleanup on reset with the engine's loop.
 */
#include "engine/nav/NavMeshSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshWorld.h"

namespace engine {

void NavMeshSystem::Install() {
    // A function-local static is initialised once, so repeated calls can't register the system
    // twice.
    static const bool installed = [] {
        Engine::AddSystem(EnginePhase::Update, [] {
            NavMeshObstacle::UpdateAll();
            NavMeshWorld::Instance().RebuildDirtyTiles();
            NavMeshAgent::UpdateAll(Time::deltaTime);
        });
        Engine::AddResetHook([] { NavMeshWorld::Instance().Clear(); });
        return true;
    }();
    (void)installed;
}

} // namespace engine
