#pragma once

#include <functional>

namespace engine {

// Points of the frame where subsystems (input, physics, animation, UI, render) plug in.
enum class EnginePhase {
    Input,            // first thing in a frame
    PhysicsStep,      // each fixed step, before the FixedUpdates
    PhysicsCallbacks, // each fixed step, after the FixedUpdates (triggers, collisions)
    Update,           // after the behaviours' Updates, before the routines
    Animation,        // after the routines waiting on time or the next frame
    Render,           // after the LateUpdates
};

// The loop. One frame runs, in order:
//   1. Input systems
//   2. fixed steps while the fixed clock lags the scaled clock (fixedDeltaTime each): PhysicsStep systems,
//      FixedUpdate, PhysicsCallbacks systems, routines waiting for the next fixed step
//   3. Update, then Update systems
//   4. delayed calls (Invoke) and routines waiting on time, the next frame or a condition
//   5. Animation systems
//   6. LateUpdate
//   7. Render systems
//   8. routines waiting for the end of the frame
//   9. deferred destruction, then a requested scene load
// Pending Starts run before each of 2 (per step), 3 and 6, so objects created during a frame start
// before their first update call.
class Engine {
public:
    using SystemId = int;

    // The headless clock: how far Frame() advances.
    static inline float headlessFrameTime = 1.0f / 60.0f;

    // deltaTime is unscaled seconds; negative or non-finite values count as 0. There is no cap: a
    // real-time caller limits long frames itself. Calling Frame from inside a frame logs an error.
    static void Frame(float deltaTime);
    static void Frame() { Frame(headlessFrameTime); }
    static void RunFrames(int count);
    // Runs headless frames until `seconds` of unscaled time have passed (at least one frame).
    static void RunFor(float seconds);
    static bool InFrame();

    // Systems run in registration order within their phase; they stay registered across Reset.
    static SystemId AddSystem(EnginePhase phase, std::function<void()> system);
    static void RemoveSystem(SystemId id);
    // Called by Reset after all objects are gone, so subsystems can drop what they cached.
    static void AddResetHook(std::function<void()> hook);

    // Destroys every object (kept ones too), ends routines and delayed calls, resets Time, the scene state
    // and Application flags. Systems, hooks, resources and scene builders stay registered.
    static void Reset();
};

} // namespace engine
