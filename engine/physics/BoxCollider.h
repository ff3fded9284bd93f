/*
 * Box-shaped collider whose size, one unit per side by default, is multiplied by the object's
 * world scale.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    Vector3 size = Vector3::one();
};

} // namespace engine
