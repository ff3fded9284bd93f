#include "engine/render/TerrainMesh.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Sample steps of the levels of detail, finest first.
constexpr std::array kLevelSteps{1, 2, 4, 10};
// Skirts reach this much further down than the largest gap they must hide.
constexpr float kSkirtMargin = 0.5f;

bool Usable(const Heightfield& field) {
    return field.samplesX >= 2 && field.samplesZ >= 2 &&
           field.heights.size() >= static_cast<size_t>(field.samplesX) * field.samplesZ;
}

MeshVertex VertexAt(const Heightfield& field, const TerrainPalette& palette, int x, int z) {
    const int nx = field.samplesX, nz = field.samplesZ;
    const float dx = field.sizeX / (nx - 1), dz = field.sizeZ / (nz - 1);
    const float h = field.At(x, z);
    const float left = field.At(std::max(x - 1, 0), z), right = field.At(std::min(x + 1, nx - 1), z);
    const float back = field.At(x, std::max(z - 1, 0)), front = field.At(x, std::min(z + 1, nz - 1));
    const Vector3 normal = Vector3{(left - right) / (2 * dx), 1.0f, (back - front) / (2 * dz)}.Normalized();
    Color color = h <= palette.sandHeight ? palette.sand : palette.grass;
    if (1 - normal.y > palette.rockSlope) color = palette.rock;
    return {{x * dx, h, z * dz},
            normal,
            {static_cast<float>(x) / (nx - 1), static_cast<float>(z) / (nz - 1)},
            color.ToColor32()};
}

// Two triangles a quad over a grid of vertices `columns` wide, starting at vertex `first`.
void AddGrid(Mesh& mesh, std::uint32_t first, int columns, int rows) {
    for (int z = 0; z + 1 < rows; ++z)
        for (int x = 0; x + 1 < columns; ++x) {
            const auto a = first + static_cast<std::uint32_t>(z * columns + x);
            const auto b = a + 1, c = a + static_cast<std::uint32_t>(columns), d = c + 1;
            // Cross(c - a, b - a) points up for a grid along +x and +z.
            mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
        }
}

// from, from + step, ... and always `to`.
std::vector<int> Samples(int from, int to, int step) {
    std::vector<int> samples;
    for (int i = from; i < to; i += step)
        samples.push_back(i);
    samples.push_back(to);
    return samples;
}

// The largest height difference between the edge as drawn every `step` samples and at every sample.
// `height(i)` is the height at sample i along the edge from `from` to `to`.
template <class Height> float EdgeError(Height height, int from, int to, int step) {
    float error = 0;
    for (int i = from; i <= to; ++i) {
        const int s0 = from + (i - from) / step * step, s1 = std::min(s0 + step, to);
        const float t = s1 == s0 ? 0.0f : static_cast<float>(i - s0) / static_cast<float>(s1 - s0);
        error = std::max(error, std::abs(Mathf::Lerp(height(s0), height(s1), t) - height(i)));
    }
    return error;
}

// Deep enough for any two levels meeting at an edge of the tile: each differs from the finest edge by
// at most the largest error.
float SkirtDepth(const Heightfield& field, int x0, int z0, int x1, int z1) {
    float error = 0;
    for (int step : kLevelSteps) {
        for (int z : {z0, z1})
            error = std::max(error, EdgeError([&](int x) { return field.At(x, z); }, x0, x1, step));
        for (int x : {x0, x1})
            error = std::max(error, EdgeError([&](int z) { return field.At(x, z); }, z0, z1, step));
    }
    return 2 * error + kSkirtMargin;
}

