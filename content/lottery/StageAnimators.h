#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>

namespace castaway {

// The clips of the mystery-box stage. The hand rests ("hand_Idle") and strikes ("hand_atk", whose
// strike event opens the box, then back to rest); a box rests ("boxIdle") and opens ("openBox": the
// lock gives way, then the lid flies open).
struct StageAnimators {
    static constexpr float kStrikeLength = 0.8f;
    // Where in the strike the fist lands, as a fraction of the clip.
    static constexpr float kStrikeAt = 0.55f;
    static constexpr float kOpenLength = 1.0f;
    // Where in the opening the lid flies open, as a fraction of the clip.
    static constexpr float kLidAt = 0.35f;

    static std::shared_ptr<const engine::AnimatorController> Hand();
    static std::shared_ptr<const engine::AnimatorController> Box();
};

} // namespace castaway
