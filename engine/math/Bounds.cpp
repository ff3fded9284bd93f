/*
 * Answers overlap and ray queries on a box, working from the corners that Min and Max derive from
 * its centre and extents.
 */
#include "engine/math/Bounds.h"

#include <algorithm>

namespace engine {

bool Bounds::Contains(Vector3 point) const {
    Vector3 min = Min(), max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    // Two boxes meet only if their ranges overlap on all three axes; x ranges [0, 1] and [1, 2]
    // still count.
    Vector3 min = Min(), max = Max(), otherMin = other.Min(), otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: intersect the ray's parameter range with each axis' [min, max].
    Vector3 min = Min(), max = Max();
    // Starting at 0 discards hits behind the origin and yields 0 when the origin is inside.
    float near = 0.0f;
    float far = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis];
        float direction = ray.direction[axis];
        // A ray almost parallel to the slab cannot be divided by its direction; it misses unless
        // it starts between the two planes.
        if (std::fabs(direction) < 1e-12f) {
            if (origin < min[axis] || origin > max[axis]) return false;
            continue;
        }
        float t0 = (min[axis] - origin) / direction;
        float t1 = (max[axis] - origin) / direction;
        // With a negative direction the ray reaches the max plane first.
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return false;
    }
    distance = near;
    return true;
}

} // namespace engine
