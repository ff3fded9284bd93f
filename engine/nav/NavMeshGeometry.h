#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

// Triangle soup the navigation mesh is built from, plus boxes that carve holes into it (obstacles).
// Vertices are world positions; triangles wind either way (walkability comes from the slope).
class NavMeshGeometry {
public:
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
    void AddTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices);
    // Regular height grid: heights[z * columns + x], cells of `cellSize` starting at `origin`.
    void AddHeightGrid(const Vector3& origin, int columns, int rows, float cellSize,
                       const std::vector<float>& heights);

    const std::vector<float>& Vertices() const { return vertices; }
    const std::vector<int>& Triangles() const { return triangles; }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    bool Empty() const { return triangles.empty(); }
    // Bounds of all vertices; zero when empty.
    Vector3 Min() const { return boundsMin; }
    Vector3 Max() const { return boundsMax; }

private:
    int AddVertex(const Vector3& v);

    std::vector<float> vertices; // x, y, z per vertex
    std::vector<int> triangles;
    Vector3 boundsMin{0, 0, 0};
    Vector3 boundsMax{0, 0, 0};
};

} // namespace engine
