/*
 * Keeps the navigation mesh in step with its geometry and carving boxes. Build sorts the triangles
 * into tiles, has BuildTiles make them all, indexes the ground and sets up the query and the
 * crowd. Later carve changes just record the tiles they affect in dirtyTiles, and the mesh follows
 * when RebuildDirtyTiles sends those through BuildTiles again. Worker threads are confined to the
 * building calls and joined before these return; the mesh itself is changed on the calling thread.
 */
#include "engine/nav/NavMeshWorld.h"

#include "engine/nav/NavMeshTileBuilder.h"

#include <DetourAlloc.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace engine {
namespace {

// Size of the query's node pool; a path search that uses it up can return just a partial path.
constexpr int kMaxQueryNodes = 4096;

// Smallest power of two not below v: 5 gives 8, 8 stays 8, 0 gives 1.
unsigned int NextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

int Log2(unsigned int v) {
    int r = 0;
    while (v > 1) {
        v >>= 1;
        ++r;
    }
    return r;
}

// Must match the border in NavMeshTileBuilder::Build, or tiles would miss triangles their border
// covers. With the defaults: (ceil(0.5 / 0.4) + 3) * 0.4 = 2.0.
float BorderWorld(const NavMeshBuildSettings& s) {
    return (std::ceil(s.agentRadius / s.cellSize) + 3) * s.cellSize;
}

} // namespace

// Detour objects are made by its own allocator, so they go back through its free functions, not
// delete.
void NavMeshWorld::NavMeshFree::operator()(dtNavMesh* p) const {
    dtFreeNavMesh(p);
}
void NavMeshWorld::NavMeshFree::operator()(dtNavMeshQuery* p) const {
    dtFreeNavMeshQuery(p);
}
void NavMeshWorld::NavMeshFree::operator()(dtCrowd* p) const {
    dtFreeCrowd(p);
}

NavMeshWorld& NavMeshWorld::Instance() {
    // Never destroyed: agents may still leave it while objects are torn down at exit.
    static NavMeshWorld* world = new NavMeshWorld();
    return *world;
}

NavMeshWorld::NavMeshWorld() = default;
NavMeshWorld::~NavMeshWorld() = default;

// The crowd and the query hold pointers to the mesh and go before it; the ground points into the
// geometry and goes before that. nextCarveId keeps counting, so an id from before the call can't
// match a newer carve.
void NavMeshWorld::Clear() {
    crowd.reset();
    query.reset();
    navMesh.reset();
    ground = {};
    geometry = {};
    tileTriangles.clear();
    carves.clear();
    dirtyTiles.clear();
    tilesX = tilesZ = 0;
    ++generation;
}

int NavMeshWorld::TileCount() const {
    if (!navMesh) return 0;
    int count = 0;
    const dtNavMesh& mesh = *navMesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Unused slots have no header.
        if (tile && tile->header) ++count;
    }
    return count;
}