Mesh TileLevel(const Heightfield& field, const TerrainPalette& palette, int x0, int z0, int x1, int z1,
               int step, float skirt) {
    Mesh mesh;
    mesh.name = "Terrain";
    const std::vector<int> xs = Samples(x0, x1, step), zs = Samples(z0, z1, step);
    const int columns = static_cast<int>(xs.size()), rows = static_cast<int>(zs.size());
    // Exactly what the grid and its skirt take: there are hundreds of tiles.
    const auto borderLength = static_cast<size_t>(2 * (columns - 1 + rows - 1));
    mesh.vertices.reserve(static_cast<size_t>(columns) * rows + borderLength);
    mesh.indices.reserve((static_cast<size_t>(columns - 1) * (rows - 1) + borderLength) * 6);
    for (int z : zs)
        for (int x : xs)
            mesh.vertices.push_back(VertexAt(field, palette, x, z));
    AddGrid(mesh, 0, columns, rows);

    // The border walked clockwise seen from above, so that each skirt quad faces out of the tile.
    std::vector<std::uint32_t> border;
    const auto at = [columns](int column, int row) {
        return static_cast<std::uint32_t>(row * columns + column);
    };
    for (int c = 0; c + 1 < columns; ++c)
        border.push_back(at(c, 0));
    for (int r = 0; r + 1 < rows; ++r)
        border.push_back(at(columns - 1, r));
    for (int c = columns - 1; c > 0; --c)
        border.push_back(at(c, rows - 1));
    for (int r = rows - 1; r > 0; --r)
        border.push_back(at(0, r));
    const auto firstBottom = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t top : border) {
        MeshVertex bottom = mesh.vertices[top];
        bottom.position.y -= skirt;
        mesh.vertices.push_back(bottom);
    }
    const auto count = static_cast<std::uint32_t>(border.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t next = (i + 1) % count;
        const std::uint32_t t0 = border[i], t1 = border[next], u0 = firstBottom + i, u1 = firstBottom + next;
        mesh.indices.insert(mesh.indices.end(), {t0, t1, u0, t1, u1, u0});
    }
    mesh.RecalculateBounds();
    return mesh;
}

} // namespace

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
    if (!Usable(field)) return mesh;
    const int nx = field.samplesX, nz = field.samplesZ;
    mesh.vertices.reserve(static_cast<size_t>(nx) * nz);
    for (int z = 0; z < nz; ++z)
        for (int x = 0; x < nx; ++x)
            mesh.vertices.push_back(VertexAt(field, palette, x, z));
    mesh.indices.reserve(static_cast<size_t>(nx - 1) * (nz - 1) * 6);
    AddGrid(mesh, 0, nx, nz);
    mesh.RecalculateBounds();
    return mesh;
}

std::vector<TerrainTile> TerrainMesh::BuildTiles(const Heightfield& field, const TerrainPalette& palette) {
    std::vector<TerrainTile> tiles;
    if (!Usable(field)) return tiles;
    const int nx = field.samplesX, nz = field.samplesZ;
    const float dx = field.sizeX / (nx - 1), dz = field.sizeZ / (nz - 1);
    const int across = (nx - 2) / kTileQuads + 1, along = (nz - 2) / kTileQuads + 1;
    tiles.reserve(static_cast<size_t>(across) * along);
    for (int z0 = 0; z0 + 1 < nz; z0 += kTileQuads)
        for (int x0 = 0; x0 + 1 < nx; x0 += kTileQuads) {
            const int x1 = std::min(x0 + kTileQuads, nx - 1), z1 = std::min(z0 + kTileQuads, nz - 1);
            const float skirt = SkirtDepth(field, x0, z0, x1, z1);
            TerrainTile& tile = tiles.emplace_back();
            tile.size = std::max((x1 - x0) * dx, (z1 - z0) * dz);
            tile.levels.reserve(kLevelSteps.size());
            for (int step : kLevelSteps)
                tile.levels.push_back(TileLevel(field, palette, x0, z0, x1, z1, step, skirt));
            tile.bounds = tile.levels.front().bounds;
            for (const Mesh& level : tile.levels)
                tile.bounds.Encapsulate(level.bounds);
        }
    return tiles;
}

} // namespace engine
