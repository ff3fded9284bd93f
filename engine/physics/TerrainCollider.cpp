/*
 * Turns a height field into a Bullet shape and moves that shape so the grid's corner lands on the
 * object's position.
 */
#include "engine/physics/TerrainCollider.h"

#include "engine/core/Transform.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

namespace engine {
namespace {

// Bullet keeps only a pointer to the samples, so the shape owns a copy. The vector is the first
// base because it must be built before data() is passed to the second.
class StoredHeightShape : private std::vector<float>, public btHeightfieldTerrainShape {
public:
    explicit StoredHeightShape(const HeightField& field)
        : std::vector<float>(field.heights),
          btHeightfieldTerrainShape(field.columns, field.rows, data(), 1.0f, field.MinHeight(),
                                    field.MaxHeight(), 1, PHY_FLOAT, false) {
        // Bullet spaces samples one unit apart; with cellSize 2 they lie 2 apart in x and z, while
        // heights stay unscaled.
        setLocalScaling(btVector3(field.cellSize, 1.0f, field.cellSize));
    }
};

} // namespace

void TerrainCollider::SetHeightField(HeightField value) {
    field = std::move(value);
    ShapeChanged();
}

void TerrainCollider::ShapePose(const Vector3& position, const Quaternion&, const Vector3&,
                                Vector3& shapePosition, Quaternion& shapeRotation) const {
    // Bullet centres the grid on the shape's origin, halfway between the lowest and highest sample.
    shapePosition = position;
    // Heights from 2 to 10 raise the shape by 6. An invalid field gets no offset, as its shape is
    // empty.
    if (field.Valid())
        shapePosition +=
            {field.Width() * 0.5f, (field.MinHeight() + field.MaxHeight()) * 0.5f, field.Length() * 0.5f};
    shapeRotation = Quaternion::identity();
}

float TerrainCollider::SampleHeight(const Vector3& worldPosition) const {
    const Vector3 origin = GetTransform()->Position();
    return origin.y + field.SampleHeight(worldPosition.x - origin.x, worldPosition.z - origin.z);
}

std::unique_ptr<btCollisionShape> TerrainCollider::CreateShape(const Vector3&) const {
    if (!field.Valid()) return std::make_unique<btEmptyShape>();
    return std::make_unique<StoredHeightShape>(field);
}

} // namespace engine
