#pragma once

#include "engine/core/Routine.h"

namespace engine {

// Engine-internal: runs the routines started by behaviours at their points of the frame.
class RoutineScheduler {
public:
    static RoutineHandle Start(Behaviour* owner, Routine routine);
    // Only stops routines owned by `owner`.
    static void Stop(const RoutineHandle& handle, const Behaviour* owner);
    static void StopAll(const Behaviour* owner);

    // Records what the routine now waits for (called by the awaitables).
    static void Suspend(detail::RoutineState* state, detail::RoutineWait wait);

    static void ResumeFixedStep();
    static void ResumeAfterUpdate();
    static void ResumeEndOfFrame();

    static void Compact();
    static void Clear();
};

} // namespace engine
