#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

// Where a limb should reach, in world space, and how strongly (0 = the animation, 1 = the goal).
struct IKGoal {
    Vector3 position = Vector3::zero();
    Quaternion rotation = Quaternion::identity();
    float positionWeight = 0;
    float rotationWeight = 0;
};

} // namespace engine
