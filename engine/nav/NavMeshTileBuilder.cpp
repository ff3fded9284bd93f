/*
 * Turns the triangles near one tile into Detour tile data. Build voxelizes them with a border
 * around the tile, filters and erodes the walkable cells, cuts out the carving boxes, then traces
 * regions, contours and polygons and packs the result. The order matters, since each stage
 * consumes the one before it. Failures and tiles with nothing walkable both end in an empty
 * NavMeshTileData. Build changes no member, and its Recast objects are locals freed on each return
 * path.
 */
#include "engine/nav/NavMeshTileBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace engine {
namespace {

constexpr unsigned short kWalkableFlag = 1;
// Detour accepts at most 6 vertices per polygon when it creates tile data.
constexpr int kMaxVertsPerPoly = 6;

// Recast objects come from its own allocator, so each type must go back through its matching free
// function instead of delete.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T> using RecastPtr = std::unique_ptr<T, RecastFree>;

// Twice the signed area of the triangle o, a, b: positive for a counter-clockwise turn, zero when
// the points are in line or coincide. For (0,0), (1,0), (0,1) it is 1.
float Cross2(const std::array<float, 2>& o, const std::array<float, 2>& a, const std::array<float, 2>& b) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// Convex outline of the box seen from above, as Recast polygon vertices (x, y, z triplets),
// counter-clockwise in the xz plane as Recast expects.
std::vector<float> Footprint(const NavMeshCarve& carve, float& minY, float& maxY) {
    std::vector<std::array<float, 2>> points;
    minY = carve.center.y;
    maxY = carve.center.y;
    // The bits of i pick the signs of the corner: i = 5 is +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        const Vector3 local{(i & 1 ? 1.0f : -1.0f) * carve.halfExtents.x,
                            (i & 2 ? 1.0f : -1.0f) * carve.halfExtents.y,
                            (i & 4 ? 1.0f : -1.0f) * carve.halfExtents.z};
        const Vector3 world = carve.center + carve.rotation * local;
        points.push_back({world.x, world.z});
        minY = std::min(minY, world.y);
        maxY = std::max(maxY, world.y);
    }
    // The hull walk below needs the points ordered by x, then z. An upright box gives each outline
    // point twice; the <= 0 tests drop such duplicates along with points in line.
    std::sort(points.begin(), points.end());
    std::vector<std::array<float, 2>> hull(points.size() * 2);
    size_t k = 0;
    for (const auto& p : points) {
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // Walks back for the other side of the outline. It starts one before the last point, which is
    // already on the hull, and `lower` keeps it from popping the finished first side.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross2(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The walk ends on the point it began with, so the repeated one is cut off.
    hull.resize(k > 0 ? k - 1 : 0);
    std::vector<float> verts;
    for (const auto& p : hull)
        verts.insert(verts.end(), {p[0], 0.0f, p[1]});
    return verts;
}

} // namespace

NavMeshTileBuilder::NavMeshTileBuilder(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                       const float* origin)
    : geometry(geometry), settings(settings), origin{origin[0], origin[1], origin[2]} {}

float NavMeshTileBuilder::TileWorldSize() const {
    return settings.tileSize * settings.cellSize;
}

