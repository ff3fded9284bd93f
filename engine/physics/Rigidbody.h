#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>

class btRigidBody;

namespace engine {

class Collider;

// Makes the first solid collider on its object a Bullet rigid body. Dynamic bodies move under forces and
// gravity and write their pose back to the transform after each fixed step; kinematic bodies follow the
// transform. The plain fields are read at every fixed step.
class Rigidbody : public Behaviour {
public:
    float mass = 1.0f;
    float drag = 0.0f; // linear velocity lost per second (fraction, can exceed 1)
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    std::uint32_t constraints = RigidbodyConstraints::None;
    // Sweeps fast bodies so they cannot pass through thin colliders between steps.
    bool continuousCollision = true;

    Rigidbody();
    ~Rigidbody() override;

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const; // radians per second
    void SetAngularVelocity(Vector3 velocity);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // The collider that carries the body, if any is in the world.
    Collider* PrimaryCollider() const { return primary; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    btRigidBody* Body() const;

    Collider* primary = nullptr;
    // Values last handed to Bullet, to apply changes of the fields.
    float appliedMass = -1.0f;
    bool appliedKinematic = false;
    bool appliedGravity = true;
    std::uint32_t appliedConstraints = 0;
    Vector3 pendingVelocity = Vector3::zero(); // set before the body exists
    Vector3 stepVelocity = Vector3::zero();    // at the start of the last step
};

} // namespace engine
