#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/HeightField.h"

namespace engine {

// Terrain heights as a static collider; the grid starts at the object's position (its rotation and
// scale are not applied) and grows along +x and +z.
class TerrainCollider : public Collider {
public:
    void SetHeightField(HeightField field);
    const HeightField& Field() const { return field; }
    // World height of the terrain under a world position (the object's height added).
    float SampleHeight(const Vector3& worldPosition) const;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

    void ShapePose(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                   Vector3& shapePosition, Quaternion& shapeRotation) const override;

private:
    HeightField field;
};

} // namespace engine
