#pragma once

#include "engine/anim/AnimatorClip.h"
#include "engine/math/Vector2.h"

#include <string>
#include <vector>

namespace engine {

struct BlendTreeChild {
    AnimatorClip clip{};
    // Threshold on the x parameter (1-D) or point in the (x, y) parameter plane (2-D).
    Vector2 position{};
};

// Clips mixed by one or two float parameters, all running on the state's normalised time.
// 1-D (no `parameterY`): linear between the two neighbouring thresholds, clamped at the ends.
// 2-D: inverse-square-distance weights to the children's points (a child on the point takes it all).
struct BlendTree {
    std::string parameterX{};
    std::string parameterY{};
    std::vector<BlendTreeChild> children{};

    std::vector<float> Weights(float x, float y) const;
};

} // namespace engine
