/*
 * Builds nav meshes straight from hand-made triangles and height grids, without a scene, and
 * probes them with SamplePosition. A probe gives a point only when the mesh lies within the given
 * distance, so hits and misses map where the mesh exists. The tests cover tiling, slope limits,
 * triangle winding and carving. Carves are changed first and applied by RebuildDirtyTiles before
 * the next probe.
 */
#include "engine/nav/NavMeshWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

NavMeshGeometry FlatGround(float size, float height = 0.0f) {
    // One sample more than the number of 1 m cells: size 100 gives 101 x 101 samples.
    const int n = static_cast<int>(size) + 1;
    NavMeshGeometry geometry;
    geometry.AddHeightGrid({0, 0, 0}, n, n, 1.0f, std::vector<float>(n * n, height));
    return geometry;
}

TEST(NavMeshWorldTest, BuildsTiledGroundAndSamplesNearestPoint) {
    NavMeshWorld world;
    ASSERT_TRUE(world.Build(FlatGround(100)));
    EXPECT_GT(world.TileCount(), 9);
    const auto onMesh = world.SamplePosition({50, 1.0f, 50}, 2.0f);
    ASSERT_TRUE(onMesh.has_value());
    EXPECT_NEAR(onMesh->x, 50, 0.01f);
    EXPECT_NEAR(onMesh->y, 0, 0.3f);
    // The first probe is 10 m above the mesh and the second 50 m past its edge, both beyond the 2
    // m reach.
    EXPECT_FALSE(world.SamplePosition({50, 10.0f, 50}, 2.0f).has_value());
    EXPECT_FALSE(world.SamplePosition({150, 0, 50}, 2.0f).has_value());
}

TEST(NavMeshWorldTest, SteepSlopesAreNotWalkable) {
    // The slope is atan(10 / 2), about 79 degrees. It is the only geometry, so nothing walkable
    // remains and Build itself must report failure.
    NavMeshGeometry geometry;
    // A wall-like ramp: 10 m up over 2 m.
    geometry.AddTriangle({0, 0, 0}, {0, 10, 2}, {10, 0, 0});
    geometry.AddTriangle({10, 0, 0}, {0, 10, 2}, {10, 10, 2});
    NavMeshWorld world;
    EXPECT_FALSE(world.Build(geometry));
    EXPECT_FALSE(world.Built());
}

TEST(NavMeshWorldTest, FlatGroundIsWalkableWhicheverWayItsTrianglesWind) {
    for (const bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise);
        NavMeshGeometry geometry;
        // Swapping the last two corners of a triangle flips its normal, so the two branches
        // describe the same square facing opposite ways.
        const Vector3 a{0, 0, 0}, b{40, 0, 0}, c{40, 0, 40}, d{0, 0, 40};
        if (clockwise) {
            geometry.AddTriangle(a, b, c);
            geometry.AddTriangle(a, c, d);
        } else {
            geometry.AddTriangle(a, c, b);
            geometry.AddTriangle(a, d, c);
        }
        NavMeshWorld world;
        ASSERT_TRUE(world.Build(geometry));
        EXPECT_TRUE(world.SamplePosition({20, 0.5f, 20}, 1.0f).has_value());
    }
}

TEST(NavMeshWorldTest, CarvedBoxRemovesMeshUntilRemoved) {
    NavMeshWorld world;
    ASSERT_TRUE(world.Build(FlatGround(60)));
    // The second vector holds half extents, so the box is 6 m wide; the returned handle is what
    // lifts the carve later.
    const int carve = world.AddCarve({{30, 1, 30}, {3, 1, 3}, Quaternion::Euler(0, 45, 0)});
    world.RebuildDirtyTiles();
    // The mesh lies up to one cell height above the ground; probe there.
    EXPECT_FALSE(world.SamplePosition({30, 0.2f, 30}, 1.0f).has_value());
    // Turned 45 degrees the corner reaches sqrt(18) ~ 4.24 along x, plus the agent radius.
    EXPECT_FALSE(world.SamplePosition({33.5f, 0.2f, 30}, 0.1f).has_value());
    // 6 m from the centre is past the corner and the radius, and the next probe is 10 m away, so
    // the hole must stay local.
    EXPECT_TRUE(world.SamplePosition({36.0f, 0.2f, 30}, 0.1f).has_value());
    EXPECT_TRUE(world.SamplePosition({30, 0.2f, 20}, 0.1f).has_value());
    world.RemoveCarve(carve);
    world.RebuildDirtyTiles();
    EXPECT_TRUE(world.SamplePosition({30, 0.2f, 30}, 0.1f).has_value());
}

} // namespace
} // namespace engine
