#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class Rigidbody;

// Base of every collider kind. A collider lives in the physics world while it is enabled and its
// object is active; it takes its object's layer and follows its object's transform (moved colliders
// are picked up at the next fixed step or query frame, or by Physics::SyncTransforms). Triggers report
// overlaps instead of blocking. Removing a collider from the world (disabled, deactivated, destroyed)
// ends its overlaps silently: no trigger exit is sent to either side.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool isTrigger);
    // Offset of the shape from the object's origin, in the object's local space.
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);

    // The rigid body on this object, if any.
    Rigidbody* AttachedRigidbody() const;
    bool IsController() const { return controller; }
    // World-space box around the shape as the physics world last saw it.
    Bounds WorldBounds() const;
    // Serial number in creation order; overlaps come sorted by it.
    std::uint64_t CreationOrder() const { return creationOrder; }
    bool InWorld() const { return object != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(bool isController);
    // The shape for a given world scale of the object.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
    // Where the shape sits in the world for the object's pose; by default at the centre offset.
    virtual void ShapePose(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                           Vector3& shapePosition, Quaternion& shapeRotation) const;
    // Rebuilds the shape after a size change.
    void ShapeChanged();
    const btCollisionShape* ShapeForQueries() const { return shape.get(); }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    bool trigger = false;
    Vector3 center = Vector3::zero();
    std::uint64_t creationOrder;
    bool controller = false; // a CharacterController

    // Owned by the physics world's bookkeeping while in the world.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    Vector3 shapeScale = Vector3::one();
    // Pose last written to or read from Bullet, to notice teleports of dynamic bodies.
    Vector3 syncedPosition = Vector3::zero();
    Quaternion syncedRotation = Quaternion::identity();
    std::uint32_t syncedVersion = 0; // the transform's world version last synced
    Handle<Rigidbody> attached;      // the object's rigid body, looked up when entering the world
    Rigidbody* body = nullptr;       // the rigid body this collider drives, if it is its primary collider
    bool moving = false;             // on an object with a rigid body, or a character controller
};

} // namespace engine
