/*
 * Checks the geometry of the built-in shapes and of terrain meshes built from height samples.
 * FaceNormal derives a direction from the order of a triangle's indices, and the tests compare it
 * with the side that should be visible. This catches triangles wound the wrong way round, which
 * sizes and counts would not reveal. The remaining tests cover bounds, sharing, colours and input
 * too small to form a surface.
 */
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/TerrainMesh.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// i is the position of a triangle's first index, so it must be a multiple of 3. The result is not
// normalised, as only its sign matters: a = (0,0,0), b = (0,0,1), c = (1,0,0) gives (0,1,0),
// facing up. A triangle without area gives zero and fails the strict comparisons.
Vector3 FaceNormal(const Mesh& mesh, size_t i) {
    const Vector3 a = mesh.vertices[mesh.indices[i]].position;
    const Vector3 b = mesh.vertices[mesh.indices[i + 1]].position;
    const Vector3 c = mesh.vertices[mesh.indices[i + 2]].position;
    return Vector3::Cross(b - a, c - a);
}

Vector3 Centroid(const Mesh& mesh, size_t i) {
    Vector3 sum;
    for (size_t k = 0; k < 3; ++k)
        sum += mesh.vertices[mesh.indices[i + k]].position;
    return sum * (1.0f / 3);
}

} // namespace

TEST(PrimitiveMesh, ShapesHaveTheirSizesAndEveryTriangleFacesOutwards) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    // The sizes are full extents, so the cylinder and the capsule are 2 high and 1 across.
    const Case cases[] = {{PrimitiveType::Cube, {1, 1, 1}},
                          {PrimitiveType::Sphere, {1, 1, 1}},
                          {PrimitiveType::Cylinder, {1, 2, 1}},
                          {PrimitiveType::Capsule, {1, 2, 1}},
                          {PrimitiveType::Cone, {1, 1, 1}}};
    for (const Case& c : cases) {
        const Mesh mesh = PrimitiveMesh::Build(c.type);
        SCOPED_TRACE(mesh.name);
        EXPECT_TRUE(Vector3::Distance(mesh.bounds.Size(), c.size) < 1e-4f) << mesh.bounds.Size().x;
        // The outward check below relies on the shape being centred on the origin.
        EXPECT_TRUE(Vector3::Distance(mesh.bounds.center, Vector3::zero()) < 1e-4f);
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        ASSERT_GT(mesh.indices.size(), 0u);
        // Convex shapes around the origin: outwards means away from the centre.
        for (size_t i = 0; i < mesh.indices.size(); i += 3)
            ASSERT_GT(Vector3::Dot(FaceNormal(mesh, i), Centroid(mesh, i)), 0) << "triangle " << i / 3;
        for (const MeshVertex& v : mesh.vertices)
            ASSERT_NEAR(v.normal.Magnitude(), 1.0f, 1e-3f);
    }
}

TEST(PrimitiveMesh, PlaneFacesUpAndQuadFacesTheCameraAtMinusZ) {
    const Mesh plane = PrimitiveMesh::Build(PrimitiveType::Plane);
    // Flat shapes through the origin need a fixed axis here: their centroids lie in the plane
    // itself, so the product with the normal would be zero.
    EXPECT_TRUE(Vector3::Distance(plane.bounds.Size(), {10, 0, 10}) < 1e-4f);
    for (size_t i = 0; i < plane.indices.size(); i += 3)
        ASSERT_GT(FaceNormal(plane, i).y, 0);
    const Mesh quad = PrimitiveMesh::Build(PrimitiveType::Quad);
    EXPECT_EQ(quad.indices.size(), 6u);
    for (size_t i = 0; i < quad.indices.size(); i += 3)
        ASSERT_LT(FaceNormal(quad, i).z, 0);
}

TEST(PrimitiveMesh, SharedMeshesAreBuiltOnceAndCopiesGetTheirOwnSerial) {
    // Compares pointers, so it holds only if both calls return the very same mesh.
    EXPECT_EQ(PrimitiveMesh::Get(PrimitiveType::Cube), PrimitiveMesh::Get(PrimitiveType::Cube));
    const Mesh copy = *PrimitiveMesh::Get(PrimitiveType::Cube);
    // The copy has equal contents but can still be told apart from the original by its serial.
    EXPECT_NE(copy.Serial(), PrimitiveMesh::Get(PrimitiveType::Cube)->Serial());
    EXPECT_EQ(copy.indices, PrimitiveMesh::Get(PrimitiveType::Cube)->indices);
}

// Heights are stored row by row along x, so the vertex at (x, z) has index z * 5 + x. Samples are
// 10 apart on both axes.
TEST(TerrainMesh, FollowsTheHeightsFacesUpAndColoursSandGrassAndRock) {
    Heightfield field;
    field.samplesX = 5;
    field.samplesZ = 3;
    field.sizeX = 40;
    field.sizeZ = 20;
    // Beach along z = 0, meadow at z = 10, a cliff at the far edge of x = 4.
    field.heights = {0, 0, 0, 0, 0, 3, 3, 3, 3, 60, 3, 3, 3, 3, 60};
    const Mesh mesh = TerrainMesh::Build(field);
    ASSERT_EQ(mesh.vertices.size(), 15u);
    // 5 x 3 samples enclose 4 x 2 cells, each made of two triangles with six indices.
    EXPECT_EQ(mesh.indices.size(), 4u * 2 * 6);
    // Index 7 is x = 2, z = 1, which lies at (20, 10) with height 3.
    EXPECT_TRUE(Vector3::Distance(mesh.vertices[7].position, {20, 3, 10}) < 1e-4f);
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        ASSERT_GT(FaceNormal(mesh, i).y, 0);
    const TerrainPalette palette;
    // Vertex 1 lies on the beach at height 0 and vertex 11 on the flat meadow at height 3. Vertex
    // 9 stands at 60, only 10 units from a neighbour at 3, which makes it rock.
    EXPECT_EQ(mesh.vertices[1].color, palette.sand.ToColor32());
    EXPECT_EQ(mesh.vertices[11].color, palette.grass.ToColor32());
    EXPECT_EQ(mesh.vertices[9].color, palette.rock.ToColor32());
    // Halfway between the row at height 0 and the row at height 3 gives 1.5. The second point lies
    // outside the field and takes the height of the nearest edge.
    EXPECT_NEAR(field.HeightAt(20, 5), 1.5f, 1e-4f);
    EXPECT_NEAR(field.HeightAt(-5, 40), 3.0f, 1e-4f);
}

TEST(TerrainMesh, TooFewSamplesOrHeightsGiveAnEmptyMesh) {
    // A single sample along one axis encloses no cell.
    Heightfield field{1, 4, 10, 10, {0, 0, 0, 0}};
    EXPECT_TRUE(TerrainMesh::Build(field).vertices.empty());
    // A 3 x 3 grid needs nine heights, but only three are given.
    Heightfield shortOfHeights{3, 3, 10, 10, {0, 0, 0}};
    EXPECT_TRUE(TerrainMesh::Build(shortOfHeights).indices.empty());
}
