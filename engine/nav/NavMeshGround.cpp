/*
 * Finds the height of the geometry's walkable surface under a point. The constructor sorts
 * walkable faces into a flat grid by their xz boxes; HeightAt tries the caller's hinted face
 * first, then the faces of the cell under the point, with FaceHeight testing each. Faces are read
 * through pointers, so the geometry's lists must not change while the grid is in use.
 */
#include "engine/nav/NavMeshGround.h"

#include <algorithm>
#include <cmath>

namespace engine {

NavMeshGround::NavMeshGround(const NavMeshGeometry& geometry, float maxSlope)
    : vertices(&geometry.Vertices()), triangles(&geometry.Triangles()) {
    if (geometry.Empty()) return;
    minX = geometry.Min().x;
    minZ = geometry.Min().z;
    // The extra column takes points on the far edge: a width of 10 gives floor(10 / 2) + 1 = 6
    // columns, and x = minX + 10 falls in column 5.
    columns = static_cast<int>(std::floor((geometry.Max().x - minX) / kCellSize)) + 1;
    rows = static_cast<int>(std::floor((geometry.Max().z - minZ) / kCellSize)) + 1;
    const float minUp = std::cos(maxSlope * 3.14159265f / 180.0f);
    const auto column = [&](float x) {
        return std::clamp(static_cast<int>(std::floor((x - minX) / kCellSize)), 0, columns - 1);
    };
    const auto row = [&](float z) {
        return std::clamp(static_cast<int>(std::floor((z - minZ) / kCellSize)), 0, rows - 1);
    };
    // Calls visit(face, cell) for every cell that a walkable face's box covers seen from above.
    const auto eachCell = [&](auto&& visit) {
        const int faceCount = static_cast<int>(triangles->size() / 3);
        for (int f = 0; f < faceCount; ++f) {
            const float* a = Corner(f, 0);
            const float* b = Corner(f, 1);
            const float* c = Corner(f, 2);
            const float e0[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
            const float e1[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
            const float n[3] = {e0[1] * e1[2] - e0[2] * e1[1], e0[2] * e1[0] - e0[0] * e1[2],
                                e0[0] * e1[1] - e0[1] * e1[0]};
            const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            // The absolute value accepts either winding. At 45 degrees minUp is about 0.707, so
            // the vertical part of the normal must reach 0.707 of its length. Faces without area
            // are dropped.
            if (length <= 0 || std::abs(n[1]) < minUp * length) continue;
            const int x1 = column(std::max({a[0], b[0], c[0]}));
            const int z1 = row(std::max({a[2], b[2], c[2]}));
            for (int z = row(std::min({a[2], b[2], c[2]})); z <= z1; ++z)
                for (int x = column(std::min({a[0], b[0], c[0]})); x <= x1; ++x)
                    visit(f, z * columns + x);
        }
    };
    // Counted first, then filled: one flat list for all cells.
    cellStart.assign(static_cast<size_t>(columns) * rows + 1, 0);
    // Counting into cell + 1 lets the running sum yield start offsets: counts 2, 0, 3 become 0, 2,
    // 2, 5. Both passes must visit the same pairs.
    eachCell([&](int, int cell) { ++cellStart[cell + 1]; });
    for (size_t i = 1; i < cellStart.size(); ++i)
        cellStart[i] += cellStart[i - 1];
    cellFaces.resize(cellStart.back());
    std::vector<int> filled(cellStart.begin(), cellStart.end() - 1);
    eachCell([&](int face, int cell) { cellFaces[filled[cell]++] = face; });
}

std::optional<float> NavMeshGround::FaceHeight(int face, float x, float z) const {
    const float* a = Corner(face, 0);
    const float* b = Corner(face, 1);
    const float* c = Corner(face, 2);
    // Barycentric weights of (x, z) in the face seen from above.
    const float d = (b[2] - c[2]) * (a[0] - c[0]) + (c[0] - b[0]) * (a[2] - c[2]);
    // Zero for a face that is a line seen from above. The sign of d depends on the winding and
    // cancels out in u and v.
    if (d == 0) return std::nullopt;
    const float u = ((b[2] - c[2]) * (x - c[0]) + (c[0] - b[0]) * (z - c[2])) / d;
    const float v = ((c[2] - a[2]) * (x - c[0]) + (a[0] - c[0]) * (z - c[2])) / d;
    const float w = 1 - u - v;
    // Slack for rounding, so that a point on an edge shared by two faces is not missed by both.
    constexpr float kEdge = -1e-5f;
    if (u < kEdge || v < kEdge || w < kEdge) return std::nullopt;
    return u * a[1] + v * b[1] + w * c[1];
}

std::optional<float> NavMeshGround::HeightAt(float x, float z, float nearY, float below, float above,
                                             int& hint) const {
    const auto inReach = [&](float h) { return h >= nearY - below && h <= nearY + above; };
    // A hinted face in reach is returned at once, without a search for a nearer one.
    if (hint >= 0 && hint < static_cast<int>(triangles->size() / 3))
        if (const auto h = FaceHeight(hint, x, z); h && inReach(*h)) return h;
    // Reset before the search, so a miss leaves no stale face for the next call.
    hint = -1;
    const int column = static_cast<int>(std::floor((x - minX) / kCellSize));
    const int row = static_cast<int>(std::floor((z - minZ) / kCellSize));
    if (column < 0 || row < 0 || column >= columns || row >= rows) return std::nullopt;
    std::optional<float> best;
    const int cell = row * columns + column;
    for (int i = cellStart[cell]; i < cellStart[cell + 1]; ++i) {
        const auto h = FaceHeight(cellFaces[i], x, z);
        if (h && inReach(*h) && (!best || std::abs(*h - nearY) < std::abs(*best - nearY))) {
            best = h;
            hint = cellFaces[i];
        }
    }
    return best;
}

} // namespace engine
