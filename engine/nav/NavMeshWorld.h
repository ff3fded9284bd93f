#pragma once

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshCarve.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshGround.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace engine {

// The scene's navigation mesh: tiles built by Recast in parallel, Detour queries, the crowd that moves
// the agents, and carving boxes that rebuild only the tiles they touch.
class NavMeshWorld {
public:
    static constexpr int kMaxAgents = 1024;
    static constexpr float kMaxAgentRadius = 4.0f;

    static NavMeshWorld& Instance();

    NavMeshWorld();
    ~NavMeshWorld();
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    // Replaces the mesh and drops all carving; agents and obstacles find their place again on their own
    // (see Generation()). False when nothing walkable was found.
    bool Build(NavMeshGeometry geometry, const NavMeshBuildSettings& settings = {});
    void Clear();
    bool Built() const { return navMesh != nullptr; }
    // Bumped by every Build and Clear so agents notice that their crowd slot is gone.
    int Generation() const { return generation; }
    int TileCount() const;

    // Nearest point on the mesh within `maxDistance` of `position`.
    std::optional<Vector3> SamplePosition(const Vector3& position, float maxDistance) const;
    // Height of the built geometry's walkable surface under `position`, a point on the mesh; `hint` as
    // in NavMeshGround::HeightAt.
    std::optional<float> GroundHeight(const Vector3& position, int& hint) const;

    int AddCarve(const NavMeshCarve& carve);
    void MoveCarve(int id, const NavMeshCarve& carve);
    void RemoveCarve(int id);
    // Rebuilds the tiles whose carving changed; called once a frame before the crowd moves.
    void RebuildDirtyTiles();

    dtCrowd* Crowd() const { return crowd.get(); }
    dtNavMeshQuery* Query() const { return query.get(); }
    const dtQueryFilter& Filter() const;
    const NavMeshBuildSettings& Settings() const { return settings; }

private:
    using TileKey = std::pair<int, int>;
    void BuildTiles(const std::vector<TileKey>& keys);
    std::vector<TileKey> TilesUnder(const NavMeshCarve& carve) const;
    std::vector<NavMeshCarve> CarvesFor(const TileKey& key) const;
    void MarkDirty(const NavMeshCarve& carve);

    NavMeshBuildSettings settings;
    NavMeshGeometry geometry;
    NavMeshGround ground;
    float origin[3] = {0, 0, 0};
    int tilesX = 0;
    int tilesZ = 0;
    std::vector<std::vector<int>> tileTriangles; // per tile z * tilesX + x
    std::map<int, NavMeshCarve> carves;
    int nextCarveId = 1;
    std::set<TileKey> dirtyTiles;
    int generation = 0;

    struct NavMeshFree {
        void operator()(dtNavMesh* p) const;
        void operator()(dtNavMeshQuery* p) const;
        void operator()(dtCrowd* p) const;
    };
    std::unique_ptr<dtNavMesh, NavMeshFree> navMesh;
    std::unique_ptr<dtNavMeshQuery, NavMeshFree> query;
    std::unique_ptr<dtCrowd, NavMeshFree> crowd;
};

} // namespace engine