bool NavMeshWorld::Build(NavMeshGeometry source, const NavMeshBuildSettings& buildSettings) {
    // Clearing comes first, so a failed build leaves no mesh, not the previous one.
    Clear();
    if (source.Empty()) return false;
    settings = buildSettings;
    geometry = std::move(source);

    const float tileWorld = settings.tileSize * settings.cellSize;
    const Vector3 lo = geometry.Min();
    const Vector3 hi = geometry.Max();
    origin[0] = lo.x;
    origin[1] = lo.y;
    origin[2] = lo.z;
    // A width of 60 with tiles of 25.6 gives 3 tiles. Geometry that is flat along an axis still
    // gets one.
    tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tileWorld)));
    tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / tileWorld)));

    // Bin every triangle into the tiles its footprint (plus the tile border) touches.
    tileTriangles.assign(static_cast<size_t>(tilesX) * tilesZ, {});
    const float border = BorderWorld(settings);
    const std::vector<float>& v = geometry.Vertices();
    const std::vector<int>& t = geometry.Triangles();
    for (int i = 0; i < geometry.TriangleCount(); ++i) {
        float minX = v[t[i * 3] * 3], maxX = minX, minZ = v[t[i * 3] * 3 + 2], maxZ = minZ;
        for (int k = 1; k < 3; ++k) {
            minX = std::min(minX, v[t[i * 3 + k] * 3]);
            maxX = std::max(maxX, v[t[i * 3 + k] * 3]);
            minZ = std::min(minZ, v[t[i * 3 + k] * 3 + 2]);
            maxZ = std::max(maxZ, v[t[i * 3 + k] * 3 + 2]);
        }
        // A triangle from 24 to 25 past lo.x lands in tiles 0 and 1, since 25 plus the border of 2
        // passes 25.6. The clamp is needed because the border reaches beyond the outer tiles.
        const int x0 =
            std::clamp(static_cast<int>(std::floor((minX - border - lo.x) / tileWorld)), 0, tilesX - 1);
        const int x1 =
            std::clamp(static_cast<int>(std::floor((maxX + border - lo.x) / tileWorld)), 0, tilesX - 1);
        const int z0 =
            std::clamp(static_cast<int>(std::floor((minZ - border - lo.z) / tileWorld)), 0, tilesZ - 1);
        const int z1 =
            std::clamp(static_cast<int>(std::floor((maxZ + border - lo.z) / tileWorld)), 0, tilesZ - 1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                tileTriangles[z * tilesX + x].push_back(i);
    }

    dtNavMeshParams params{};
    params.orig[0] = origin[0];
    params.orig[1] = origin[1];
    params.orig[2] = origin[2];
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    // Tile and polygon numbers share 22 bits, leaving Detour the 10 it requires for the salt of a
    // 32-bit reference. 15 tiles round up to 16, so 4 bits go to tiles and 18 to polygons.
    const unsigned int tileCount = NextPow2(static_cast<unsigned int>(tilesX * tilesZ));
    const int tileBits = std::min(Log2(tileCount), 14);
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    navMesh.reset(dtAllocNavMesh());
    if (!navMesh || dtStatusFailed(navMesh->init(&params))) {
        navMesh.reset();
        return false;
    }

    std::vector<TileKey> all;
    for (int z = 0; z < tilesZ; ++z)
        for (int x = 0; x < tilesX; ++x)
            all.emplace_back(x, z);
    // The ground is indexed beside the tiles.
    std::thread indexing([this] { ground = NavMeshGround(geometry, settings.agentSlope); });
    BuildTiles(all);
    indexing.join();
    if (TileCount() == 0) {
        navMesh.reset();
        return false;
    }

    query.reset(dtAllocNavMeshQuery());
    crowd.reset(dtAllocCrowd());
    if (!query || dtStatusFailed(query->init(navMesh.get(), kMaxQueryNodes)) || !crowd ||
        !crowd->init(kMaxAgents, kMaxAgentRadius, navMesh.get())) {
        Clear();
        return false;
    }
    // Starts from Detour's values in slot 0 and changes just the sampling. A depth of 1 means a
    // single pass, without refining around the best velocity.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    return true;
}

