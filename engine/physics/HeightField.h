#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

// Terrain heights on a regular grid: `heights[z * columns + x]` in world units, cells of `cellSize`,
// starting at the terrain object's origin and growing along +x and +z.
struct HeightField {
    int columns = 0;
    int rows = 0;
    float cellSize = 1.0f;
    std::vector<float> heights;

    bool Valid() const {
        return columns >= 2 && rows >= 2 && heights.size() == static_cast<size_t>(columns) * rows;
    }
    float Width() const { return (columns - 1) * cellSize; }
    float Length() const { return (rows - 1) * cellSize; }
    float MinHeight() const;
    float MaxHeight() const;
    // Height at a point relative to the origin, interpolated over the triangle that holds it (the same
    // split as the collision shape); clamped to the edges.
    float SampleHeight(float x, float z) const;
};

} // namespace engine
