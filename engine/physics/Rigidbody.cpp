/*
 * Passes velocity, force and torque requests to the Bullet body held by the primary collider,
 * which is looked up on each call. Enabling has PhysicsWorld rebuild the object's colliders.
 * Without a body only a linear velocity is remembered; forces, torques and angular velocity are
 * dropped. A kinematic body ignores all of these requests.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().Refresh(GetGameObject());
}

void Rigidbody::OnDisable() {
    // The colliders leave with the object when it is deactivated; otherwise they become static again.
    if (primary) PhysicsWorld::Instance().Refresh(GetGameObject());
}

btRigidBody* Rigidbody::Body() const {
    // The downcast relies on the primary collider's object having been created as a btRigidBody.
    return primary ? static_cast<btRigidBody*>(primary->object.get()) : nullptr;
}

Vector3 Rigidbody::Velocity() const {
    if (btRigidBody* body = Body())
        return isKinematic ? Vector3::zero() : FromBullet(body->getLinearVelocity());
    return pendingVelocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    btRigidBody* body = Body();
    if (!body) {
        pendingVelocity = velocity;
        return;
    }
    if (isKinematic) return;
    // Bullet's velocity setter does not apply the linear factor, so it is multiplied in here to
    // keep frozen axes still.
    body->setLinearVelocity(ToBullet(velocity) * body->getLinearFactor());
    // A sleeping body is not integrated, so without waking it the new velocity would have no
    // effect.
    body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    btRigidBody* body = Body();
    return body && !isKinematic ? FromBullet(body->getAngularVelocity()) : Vector3::zero();
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (btRigidBody* body = Body(); body && !isKinematic) {
        body->setAngularVelocity(ToBullet(velocity) * body->getAngularFactor());
        body->activate(true);
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    btRigidBody* body = Body();
    if (!body || isKinematic) return;
    const btVector3 f = ToBullet(force);
    switch (mode) {
    case ForceMode::Force:
        body->applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Bullet multiplies forces by the inverse mass, so dividing by it first cancels the mass:
        // at mass 2, an acceleration of 3 becomes a force of 6.
        body->applyCentralForce(f / body->getInvMass());
        break;
    case ForceMode::Impulse:
        body->applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
        break;
    }
    body->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    btRigidBody* body = Body();
    if (!body || isKinematic) return;
    const btVector3 t = ToBullet(torque);
    switch (mode) {
    case ForceMode::Force:
        body->applyTorque(t);
        break;
    case ForceMode::Acceleration:
        // Inverting the world inverse inertia gives the inertia tensor, which turns the wanted
        // angular acceleration into a torque.
        body->applyTorque(body->getInvInertiaTensorWorld().inverse() * t);
        break;
    case ForceMode::Impulse:
        body->applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
        break;
    }
    body->activate(true);
}

} // namespace engine
