#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

// Keeps its camera straight behind and above the target, looking at the target's head, after every
// other update of the frame.
class FollowCamera : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> target;
    float distance = 6.0f;
    float height = 3.0f;
    float lookHeight = 1.5f;

    void LateUpdate() override;
};