// Needs keys inside the tile grid, since they index tileTriangles directly. Carves are collected
// up front, tiles are built in parallel, and the results are swapped into the mesh one by one.
void NavMeshWorld::BuildTiles(const std::vector<TileKey>& keys) {
    const NavMeshTileBuilder builder(geometry, settings, origin);
    std::vector<NavMeshTileData> built(keys.size());
    std::vector<std::vector<NavMeshCarve>> tileCarves(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        tileCarves[i] = CarvesFor(keys[i]);

    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic counter hands out each index once, so threads write to different elements of
        // `built` and need no lock.
        for (size_t i = next++; i < keys.size(); i = next++) {
            const auto [x, z] = keys[i];
            built[i] = builder.Build(x, z, tileTriangles[z * tilesX + x], tileCarves[i]);
        }
    };
    // hardware_concurrency may return 0, which the clamp turns into 1. The calling thread works
    // too, so 8 threads means 7 in the pool.
    const size_t threads =
        std::min<size_t>(keys.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::thread> pool;
    for (size_t i = 1; i < threads; ++i)
        pool.emplace_back(work);
    work();
    for (std::thread& th : pool)
        th.join();

    for (size_t i = 0; i < keys.size(); ++i) {
        const auto [x, z] = keys[i];
        // Detour refuses a tile where one already stands, so the old one goes first. A tile that
        // came back empty then stays a gap.
        navMesh->removeTile(navMesh->getTileRefAt(x, z, 0), nullptr, nullptr);
        if (!built[i].data) continue;
        // With DT_TILE_FREE_DATA the mesh owns the bytes once the call succeeds; after a failure
        // they are still ours to free.
        if (dtStatusFailed(navMesh->addTile(built[i].data, built[i].size, DT_TILE_FREE_DATA, 0, nullptr)))
            dtFree(built[i].data);
    }
}

std::vector<NavMeshWorld::TileKey> NavMeshWorld::TilesUnder(const NavMeshCarve& carve) const {
    const float tileWorld = settings.tileSize * settings.cellSize;
    // The length of the half extents bounds the box under any rotation. Half extents (3, 2, 6)
    // give 7, plus radius 0.5 and border 2.0 makes 9.5.
    const float reach = carve.halfExtents.Magnitude() + settings.agentRadius + BorderWorld(settings);
    const int x0 = std::clamp(static_cast<int>(std::floor((carve.center.x - reach - origin[0]) / tileWorld)),
                              0, tilesX - 1);
    const int x1 = std::clamp(static_cast<int>(std::floor((carve.center.x + reach - origin[0]) / tileWorld)),
                              0, tilesX - 1);
    const int z0 = std::clamp(static_cast<int>(std::floor((carve.center.z - reach - origin[2]) / tileWorld)),
                              0, tilesZ - 1);
    const int z1 = std::clamp(static_cast<int>(std::floor((carve.center.z + reach - origin[2]) / tileWorld)),
                              0, tilesZ - 1);
    std::vector<TileKey> keys;
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            keys.emplace_back(x, z);
    return keys;
}

// Uses the same TilesUnder as MarkDirty, so a tile marked for a carve also receives it when
// rebuilt.
std::vector<NavMeshCarve> NavMeshWorld::CarvesFor(const TileKey& key) const {
    std::vector<NavMeshCarve> result;
    for (const auto& [id, carve] : carves) {
        const std::vector<TileKey> under = TilesUnder(carve);
        if (std::find(under.begin(), under.end(), key) != under.end()) result.push_back(carve);
    }
    return result;
}

void NavMeshWorld::MarkDirty(const NavMeshCarve& carve) {
    // Without a mesh there is no tile to rebuild, and the tile counts may be 0, which the clamps
    // in TilesUnder can't take.
    if (!navMesh) return;
    for (const TileKey& key : TilesUnder(carve))
        dirtyTiles.insert(key);
}

int NavMeshWorld::AddCarve(const NavMeshCarve& carve) {
    const int id = nextCarveId++;
    carves[id] = carve;
    MarkDirty(carve);
    return id;
}

void NavMeshWorld::MoveCarve(int id, const NavMeshCarve& carve) {
    auto it = carves.find(id);
    if (it == carves.end()) return;
    // The old place is marked before it is overwritten, so its hole gets filled; the new place is
    // marked after.
    MarkDirty(it->second);
    it->second = carve;
    MarkDirty(carve);
}

void NavMeshWorld::RemoveCarve(int id) {
    auto it = carves.find(id);
    if (it == carves.end()) return;
    // Marked while the box is still known; by the time the tiles are rebuilt it has left the map.
    MarkDirty(it->second);
    carves.erase(it);
}

void NavMeshWorld::RebuildDirtyTiles() {
    if (dirtyTiles.empty() || !navMesh) return;
    const std::vector<TileKey> keys(dirtyTiles.begin(), dirtyTiles.end());
    dirtyTiles.clear();
    BuildTiles(keys);
}

// Needs a crowd. Sharing its filter 0 lets queries and agents using that filter agree on what is
// walkable.
const dtQueryFilter& NavMeshWorld::Filter() const {
    return *crowd->getFilter(0);
}

std::optional<Vector3> NavMeshWorld::SamplePosition(const Vector3& position, float maxDistance) const {
    // Build and Clear set and drop the query and crowd together, so this check also covers the
    // crowd used by Filter().
    if (!query || maxDistance < 0) return std::nullopt;
    const float center[3] = {position.x, position.y, position.z};
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query->findNearestPoly(center, extents, &Filter(), &ref, nearest)) || !ref)
        return std::nullopt;
    const Vector3 point{nearest[0], nearest[1], nearest[2]};
    // The search covers a box, whose corners lie farther out than maxDistance: for 2, a point 1.5
    // away on each axis is found but is about 2.6 away.
    if (Vector3::Distance(point, position) > maxDistance) return std::nullopt;
    return point;
}

std::optional<float> NavMeshWorld::GroundHeight(const Vector3& position, int& hint) const {
    // Voxels round up, and on a slope a cell takes the height of its upper edge: the mesh lies at most a
    // cell's rise on the steepest walkable slope and a couple of cell heights above its source.
    const float rise = settings.cellSize * std::tan(settings.agentSlope * 3.14159265f / 180.0f);
    // With the defaults the surface may lie up to 0.4 + 2 * 0.2 = 0.8 below the position or 0.2
    // above it.
    return ground.HeightAt(position.x, position.z, position.y, rise + 2 * settings.cellHeight,
                           settings.cellHeight, hint);
}

} // namespace engine
