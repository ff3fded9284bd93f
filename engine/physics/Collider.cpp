/*
 * Ties a collider's life and settings to the physics world: enabling adds it, disabling or
 * destroying it removes it, and a new trigger flag or centre rebuilds its Bullet object. A
 * non-null `object` marks a collider that is in the world. Setters called outside it only store
 * their value, which counts once the shape is created.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletCollisionCommon.h>

namespace engine {
namespace {
std::uint64_t nextCreationOrder = 1;
} // namespace

Collider::Collider() : Collider(false) {}

Collider::Collider(bool isController) : creationOrder(nextCreationOrder++), controller(isController) {}

Collider::~Collider() {
    if (object) PhysicsWorld::Instance().Remove(this);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(this);
}

void Collider::SetTrigger(bool isTrigger) {
    if (trigger == isTrigger) return;
    trigger = isTrigger;
    ShapeChanged();
}

void Collider::SetCenter(Vector3 value) {
    center = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (object) PhysicsWorld::Instance().RebuildShape(this);
}

void Collider::ShapePose(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                         Vector3& shapePosition, Quaternion& shapeRotation) const {
    // The centre is scaled before it is rotated: centre (1, 0, 0) at scale 2 puts the shape two
    // units along the object's turned x axis.
    shapePosition = position + rotation * Vector3::Scale(center, scale);
    shapeRotation = rotation;
}

Rigidbody* Collider::AttachedRigidbody() const {
    // In the world the body is known: one that comes or goes refreshes the object's colliders.
    return object ? attached.Get() : GetGameObject()->GetComponent<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    if (!object) return Bounds(GetTransform()->Position(), Vector3::zero());
    btVector3 lo, hi;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), lo, hi);
    return Bounds(FromBullet((lo + hi) * 0.5f), FromBullet(hi - lo));
}

} // namespace engine
