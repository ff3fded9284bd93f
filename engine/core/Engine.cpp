/*
 * Drives the frame: it advances the clocks, then calls systems, behaviour passes, delayed calls
 * and routines in a fixed order. All loop state sits in one function-local static, with clocks
 * summed in double and published to Time as floats. Fixed steps run inside the frame and
 * temporarily replace the values in Time. Destruction, scene requests and compaction come last,
 * when the passes are over.
 */
#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/BehaviourPasses.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
struct System {
    Engine::SystemId id;
    EnginePhase phase;
    std::function<void()> run;
};

struct Loop {
    std::vector<System> systems;
    std::vector<std::function<void()>> resetHooks;
    Engine::SystemId lastSystemId = 0;
    bool inFrame = false;
    // The clocks in double precision; Time shows them as floats.
    double time = 0;
    double unscaledTime = 0;
    // Trails `time` by the part of a step not yet run; it stands still while fixedDeltaTime is not
    // above zero.
    double fixedTime = 0;
};

Loop& State() {
    static Loop loop;
    return loop;
}

// Also applied to timeScale, so a negative or NaN scale stops scaled time instead of running it
// backwards.
float NonNegative(float value) {
    return std::isfinite(value) && value > 0 ? value : 0.0f;
}

void RunSystems(EnginePhase phase) {
    // Copies the functions first, because a system may add or remove systems while running. One
    // removed in this phase still runs if it was due; one added waits for the phase's next run.
    std::vector<std::function<void()>> due;
    for (const System& system : State().systems)
        if (system.phase == phase) due.push_back(system.run);
    for (const auto& run : due)
        run();
}

void RunFixedSteps(float scaledDelta) {
    Loop& loop = State();
    // Read once, so a change to fixedDeltaTime made during a step counts from the next frame.
    const double step = Time::fixedDeltaTime;
    if (step > 0) {
        Time::inFixedTimeStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        // The tolerance keeps float steps from skipping a step that is due.
        while (loop.fixedTime + step <= loop.time + 1e-6) {
            loop.fixedTime += step;
            // Code run in a step reads the fixed clock through Time::time as well.
            Time::fixedTime = Time::time = static_cast<float>(loop.fixedTime);
            ObjectRegistry::RunPendingStarts();
            RunSystems(EnginePhase::PhysicsStep);
            BehaviourPasses::Run(BehaviourPasses::FixedUpdate);
            RunSystems(EnginePhase::PhysicsCallbacks);
            RoutineScheduler::ResumeFixedStep();
        }
        Time::inFixedTimeStep = false;
    }
    // Puts the frame's own values back for Update and everything after it.
    Time::time = static_cast<float>(loop.time);
    Time::deltaTime = scaledDelta;
}
} // namespace

void Engine::Frame(float deltaTime) {
    Loop& loop = State();
    if (loop.inFrame) {
        Log::Error("Engine::Frame called from inside a frame; ignored");
        return;
    }
    loop.inFrame = true;
    const float unscaled = NonNegative(deltaTime);
    const float scaled = unscaled * NonNegative(Time::timeScale);
    loop.unscaledTime += unscaled;
    loop.time += scaled;
    ++Time::frameCount;
    Time::unscaledDeltaTime = unscaled;
    Time::unscaledTime = static_cast<float>(loop.unscaledTime);
    // Follows the sum of the frame deltas, not a wall clock.
    Time::realtimeSinceStartup = Time::unscaledTime;
    Time::deltaTime = scaled;
    Time::time = static_cast<float>(loop.time);

    RunSystems(EnginePhase::Input);
    RunFixedSteps(scaled);
    BehaviourPasses::Run(BehaviourPasses::Update);
    RunSystems(EnginePhase::Update);
    InvokeScheduler::RunDue();
    RoutineScheduler::ResumeAfterUpdate();
    RunSystems(EnginePhase::Animation);
    BehaviourPasses::Run(BehaviourPasses::LateUpdate);
    RunSystems(EnginePhase::Render);
    RoutineScheduler::ResumeEndOfFrame();
    ObjectRegistry::RunDueDestroys();
    SceneManager::RunRequests();

    // inFrame stays set through compaction, so a nested Frame call is refused until the lists are
    // settled.
    RoutineScheduler::Compact();
    ObjectRegistry::Compact();
    loop.inFrame = false;
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

void Engine::RunFor(float seconds) {
    // The small allowance keeps rounding from adding a frame when the summed deltas land just
    // under the target.
    const double end = State().unscaledTime + seconds - 1e-6;
    do
        Frame();
    while (State().unscaledTime < end);
}

bool Engine::InFrame() {
    return State().inFrame;
}

Engine::SystemId Engine::AddSystem(EnginePhase phase, std::function<void()> system) {
    // Ids start at 1 and are not reused, even after RemoveSystem or Reset.
    SystemId id = ++State().lastSystemId;
    State().systems.push_back({id, phase, std::move(system)});
    return id;
}

void Engine::RemoveSystem(SystemId id) {
    std::erase_if(State().systems, [id](const System& system) { return system.id == id; });
}

void Engine::AddResetHook(std::function<void()> hook) {
    State().resetHooks.push_back(std::move(hook));
}

void Engine::Reset() {
    ObjectRegistry::DestroyAll();
    RoutineScheduler::Clear();
    InvokeScheduler::Clear();
    SceneManager::ResetState();
    Loop& loop = State();
    loop.time = loop.unscaledTime = loop.fixedTime = 0;
    loop.inFrame = false;
    Time::time = Time::deltaTime = Time::unscaledTime = Time::unscaledDeltaTime = 0;
    Time::fixedTime = Time::realtimeSinceStartup = 0;
    Time::fixedDeltaTime = 0.02f;
    Time::timeScale = 1;
    Time::frameCount = 0;
    Time::inFixedTimeStep = false;
    Application::isQuitting = false;
    // Hooks run last, so they see the clocks and flags already at their starting values.
    for (const auto& hook : loop.resetHooks)
        hook();
}

} // namespace engine
