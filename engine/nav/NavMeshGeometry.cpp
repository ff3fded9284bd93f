/*
 * Collects triangles in flat arrays, three floats per vertex and three indices per triangle, and
 * grows the bounds with each vertex. The Add methods append only, so indices already stored stay
 * valid. Vertices are not merged between calls.
 */
#include "engine/nav/NavMeshGeometry.h"

#include <algorithm>

namespace engine {

int NavMeshGeometry::AddVertex(const Vector3& v) {
    // The first vertex seeds both bounds; starting from their zero defaults would wrongly stretch
    // them to the origin.
    if (vertices.empty()) {
        boundsMin = v;
        boundsMax = v;
    } else {
        boundsMin = Vector3::Min(boundsMin, v);
        boundsMax = Vector3::Max(boundsMax, v);
    }
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
    return static_cast<int>(vertices.size() / 3) - 1;
}

void NavMeshGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    const int first = AddVertex(a);
    AddVertex(b);
    AddVertex(c);
    triangles.insert(triangles.end(), {first, first + 1, first + 2});
}

void NavMeshGeometry::AddTriangles(const std::vector<Vector3>& vertexList, const std::vector<int>& indices) {
    const int base = static_cast<int>(vertices.size() / 3);
    for (const Vector3& v : vertexList)
        AddVertex(v);
    const int count = static_cast<int>(vertexList.size());
    // Indices left over after the last full triple are ignored, and a triangle with an index
    // outside vertexList is skipped.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= count ||
            std::min({indices[i], indices[i + 1], indices[i + 2]}) < 0)
            continue;
        triangles.insert(triangles.end(), {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
    }
}

void NavMeshGeometry::AddHeightGrid(const Vector3& origin, int columns, int rows, float cellSize,
                                    const std::vector<float>& heights) {
    // Widened to size_t before multiplying, so a large grid cannot overflow int.
    if (columns < 2 || rows < 2 || heights.size() < static_cast<size_t>(columns) * rows) return;
    const int base = static_cast<int>(vertices.size() / 3);
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < columns; ++x)
            AddVertex(
                {origin.x + x * cellSize, origin.y + heights[z * columns + x], origin.z + z * cellSize});
    for (int z = 0; z + 1 < rows; ++z) {
        for (int x = 0; x + 1 < columns; ++x) {
            // Lower corner of the cell. With 3 columns and base 0, x = 1, z = 1 gives i = 4 and
            // triangles (4, 7, 5) and (5, 7, 8).
            const int i = base + z * columns + x;
            triangles.insert(triangles.end(), {i, i + columns, i + 1, i + 1, i + columns, i + columns + 1});
        }
    }
}

} // namespace engine
