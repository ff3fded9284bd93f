/*
 * Turns a vertex and index list into a Bullet triangle mesh shape. SetMesh filters and stores the
 * lists and announces the change; CreateShape copies them, so a shape in use does not depend on
 * the collider's own vectors.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>

namespace engine {
namespace {

// Bullet reads triangles in place; the arrays live as long as the shape.
struct MeshStorage {
    std::vector<int> indices;
    std::vector<float> positions;
    std::unique_ptr<btTriangleIndexVertexArray> array;
};

// Base order matters: MeshStorage is built first, so array exists when the Bullet base reads it,
// and is destroyed last. Moving the vectors keeps their buffers, so the raw pointers inside array
// stay valid.
class StoredMeshShape : private MeshStorage, public btBvhTriangleMeshShape {
public:
    explicit StoredMeshShape(MeshStorage storage)
        : MeshStorage(std::move(storage)), btBvhTriangleMeshShape(array.get(), true) {}
};

} // namespace

void MeshCollider::SetMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles) {
    vertices = std::move(newVertices);
    triangles.clear();
    const int count = static_cast<int>(vertices.size());
    // With 7 indices this reads two triangles and leaves out the seventh.
    for (size_t i = 0; i + 2 < newTriangles.size(); i += 3) {
        const int a = newTriangles[i], b = newTriangles[i + 1], c = newTriangles[i + 2];
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) continue;
        triangles.insert(triangles.end(), {a, b, c});
    }
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    // Bullet cannot build its triangle tree from zero triangles.
    if (triangles.empty()) return std::make_unique<btEmptyShape>();
    MeshStorage storage;
    storage.indices = triangles;
    for (const Vector3& v : vertices)
        storage.positions.insert(storage.positions.end(), {v.x, v.y, v.z});
    storage.array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(storage.indices.size() / 3), storage.indices.data(),
        3 * static_cast<int>(sizeof(int)), static_cast<int>(vertices.size()), storage.positions.data(),
        3 * static_cast<int>(sizeof(float)));
    auto shape = std::make_unique<StoredMeshShape>(std::move(storage));
    shape->setLocalScaling(ToBullet(scale));
    return shape;
}

} // namespace engine
