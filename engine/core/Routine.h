#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Behaviour;

namespace detail {
enum class RoutineWait {
    None,
    ScaledSeconds,
    RealtimeSeconds,
    NextFrame,
    EndOfFrame,
    NextFixedStep,
    Condition
};

// Scheduler bookkeeping for one started routine (the outermost coroutine and what it awaits).
struct RoutineState {
    Behaviour* owner = nullptr;
    std::coroutine_handle<> root;
    std::coroutine_handle<> current;
    RoutineWait wait = RoutineWait::None;
    double until = 0;
    int suspendedFrame = 0;
    long suspendedPass = 0;
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;
    bool failed = false;
    bool finished = false;
};
} // namespace detail

// A resumable routine: a coroutine returning Routine, started with Behaviour::StartRoutine. It runs at
// once up to its first co_await, then resumes at the point of the frame its awaitable names:
//   WaitForSeconds(s)         after the updates of the first frame whose scaled time reached the target
//   WaitForSecondsRealtime(s) the same on unscaled time
//   NextFrame()               after the updates of the next frame
//   WaitUntil(p)/WaitWhile(p) after the updates of the first later frame where p() is true / false
//   EndOfFrame()              after rendering of this frame
//   NextFixedStep()           after the next fixed step (its physics callbacks)
//   co_await another Routine  runs it inside this one and continues when it ends
// It ends when its code returns, when stopped, or when its behaviour's object is deactivated or
// destroyed. An exception leaving the routine is logged and ends it.
class Routine {
public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(CoHandle handle) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    // Awaiting a routine runs it as part of the awaiting one.
    struct NestedAwaiter {
        CoHandle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(CoHandle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    NestedAwaiter operator co_await() && noexcept { return {handle}; }

private:
    friend class RoutineScheduler;
    explicit Routine(CoHandle handle) : handle(handle) {}
    CoHandle Release() { return std::exchange(handle, {}); }

    CoHandle handle;
};

// A started routine, to stop it later. Empty when the routine could not start.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state(std::move(state)) {}

    std::weak_ptr<detail::RoutineState> state;
};

// Awaitables. Each one records what the current routine waits for and suspends it.
struct RoutineAwaitable {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct WaitForSeconds : RoutineAwaitable {
    float seconds;
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::CoHandle handle) const;
};

struct WaitForSecondsRealtime : RoutineAwaitable {
    float seconds;
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::CoHandle handle) const;
};

struct NextFrame : RoutineAwaitable {
    void await_suspend(Routine::CoHandle handle) const;
};

struct EndOfFrame : RoutineAwaitable {
    void await_suspend(Routine::CoHandle handle) const;
};

struct NextFixedStep : RoutineAwaitable {
    void await_suspend(Routine::CoHandle handle) const;
};

struct WaitUntil : RoutineAwaitable {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    void await_suspend(Routine::CoHandle handle) const;
};

struct WaitWhile : RoutineAwaitable {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    void await_suspend(Routine::CoHandle handle) const;
};

} // namespace engine
