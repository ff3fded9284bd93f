#pragma once

#include <memory>

namespace engine {
struct AnimatorController;
}

// The player's state machine: locomotion trees, holding poses, full-body and upper-body actions.
std::shared_ptr<const engine::AnimatorController> PlayerAnimatorController();
