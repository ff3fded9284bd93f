/*
 * Solves Dot(normal, origin + direction * t) + distance == 0 for t; an origin on the plane reports
 * no hit.
 */
#include "engine/math/Plane.h"

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.direction, normal);
    float toPlane = -GetDistanceToPoint(ray.origin);
    if (std::fabs(along) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

} // namespace engine
