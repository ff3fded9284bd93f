/*
 * Passes control between nested routines and records what a suspended one waits for. Awaiting a
 * child hands it the parent's state and makes it current; when it ends, the parent becomes current
 * again and continues. The awaitables report the kind of wait to RoutineScheduler, then store
 * their target time or condition in the same state.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

#include <exception>

namespace engine {

using detail::RoutineWait;

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(CoHandle handle) noexcept {
    auto& promise = handle.promise();
    // A noop coroutine gives control back to whoever resumed the routine. After a failure the
    // parent is not continued, so an exception in a child ends the whole chain.
    if (!promise.continuation || promise.state->failed) return std::noop_coroutine();
    promise.state->current = promise.continuation;
    return promise.continuation;
}

void Routine::promise_type::unhandled_exception() {
    state->failed = true;
    try {
        // Rethrows the current exception so that what() can be read when it is a std::exception.
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("A routine ended with an exception: ") + error.what());
    } catch (...) {
        Log::Error("A routine ended with an exception");
    }
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(CoHandle parent) noexcept {
    // With the shared state, a wait inside the child suspends the whole routine.
    child.promise().state = parent.promise().state;
    child.promise().continuation = parent;
    parent.promise().state->current = child;
    return child;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void WaitForSeconds::await_suspend(Routine::CoHandle handle) const {
    auto* state = handle.promise().state;
    RoutineScheduler::Suspend(state, RoutineWait::ScaledSeconds);
    // An absolute target: at time 10, waiting 2.5 seconds gives 12.5.
    state->until = Time::time + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::CoHandle handle) const {
    auto* state = handle.promise().state;
    RoutineScheduler::Suspend(state, RoutineWait::RealtimeSeconds);
    state->until = Time::realtimeSinceStartup + seconds;
}

void NextFrame::await_suspend(Routine::CoHandle handle) const {
    RoutineScheduler::Suspend(handle.promise().state, RoutineWait::NextFrame);
}

void EndOfFrame::await_suspend(Routine::CoHandle handle) const {
    RoutineScheduler::Suspend(handle.promise().state, RoutineWait::EndOfFrame);
}

void NextFixedStep::await_suspend(Routine::CoHandle handle) const {
    RoutineScheduler::Suspend(handle.promise().state, RoutineWait::NextFixedStep);
}

void WaitUntil::await_suspend(Routine::CoHandle handle) const {
    auto* state = handle.promise().state;
    RoutineScheduler::Suspend(state, RoutineWait::Condition);
    state->condition = predicate;
}

void WaitWhile::await_suspend(Routine::CoHandle handle) const {
    auto* state = handle.promise().state;
    RoutineScheduler::Suspend(state, RoutineWait::Condition);
    // Negated so that both conditional waits share one kind, which ends when the stored condition
    // returns true.
    state->condition = [predicate = predicate] { return !predicate(); };
}

} // namespace engine
