/*
 * Turns the enabled, solid colliders of NavMeshSource objects into world-space triangles and hands
 * them to the one NavMeshWorld, which holds the built mesh. Collecting and building are separate
 * steps, so a caller can build from a whole scene, from one branch of it, or from geometry of its
 * own. Position queries go to that same world.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {
namespace {

// The eight corners indexed by bits (x, y, z) = (1, 2, 4).
void AddCuboid(NavMeshGeometry& geometry, const Vector3 (&c)[8]) {
    // Each row walks round its face, and all rows wind alike: for the top face 2, 3, 7, 6,
    // Cross(c3 - c2, c7 - c2) points down into the box.
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : kFaces) {
        // Both triangles share the diagonal f[0]-f[2], which works only because a row lists its
        // corners in order round the edge.
        geometry.AddTriangle(c[f[0]], c[f[1]], c[f[2]]);
        geometry.AddTriangle(c[f[0]], c[f[2]], c[f[3]]);
    }
}

void AddBox(NavMeshGeometry& geometry, const Transform& t, const Vector3& center, const Vector3& size) {
    Vector3 corners[8];
    // Bit set means the positive side: i = 5 (1 + 4) is +x, -y, +z. TransformPoint is applied per
    // corner, so a turned box stays turned.
    for (int i = 0; i < 8; ++i)
        corners[i] = t.TransformPoint({center.x + (i & 1 ? 0.5f : -0.5f) * size.x,
                                       center.y + (i & 2 ? 0.5f : -0.5f) * size.y,
                                       center.z + (i & 4 ? 0.5f : -0.5f) * size.z});
    AddCuboid(geometry, corners);
}

void AddCollider(NavMeshGeometry& geometry, const Collider& collider) {
    const Transform& t = *collider.GetTransform();
    if (const auto* terrain = dynamic_cast<const TerrainCollider*>(&collider)) {
        const HeightField& f = terrain->Field();
        // Only the position is passed on; the object's rotation and scale do not reach the height
        // grid.
        if (f.Valid()) geometry.AddHeightGrid(t.Position(), f.columns, f.rows, f.cellSize, f.heights);
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        AddBox(geometry, t, box->Center(), box->Size());
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        std::vector<Vector3> world;
        // Vertices keep their order, so the mesh's triangle indices still fit the converted list.
        for (const Vector3& v : mesh->Vertices())
            world.push_back(t.TransformPoint(v));
        geometry.AddTriangles(world, mesh->Triangles());
    } else if (collider.InWorld()) {
        // Round shapes block as their bounding box.
        const Bounds b = collider.WorldBounds();
        // Extents are half sizes and the centre is already in world space, hence factors of 1 and
        // no transform.
        Vector3 corners[8];
        for (int i = 0; i < 8; ++i)
            corners[i] =
                b.center + Vector3{(i & 1 ? 1.0f : -1.0f) * b.extents.x, (i & 2 ? 1.0f : -1.0f) * b.extents.y,
                                   (i & 4 ? 1.0f : -1.0f) * b.extents.z};
        AddCuboid(geometry, corners);
    }
}

} // namespace

bool NavMesh::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    return NavMeshWorld::Instance().Build(geometry, settings);
}

namespace {

void AddSource(NavMeshGeometry& geometry, const NavMeshSource& source) {
    for (Collider* c : source.GetComponentsInChildren<Collider>())
        if (!c->IsTrigger() && c->Enabled()) AddCollider(geometry, *c);
}

} // namespace

NavMeshGeometry NavMesh::CollectSceneGeometry() {
    NavMeshGeometry geometry;
    for (NavMeshSource* source : GameObject::FindObjectsOfType<NavMeshSource>())
        AddSource(geometry, *source);
    return geometry;
}

NavMeshGeometry NavMesh::CollectGeometry(const GameObject& root) {
    NavMeshGeometry geometry;
    for (NavMeshSource* source : root.GetComponentsInChildren<NavMeshSource>())
        AddSource(geometry, *source);
    return geometry;
}

bool NavMesh::BuildFromScene(const NavMeshBuildSettings& settings) {
    return Build(CollectSceneGeometry(), settings);
}

void NavMesh::Clear() {
    NavMeshWorld::Instance().Clear();
}

bool NavMesh::Built() {
    return NavMeshWorld::Instance().Built();
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int) {
    const auto found = NavMeshWorld::Instance().SamplePosition(source, maxDistance);
    // Cleared before the test, so a failed search leaves hit false and no stale position.
    hit = {};
    if (!found) return false;
    hit = {*found, Vector3::Distance(*found, source), true};
    return true;
}

} // namespace engine
