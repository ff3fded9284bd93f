#pragma once

namespace engine {

// Easing curves for tweens; t in [0, 1] maps to eased progress (0 at 0, 1 at 1; Back and Elastic overshoot).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

float Evaluate(Ease ease, float t);

} // namespace engine
