/*
 * Derives bounds and smooth normals from a mesh's vertices and indices, and drops both arrays on
 * request.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::ReleaseCpuCopy() {
    // Must come before the arrays go, as TriangleCount still reads indices here.
    releasedTriangles = TriangleCount();
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<MeshVertex>().swap(vertices);
    std::vector<std::uint32_t>().swap(indices);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    Vector3 min = vertices[0].position, max = min;
    for (const MeshVertex& v : vertices) {
        min = Vector3::Min(min, v.position);
        max = Vector3::Max(max, v.position);
    }
    bounds.SetMinMax(min, max);
}

void Mesh::RecalculateNormals() {
    for (MeshVertex& v : vertices)
        v.normal = Vector3::zero();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        MeshVertex& a = vertices[indices[i]];
        MeshVertex& b = vertices[indices[i + 1]];
        MeshVertex& c = vertices[indices[i + 2]];
        // Left unnormalised, so larger triangles weigh more in a shared vertex's normal.
        const Vector3 n = Vector3::Cross(b.position - a.position, c.position - a.position);
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (MeshVertex& v : vertices)
        v.normal = v.normal.Normalized();
    MarkChanged();
}

} // namespace engine
