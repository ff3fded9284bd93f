/*
 * Runs a callback once after a delay, as a coroutine that takes the callback by value so it
 * survives the wait; StopTimer cancels it.
 */
#include "game/core/TimeManager.h"

namespace {

engine::Routine CallAfter(float time, EventCallBack callBack) {
    co_await engine::WaitForSeconds(time);
    callBack();
}

} // namespace

engine::RoutineHandle TimeManager::StartTimer(float time, EventCallBack callBack) {
    return StartRoutine(CallAfter(time, std::move(callBack)));
}

void TimeManager::StopTimer(const engine::RoutineHandle& handle) {
    if (handle) StopRoutine(handle);
}

void TimeManager::Awake() {
    if (!instance) instance = this;
}
