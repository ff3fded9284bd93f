#pragma once

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"

namespace engine {

class GameObject;

struct NavMeshHit {
    Vector3 position = Vector3::zero();
    float distance = 0.0f;
    bool hit = false;
};

// The scene's navigation mesh. Content builds it at scene load from the objects that carry a
// NavMeshSource (their solid colliders: terrain, boxes, meshes); agents and obstacles use it.
class NavMesh {
public:
    static constexpr int kAllAreas = -1;

    static bool Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings = {});
    static bool BuildFromScene(const NavMeshBuildSettings& settings = {});
    // The geometry BuildFromScene would use.
    static NavMeshGeometry CollectSceneGeometry();
    // The same from the sources at or below `root` only (one area of a scene).
    static NavMeshGeometry CollectGeometry(const GameObject& root);
    static void Clear();
    static bool Built();
    // Nearest point on the mesh within `maxDistance` of `source`.
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask = kAllAreas);
};

} // namespace engine
