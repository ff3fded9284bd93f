#include "engine/render/TerrainMesh.h"

#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine {

float Heightfield::HeightAt(float x, float z) const {
    if (samplesX < 2 || samplesZ < 2) return 0;
    const float gx = Mathf::Clamp(x / sizeX * (samplesX - 1), 0.0f, static_cast<float>(samplesX - 1));
    const float gz = Mathf::Clamp(z / sizeZ * (samplesZ - 1), 0.0f, static_cast<float>(samplesZ - 1));
    const int x0 = std::min(static_cast<int>(gx), samplesX - 2),
              z0 = std::min(static_cast<int>(gz), samplesZ - 2);
    const float fx = gx - x0, fz = gz - z0;
    const float near = Mathf::Lerp(At(x0, z0), At(x0 + 1, z0), fx);
    const float far = Mathf::Lerp(At(x0, z0 + 1), At(x0 + 1, z0 + 1), fx);
    return Mathf::Lerp(near, far, fz);
}

Mesh TerrainMesh::Build(const Heightfield& field, const TerrainPalette& palette) {
    Mesh mesh;
    mesh.name = "Terrain";
    const int nx = field.samplesX, nz = field.samplesZ;
    if (nx < 2 || nz < 2 || field.heights.size() < static_cast<size_t>(nx) * nz) return mesh;
    const float dx = field.sizeX / (nx - 1), dz = field.sizeZ / (nz - 1);
    mesh.vertices.reserve(static_cast<size_t>(nx) * nz);
    for (int z = 0; z < nz; ++z)
        for (int x = 0; x < nx; ++x) {
            const float h = field.At(x, z);
            const float left = field.At(std::max(x - 1, 0), z), right = field.At(std::min(x + 1, nx - 1), z);
            const float back = field.At(x, std::max(z - 1, 0)), front = field.At(x, std::min(z + 1, nz - 1));
            const Vector3 normal =
                Vector3{(left - right) / (2 * dx), 1.0f, (back - front) / (2 * dz)}.Normalized();
            Color color = h <= palette.sandHeight ? palette.sand : palette.grass;
            if (1 - normal.y > palette.rockSlope) color = palette.rock;
            mesh.vertices.push_back({{x * dx, h, z * dz},
                                     normal,
                                     {static_cast<float>(x) / (nx - 1), static_cast<float>(z) / (nz - 1)},
                                     color.ToColor32()});
        }
    mesh.indices.reserve(static_cast<size_t>(nx - 1) * (nz - 1) * 6);
    for (int z = 0; z + 1 < nz; ++z)
        for (int x = 0; x + 1 < nx; ++x) {
            const auto a = static_cast<std::uint32_t>(z * nx + x);
            const auto b = a + 1, c = a + static_cast<std::uint32_t>(nx), d = c + 1;
            // Cross(c - a, b - a) points up for a grid along +x and +z.
            mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
        }
    mesh.RecalculateBounds();
    return mesh;
}

} // namespace engine
