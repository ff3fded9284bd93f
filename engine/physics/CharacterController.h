#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// A standing capsule moved only by Move: it slides along walls, climbs steps up to `stepOffset` and
// slopes up to `slopeLimit`, and reports whether it stands on something. It never collides with the
// colliders of its own object or of objects below it, nor with pairs set by Physics::IgnoreCollision.
// Other bodies and queries see it as a solid capsule; triggers see it enter and leave.
class CharacterController : public Collider {
public:
    float slopeLimit = 45.0f; // degrees
    float stepOffset = 0.3f;
    float skinWidth = 0.02f;
    float minMoveDistance = 0.0f;

    CharacterController() : Collider(true) {}

    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);

    // Moves by `motion` (world units, not scaled by time) and returns the sides that touched something.
    std::uint32_t Move(Vector3 motion);
    // Moves at `speed` per second horizontally with gravity; true when grounded afterwards.
    bool SimpleMove(Vector3 speed);
    bool IsGrounded() const { return grounded; }
    std::uint32_t Flags() const { return flags; }
    // Speed of the last Move over the frame time.
    Vector3 Velocity() const { return velocity; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    // The capsule stays upright whatever the object's rotation.
    void ShapePose(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                   Vector3& shapePosition, Quaternion& shapeRotation) const override;

private:
    struct SweepHit {
        float distance;
        Vector3 normal;
        Vector3 point;
    };
    // Sweeps the capsule from `from` by `delta`; the nearest blocking surface, if any.
    bool Sweep(const Vector3& from, const Vector3& delta, SweepHit& hit) const;
    // Moves as far as possible along `delta`; returns the blocking surface's normal when stopped.
    bool Advance(Vector3& position, const Vector3& delta, float& travelled, SweepHit& hit) const;
    // `feet` is the height of the capsule's bottom before the step lift.
    void SlideHorizontally(Vector3& position, Vector3 motion, float feet);
    // The step-lift, slide and drop of one Move; false when it ended off walkable ground after a lift.
    bool Travel(Vector3& position, const Vector3& horizontal, float vertical, bool lift);
    void Depenetrate(Vector3& position) const;
    bool WalkableUnder(const SweepHit& hit, const Vector3& heading) const;
    float ShapeHalfHeight() const;
    void PlaceAt(const Vector3& shapePosition);

    float radius = 0.5f;
    float height = 2.0f;
    bool grounded = false;
    std::uint32_t flags = CollidedNone;
    Vector3 velocity = Vector3::zero();
    float fallSpeed = 0.0f; // SimpleMove's gravity
};

} // namespace engine
