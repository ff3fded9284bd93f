/*
 * Finds the lowest and highest grid sample and interpolates the terrain height at a point, with 0
 * as the answer for an empty grid.
 */
#include "engine/physics/HeightField.h"

#include <algorithm>
#include <cmath>

namespace engine {

float HeightField::MinHeight() const {
    return heights.empty() ? 0.0f : *std::min_element(heights.begin(), heights.end());
}

float HeightField::MaxHeight() const {
    return heights.empty() ? 0.0f : *std::max_element(heights.begin(), heights.end());
}

float HeightField::SampleHeight(float x, float z) const {
    if (!Valid()) return 0.0f;
    const float gx = std::clamp(x / cellSize, 0.0f, static_cast<float>(columns - 1));
    const float gz = std::clamp(z / cellSize, 0.0f, static_cast<float>(rows - 1));
    // The last cell also takes the far edge: with 5 columns and gx 4, ix is held at 3 and fx
    // becomes 1, so ix + 1 stays inside the row.
    const int ix = std::min(static_cast<int>(gx), columns - 2);
    const int iz = std::min(static_cast<int>(gz), rows - 2);
    const float fx = gx - ix;
    const float fz = gz - iz;
    const float h00 = heights[iz * columns + ix];
    const float h10 = heights[iz * columns + ix + 1];
    const float h01 = heights[(iz + 1) * columns + ix];
    const float h11 = heights[(iz + 1) * columns + ix + 1];
    // Cells split along the diagonal from (x + 1, z) to (x, z + 1).
    if (fx + fz <= 1.0f) return h00 + (h10 - h00) * fx + (h01 - h00) * fz;
    return h11 + (h01 - h11) * (1.0f - fx) + (h10 - h11) * (1.0f - fz);
}

} // namespace engine
