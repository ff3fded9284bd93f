#pragma once

#include "engine/core/MessageArg.h"

#include <string>
#include <vector>

namespace engine {

// A named method called on the animator's object when the clip's time passes `time` (seconds).
struct AnimationEvent {
    float time = 0;
    std::string functionName{};
    MessageArg parameter{};
};

// A clip as the animator's state machine sees it: no curves, only its name, length, looping and
// events (UI clips with curves are engine/ui AnimationClip).
struct AnimatorClip {
    std::string name{};
    float length = 1; // seconds; must be above zero
    bool loop = false;
    std::vector<AnimationEvent> events{};
};

} // namespace engine
