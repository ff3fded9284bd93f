#pragma once

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshCarve.h"
#include "engine/nav/NavMeshGeometry.h"

#include <vector>

namespace engine {

// Detour tile data built by Recast; owns the bytes until handed to the navigation mesh.
struct NavMeshTileData {
    unsigned char* data = nullptr;
    int size = 0;
};

// Builds one tile of the navigation mesh from the triangles that touch it. Thread-safe: every call
// keeps its own Recast state.
class NavMeshTileBuilder {
public:
    NavMeshTileBuilder(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                       const float* origin);

    // `tileTriangles` are indices into the geometry's triangle list. Returns an empty tile when nothing
    // walkable lies in it.
    NavMeshTileData Build(int tileX, int tileZ, const std::vector<int>& tileTriangles,
                          const std::vector<NavMeshCarve>& carves) const;

    float TileWorldSize() const;

private:
    const NavMeshGeometry& geometry;
    NavMeshBuildSettings settings;
    float origin[3];
};

} // namespace engine
