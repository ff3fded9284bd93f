#pragma once

#include <string>
#include <vector>

namespace engine {

// If/IfNot test a bool (If also a trigger); Greater/Less a float or int; Equals/NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter{};
    float threshold = 0;
};

// An authored transition to the state named `destination` on the same layer. It fires when all
// conditions hold and, with `hasExitTime`, once the source's normalised time has reached `exitTime`.
// A transition needs at least one condition or an exit time. Triggers named in its conditions are
// consumed when it fires.
struct AnimatorTransition {
    std::string destination{};
    std::vector<AnimatorCondition> conditions{};
    bool hasExitTime = false;
    float exitTime = 1;
    // Cross-fade length: seconds with `hasFixedDuration`, else a fraction of the source state's length.
    float duration = 0.1f;
    bool hasFixedDuration = true;
};

} // namespace engine
