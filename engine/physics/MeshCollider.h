#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

// A static triangle mesh in the object's local space (never the primary collider of a dynamic body).
class MeshCollider : public Collider {
public:
    // Indices out of range are dropped with their triangle.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<int>& Triangles() const { return triangles; }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

private:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

} // namespace engine
