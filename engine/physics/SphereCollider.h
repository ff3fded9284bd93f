/*
 * A collider with an unscaled radius, changed only through SetRadius so that the shape change is
 * always reported.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    float radius = 0.5f;
};

} // namespace engine
