/*
 * Pushes and turns the object's rigid body every fixed step; the relative values are first rotated
 * from local to world space.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void ConstantForce::FixedUpdate() {
    Rigidbody* body = GetComponent<Rigidbody>();
    if (!body) return;
    const Quaternion rotation = GetTransform()->Rotation();
    body->AddForce(force + rotation * relativeForce);
    body->AddTorque(torque + rotation * relativeTorque);
}

} // namespace engine
