#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace engine {

// One square of the ground at a few levels of detail, finest first. Each level hangs a skirt below its
// edges, deep enough to hide the gaps where a neighbour is drawn at another level.
class TerrainTile {
public:
    std::vector<Mesh> levels;
    Bounds bounds;  // local space, around every level
    float size = 0; // metres across

    // The level to draw with the eye this far away (metres): the finest up close, coarser ones further.
    const Mesh& LevelFor(float distance) const;
};

} // namespace engine
