#pragma once

#include "engine/nav/NavMeshGeometry.h"

#include <optional>
#include <vector>

namespace engine {

// The walkable faces of the geometry the mesh was built from, binned in a grid seen from above, so agents
// can stand on the real surface: the voxel mesh lies up to a cell or two above it. Reads the geometry's
// vertices and faces in place, so the geometry must outlive it.
class NavMeshGround {
public:
    NavMeshGround() = default;
    // Faces steeper than `maxSlope` degrees are left out (walls, the sides of boxes).
    NavMeshGround(const NavMeshGeometry& geometry, float maxSlope);

    // Height of the surface under (x, z) nearest to `nearY`, if one lies from `below` under it to `above`
    // over it. `hint` is the face found last time (-1 for none): agents mostly stay on the same one.
    std::optional<float> HeightAt(float x, float z, float nearY, float below, float above, int& hint) const;

private:
    static constexpr float kCellSize = 2.0f;

    // Corner k of the geometry's face.
    const float* Corner(int face, int k) const { return &(*vertices)[(*triangles)[face * 3 + k] * 3]; }
    // The face's height under (x, z) if the point lies on it seen from above.
    std::optional<float> FaceHeight(int face, float x, float z) const;

    const std::vector<float>* vertices = nullptr;
    const std::vector<int>* triangles = nullptr;
    std::vector<int> cellStart; // walkable faces of cell i are cellFaces[cellStart[i] .. cellStart[i + 1])
    std::vector<int> cellFaces; // faces of the geometry, by number

    float minX = 0;
    float minZ = 0;
    int columns = 0;
    int rows = 0;
};

} // namespace engine
