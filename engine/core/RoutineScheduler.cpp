/*
 * Drives coroutines from a shared list of states. Start adds a state and runs the routine up to
 * its first suspension; Suspend then records what it waits for, and the Resume functions scan the
 * list through ResumeWhere, each with its own readiness test. Finishing destroys the coroutine but
 * leaves its entry in place until Compact, so indices stay valid while a pass runs.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace engine {

using detail::RoutineState;
using detail::RoutineWait;

namespace {
struct Scheduler {
    std::vector<std::shared_ptr<RoutineState>> routines;
    // Counts resume passes, so that a routine that suspends during a pass waits for a later one.
    long pass = 0;
};

Scheduler& State() {
    static Scheduler scheduler;
    return scheduler;
}

// The flag is set and root emptied before destroy(), so a call that re-enters while the
// coroutine's locals are destroyed returns at once.
void Finish(RoutineState& state) {
    if (state.finished) return;
    state.finished = true;
    state.condition = nullptr;
    if (auto root = std::exchange(state.root, {})) root.destroy();
}

// A coroutine cannot be destroyed while it executes, so one that stops itself is only marked;
// Resume finishes it once control comes back.
void StopState(RoutineState& state) {
    state.stopped = true;
    if (!state.running) Finish(state);
}

void Resume(const std::shared_ptr<RoutineState>& state) {
    state->running = true;
    state->wait = RoutineWait::None;
    state->condition = nullptr;
    state->current.resume();
    state->running = false;
    if (state->stopped || state->failed || state->root.done()) Finish(*state);
}

template <class Ready> void ResumeWhere(Ready ready) {
    // If pass goes from 7 to 8, a routine suspending during this scan records 8 and is skipped;
    // the next scan is 9 and may take it.
    const long pass = ++State().pass;
    // Routines started during the scan lie beyond count and have already had their first run in
    // Start. The list must not shrink before the loop ends.
    const size_t count = State().routines.size();
    for (size_t i = 0; i < count; ++i) {
        // Holds its own reference, because a routine may start another and make the vector
        // reallocate.
        std::shared_ptr<RoutineState> state = State().routines[i];
        if (state->finished || state->running || state->suspendedPass >= pass) continue;
        // The test can run a caller's predicate that stops this routine, so finished is checked
        // again.
        if (ready(*state) && !state->finished) Resume(state);
    }
}

bool FrameWaitOver(RoutineState& state) {
    // Even a wait of zero seconds lasts until a later frame: suspended in frame 10, it can resume
    // in 11 at the earliest.
    if (Time::frameCount <= state.suspendedFrame) return false;
    switch (state.wait) {
    case RoutineWait::ScaledSeconds:
        return Time::time >= state.until;
    case RoutineWait::RealtimeSeconds:
        return Time::realtimeSinceStartup >= state.until;
    case RoutineWait::NextFrame:
        return true;
    case RoutineWait::Condition: {
        // A copy: the predicate may end this very routine.
        auto condition = state.condition;
        return condition();
    }
    // Fixed-step and end-of-frame waits belong to the other two passes.
    default:
        return false;
    }
}
} // namespace

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->root = handle;
    state->current = handle;
    handle.promise().state = state.get();
    State().routines.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle, const Behaviour* owner) {
    if (auto state = handle.state.lock(); state && state->owner == owner) StopState(*state);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    const size_t count = State().routines.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> state = State().routines[i];
        if (state->owner == owner && !state->finished) StopState(*state);
    }
}

void RoutineScheduler::Suspend(RoutineState* state, RoutineWait wait) {
    state->wait = wait;
    state->suspendedFrame = Time::frameCount;
    state->suspendedPass = State().pass;
}

void RoutineScheduler::ResumeFixedStep() {
    ResumeWhere([](RoutineState& state) { return state.wait == RoutineWait::NextFixedStep; });
}

void RoutineScheduler::ResumeAfterUpdate() {
    ResumeWhere(FrameWaitOver);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](RoutineState& state) { return state.wait == RoutineWait::EndOfFrame; });
}

void RoutineScheduler::Compact() {
    std::erase_if(State().routines, [](const auto& state) { return state->finished; });
}

void RoutineScheduler::Clear() {
    for (const auto& state : State().routines)
        StopState(*state);
    State().routines.clear();
}

bool RoutineHandle::IsRunning() const {
    auto locked = state.lock();
    return locked && !locked->finished;
}

} // namespace engine
