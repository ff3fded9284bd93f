#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

#include <array>

namespace engine {

// The six planes of a view-projection matrix, for culling boxes.
class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection);

    // False only when the box lies wholly outside one plane.
    bool Intersects(const Bounds& box) const;

private:
    std::array<Vector4, 6> planes; // inside where Dot(xyz, p) + w >= 0
};

} // namespace engine
