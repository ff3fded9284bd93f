#include "engine/nav/NavMeshGround.h"

#include <algorithm>
#include <cmath>

namespace engine {

NavMeshGround::NavMeshGround(const NavMeshGeometry& geometry, float maxSlope)
    : vertices(geometry.Vertices()) {
    if (geometry.Empty()) return;
    minX = geometry.Min().x;
    minZ = geometry.Min().z;
    columns = static_cast<int>(std::floor((geometry.Max().x - minX) / kCellSize)) + 1;
    rows = static_cast<int>(std::floor((geometry.Max().z - minZ) / kCellSize)) + 1;
    cells.assign(static_cast<size_t>(columns) * rows, {});
    const float minUp = std::cos(maxSlope * 3.14159265f / 180.0f);
    const std::vector<int>& all = geometry.Triangles();
    for (size_t i = 0; i + 2 < all.size(); i += 3) {
        const float* a = Vertex(all[i]);
        const float* b = Vertex(all[i + 1]);
        const float* c = Vertex(all[i + 2]);
        const float e0[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const float e1[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const float n[3] = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2],
                            e0[0] * e1[1] - e0[1] * e1[0]};
        const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (length <= 0 || std::abs(n[1]) < minUp * length) continue;
        const int triangle = static_cast<int>(triangles.size() / 3);
        triangles.insert(triangles.end(), {all[i], all[i + 1], all[i + 2]});
        const auto column = [&](float x) {
            return std::clamp(static_cast<int>(std::floor((x - minX) / kCellSize)), 0, columns - 1);
        };
        const auto row = [&](float z) {
            return std::clamp(static_cast<int>(std::floor((z - minZ) / kCellSize)), 0, rows - 1);
        };
        const int x0 = column(std::min({a[0], b[0], c[0]})), x1 = column(std::max({a[0], b[0], c[0]}));
        const int z0 = row(std::min({a[2], b[2], c[2]})), z1 = row(std::max({a[2], b[2], c[2]}));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                cells[z * columns + x].push_back(triangle);
    }
}

std::optional<float> NavMeshGround::HeightAt(float x, float z, float nearY, float below, float above) const {
    const int column = static_cast<int>(std::floor((x - minX) / kCellSize));
    const int row = static_cast<int>(std::floor((z - minZ) / kCellSize));
    if (column < 0 || row < 0 || column >= columns || row >= rows) return std::nullopt;
    std::optional<float> best;
    constexpr float kEdge = -1e-5f;
    for (int triangle : cells[row * columns + column]) {
        const float* a = Vertex(triangles[triangle * 3]);
        const float* b = Vertex(triangles[triangle * 3 + 1]);
        const float* c = Vertex(triangles[triangle * 3 + 2]);
        // Barycentric weights of (x, z) in the triangle seen from above.
        const float d = (b[2] - c[2]) * (a[0] - c[0]) + (c[0] - b[0]) * (a[2] - c[2]);
        if (d == 0) continue;
        const float u = ((b[2] - c[2]) * (x - c[0]) + (c[0] - b[0]) * (z - c[2])) / d;
        const float v = ((c[2] - a[2]) * (x - c[0]) + (a[0] - c[0]) * (z - c[2])) / d;
        const float w = 1 - u - v;
        if (u < kEdge || v < kEdge || w < kEdge) continue;
        const float h = u * a[1] + v * b[1] + w * c[1];
        if (h >= nearY - below && h <= nearY + above &&
            (!best || std::abs(h - nearY) < std::abs(*best - nearY)))
            best = h;
    }
    return best;
}

} // namespace engine
