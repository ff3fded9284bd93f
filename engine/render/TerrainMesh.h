#pragma once

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/TerrainTile.h"

#include <vector>

namespace engine {

// A height grid: samplesX x samplesZ heights in metres, row by row along x, spread over size.x by size.z
// metres starting at the local origin.
struct Heightfield {
    int samplesX = 0;
    int samplesZ = 0;
    float sizeX = 0;
    float sizeZ = 0;
    std::vector<float> heights;

    float At(int x, int z) const { return heights[static_cast<size_t>(z) * samplesX + x]; }
    // Bilinear height at a local position, clamped to the grid.
    float HeightAt(float x, float z) const;
};

// Vertex colours of the ground: sand up to sandHeight, grass above, rock where the slope is steep.
struct TerrainPalette {
    Color sand{0.86f, 0.79f, 0.58f, 1};
    Color grass{0.36f, 0.6f, 0.27f, 1};
    Color rock{0.48f, 0.45f, 0.42f, 1};
    float sandHeight = 1.5f;
    float rockSlope = 0.6f; // 1 - normal.y above which the ground is rock
};

class TerrainMesh {
public:
    // Squares of this many samples' spacings across: 20 x 20 quads, 800 triangles at the finest level.
    static constexpr int kTileQuads = 20;

    // Needs at least 2 x 2 samples and as many heights; otherwise the mesh is empty.
    static Mesh Build(const Heightfield& field, const TerrainPalette& palette = {});
    // The same ground cut into tiles of kTileQuads (smaller along the far edges), row by row along x,
    // each at every sample, every 2nd, 4th and 10th; the vertices of every level lie on the samples.
    // None for a field Build leaves empty.
    static std::vector<TerrainTile> BuildTiles(const Heightfield& field, const TerrainPalette& palette = {});
};

} // namespace engine
