#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

// Pushes the object's rigid body every fixed step, in world space and in the object's own axes.
class ConstantForce : public Behaviour {
public:
    Vector3 force = Vector3::zero();
    Vector3 relativeForce = Vector3::zero();
    Vector3 torque = Vector3::zero();
    Vector3 relativeTorque = Vector3::zero();

    void FixedUpdate() override;
};

} // namespace engine
