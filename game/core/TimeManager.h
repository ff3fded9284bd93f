#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/core/EventCallBack.h"

// One-shot timers on game time (they follow the time scale). A timer is a routine of this object: it
// ends with the object, and a stopped one never calls back.
class TimeManager : public engine::Behaviour {
public:
    // The first TimeManager to wake.
    static inline engine::Handle<TimeManager> instance;

    // Calls `callBack` once after `time` seconds of game time. The handle is empty if the timer could
    // not start (this object is inactive).
    engine::RoutineHandle StartTimer(float time, EventCallBack callBack);
    // Cancels a pending timer; an empty or finished handle is ignored.
    void StopTimer(const engine::RoutineHandle& handle);

    void Awake() override;
};
