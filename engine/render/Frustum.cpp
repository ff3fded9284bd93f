/*
 * Tests boxes against six planes taken straight from the matrix rows, so no corner is ever
 * transformed.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Matrix4x4& m) {
    const Vector4 x = m.GetRow(0), y = m.GetRow(1), z = m.GetRow(2), w = m.GetRow(3);
    // A point is inside when -w <= x, y, z <= w in clip space; each inequality gives one plane.
    // They are not normalised, as only the sign of a distance is used.
    planes = {w + x, w - x, w + y, w - y, w + z, w - z};
}

bool Frustum::Intersects(const Bounds& box) const {
    const Vector3 c = box.center, e = box.extents;
    for (const Vector4& p : planes) {
        const float centre = p.x * c.x + p.y * c.y + p.z * c.z + p.w;
        // The box's half-size along the plane normal. For plane (1, 0, 0, 1), centre x -3 and
        // extent 1 give -2 + 1 = -1, which is outside; centre x -1.5 gives 0.5 and passes.
        const float reach = std::abs(p.x) * e.x + std::abs(p.y) * e.y + std::abs(p.z) * e.z;
        if (centre + reach < 0) return false;
    }
    return true;
}

} // namespace engine
