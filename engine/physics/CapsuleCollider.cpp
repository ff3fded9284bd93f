/*
 * Builds Bullet capsules from a radius, height and axis, and asks for a rebuild whenever one of
 * these is set.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction = std::clamp(axis, 0, 2);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeCapsule(float radius, float height, int axis,
                                                               const Vector3& scale) {
    const float along = std::fabs(scale[axis]);
    // The cross-section must stay round, so the larger of the two other scales wins: 1 and 3 give
    // 3.
    const float across = std::max(std::fabs(scale[(axis + 1) % 3]), std::fabs(scale[(axis + 2) % 3]));
    const float r = std::max(0.001f, radius * across);
    // Bullet wants the length between the cap centres: height 2 and radius 0.5 leave 1. A height
    // below the diameter gives 0, which is a sphere.
    const float cylinder = std::max(0.0f, height * along - 2.0f * r);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
    return MakeCapsule(radius, height, direction, scale);
}

} // namespace engine