NavMeshTileData NavMeshTileBuilder::Build(int tileX, int tileZ, const std::vector<int>& tileTriangles,
                                          const std::vector<NavMeshCarve>& carves) const {
    if (tileTriangles.empty()) return {};
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentSlope;
    // Recast wants these in cells. Height and radius round up and climb rounds down, so rounding
    // never loosens a limit: with the defaults, 2.0 / 0.2 = 10, 0.75 / 0.2 gives 3 and 0.5 / 0.4
    // gives 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.tileSize = settings.tileSize;
    // Erosion and filtering at the tile's edge need to see the ground beyond it. A radius of 2
    // cells gives a border of 5 and a grid 64 + 2 * 5 = 74 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    const float tileWorld = TileWorldSize();
    const float border = cfg.borderSize * cfg.cs;
    // With the defaults a tile is 25.6 wide and the border 2.0, so tile 1 spans origin + 23.6 to
    // origin + 53.2. The vertical range comes from the whole geometry, which gives neighbouring
    // tiles the same height steps.
    cfg.bmin[0] = origin[0] + tileX * tileWorld - border;
    cfg.bmin[1] = geometry.Min().y - 1.0f;
    cfg.bmin[2] = origin[2] + tileZ * tileWorld - border;
    cfg.bmax[0] = origin[0] + (tileX + 1) * tileWorld + border;
    cfg.bmax[1] = geometry.Max().y + settings.agentHeight + 1.0f;
    cfg.bmax[2] = origin[2] + (tileZ + 1) * tileWorld + border;

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {};

    const std::vector<float>& verts = geometry.Vertices();
    const std::vector<int>& allTris = geometry.Triangles();
    std::vector<int> tris;
    tris.reserve(tileTriangles.size() * 3);
    for (int t : tileTriangles) {
        const int a = allTris[t * 3], b = allTris[t * 3 + 1], c = allTris[t * 3 + 2];
        // Recast finds walkable ground by the winding: turn every face to look up.
        const float e0x = verts[b * 3] - verts[a * 3], e0z = verts[b * 3 + 2] - verts[a * 3 + 2];
        const float e1x = verts[c * 3] - verts[a * 3], e1z = verts[c * 3 + 2] - verts[a * 3 + 2];
        // This is the y part of the face normal; when negative, swapping b and c flips it. For a =
        // (0,0,0), b = (1,0,0), c = (0,0,1) it is -1, so the face becomes a, c, b.
        if (e0z * e1x - e0x * e1z < 0)
            tris.insert(tris.end(), {a, c, b});
        else
            tris.insert(tris.end(), {a, b, c});
    }
    const int triCount = static_cast<int>(tileTriangles.size());
    const int vertCount = static_cast<int>(verts.size() / 3);
    // Recast marks just the walkable triangles, so the rest must start at 0. Steep faces are still
    // rasterized and act as obstacles.
    std::vector<unsigned char> areas(triCount, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), vertCount, tris.data(), triCount,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), vertCount, tris.data(), areas.data(), triCount, *solid,
                              cfg.walkableClimb))
        return {};
    // The ledge filter has to follow this one, which could otherwise make spans walkable again
    // that the ledge filter had rejected.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return {};
    solid.reset();
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
    // Carving comes after the erosion, so the outline is grown by the agent radius here; carved
    // earlier, the hole would be widened by the erosion as well.
    for (const NavMeshCarve& carve : carves) {
        float minY = 0, maxY = 0;
        const std::vector<float> outline = Footprint(carve, minY, maxY);
        // Fewer than three points means a box with no area seen from above.
        if (outline.size() < 9) continue;
        std::vector<float> grown(outline.size() * 4 + 12);
        const int n = rcOffsetPoly(outline.data(), static_cast<int>(outline.size() / 3), settings.agentRadius,
                                   grown.data(), static_cast<int>(grown.size() / 3));
        if (n < 3) continue;
        // Floors up to one climb below the box are removed too, while floors above its top stay
        // walkable.
        rcMarkConvexPolyArea(&ctx, grown.data(), n, minY - settings.agentClimb, maxY, RC_NULL_AREA, *chf);
    }
    // Layer regions need no distance field, so none is built beforehand. Regions under 64 cells
    // that stand alone are dropped.
    if (!rcBuildLayerRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea)) return {};

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return {};
    if (contours->nconts == 0) return {};
    RecastPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh)) return {};
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return {};
    if (mesh->npolys == 0) return {};
    // Detour's default filter rejects polygons whose flags are 0, so without this step queries
    // would find nothing.
    for (int i = 0; i < mesh->npolys; ++i)
        mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Unlike the values in cfg, these three are in world units.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    params.tileX = tileX;
    // Detour calls the second axis of its tile grid y; here it runs along world z.
    params.tileY = tileZ;
    params.tileLayer = 0;
    // The mesh's bounds no longer include the border, unlike those in cfg, and its vertices are
    // relative to them.
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    NavMeshTileData tile;
    // The bytes come from Detour's allocator: the receiver must pass them to a mesh that takes
    // ownership or release them with dtFree.
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size)) return {};
    return tile;
}

} // namespace engine
