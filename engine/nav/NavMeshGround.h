#pragma once

#include "engine/nav/NavMeshGeometry.h"

#include <optional>
#include <vector>

namespace engine {

// The walkable faces of the geometry the mesh was built from, binned in a grid seen from above, so agents
// can stand on the real surface: the voxel mesh lies up to a cell or two above it.
class NavMeshGround {
public:
    NavMeshGround() = default;
    // Faces steeper than `maxSlope` degrees are left out (walls, the sides of boxes).
    NavMeshGround(const NavMeshGeometry& geometry, float maxSlope);

    // Height of the surface under (x, z) nearest to `nearY`, if one lies from `below` under it to `above`
    // over it.
    std::optional<float> HeightAt(float x, float z, float nearY, float below, float above) const;

private:
    static constexpr float kCellSize = 2.0f;

    const float* Vertex(int index) const { return &vertices[index * 3]; }

    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<std::vector<int>> cells; // triangle indices per cell z * columns + x
    float minX = 0;
    float minZ = 0;
    int columns = 0;
    int rows = 0;
};

} // namespace engine
