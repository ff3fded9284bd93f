/*
 * Checks how a height field is cut into terrain tiles, each with a series of ever coarser meshes,
 * and how a view picks among them. Neighbouring tiles can be drawn at different levels whose edges
 * may not meet, so a tile hangs a vertical skirt from its border to hide the gap. The first tests
 * examine this geometry, with helpers that read the height profile along an edge; the later ones
 * examine the choice by distance and the draw list made for a camera.
 */
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/SceneDrawList.h"
#include "engine/render/TerrainMesh.h"
#include "engine/render/TerrainRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace engine;

namespace {

// Rolling hills with a steep ridge, `samples` a side, `spacing` metres apart.
Heightfield Hills(int samplesX, int samplesZ, float spacing) {
    // Size is counted in gaps, not samples: 45 samples 2 m apart span 88 m. Heights are stored row
    // by row with x running fastest.
    Heightfield field{samplesX, samplesZ, (samplesX - 1) * spacing, (samplesZ - 1) * spacing, {}};
    // Columns 3, 10, 17 and so on stand 12 m higher, so a level that skips samples can differ
    // strongly from the finest one.
    for (int z = 0; z < samplesZ; ++z)
        for (int x = 0; x < samplesX; ++x)
            field.heights.push_back(8 * std::sin(x * 0.7f) * std::cos(z * 0.45f) +
                                    (x % 7 == 3 ? 12.0f : 0.0f));
    return field;
}

// Not normalised: the length is twice the triangle's area. The argument first is an offset into
// indices and must be the start of a triangle.
Vector3 FaceNormal(const Mesh& mesh, size_t first) {
    const Vector3 a = mesh.vertices[mesh.indices[first]].position;
    const Vector3 b = mesh.vertices[mesh.indices[first + 1]].position;
    const Vector3 c = mesh.vertices[mesh.indices[first + 2]].position;
    return Vector3::Cross(b - a, c - a);
}

// Heights along one edge of a level as drawn: the top surface and the skirt's lower rim, by position
// along the edge.
struct Edge {
    std::map<float, float> top, rim;

    // Interpolates linearly between the two nearest points: with heights 4 at 0 and 12 at 8,
    // position 2 gives 6. The line must not be empty and along must not lie past its last point,
    // where lower_bound would return end; before the first point the first height is returned.
    static float At(const std::map<float, float>& line, float along) {
        auto after = line.lower_bound(along);
        if (after->first == along || after == line.begin()) return after->second;
        auto before = std::prev(after);
        return before->second +
               (after->second - before->second) * (along - before->first) / (after->first - before->first);
    }
};

// The level's vertices on the line x = at (alongX false) or z = at (alongX true).
Edge EdgeOf(const Mesh& level, bool alongX, float at) {
    // Ground and skirt vertices share a position along the edge, so they collect under one key;
    // the highest becomes the top and the lowest the rim. With a single vertex there, both are
    // equal.
    std::map<float, std::vector<float>> heights;
    for (const MeshVertex& v : level.vertices)
        if (std::abs((alongX ? v.position.z : v.position.x) - at) < 1e-3f)
            heights[alongX ? v.position.x : v.position.z].push_back(v.position.y);
    Edge edge;
    for (auto& [along, ys] : heights) {
        edge.top[along] = *std::max_element(ys.begin(), ys.end());
        edge.rim[along] = *std::min_element(ys.begin(), ys.end());
    }
    return edge;
}

} // namespace

TEST(TerrainTiles, CoverTheFieldOnItsSamplesWithFewerTrianglesAtEachLevelAndSkirtsFacingOut) {
    const Heightfield field = Hills(45, 33, 2.0f); // 44 x 32 quads: tiles of 20, 20 and 4 by 20 and 12
    const std::vector<TerrainTile> tiles = TerrainMesh::BuildTiles(field);
    ASSERT_EQ(tiles.size(), 6u);
    size_t finestTop = 0;
    for (const TerrainTile& tile : tiles) {
        ASSERT_EQ(tile.levels.size(), 4u);
        size_t previous = SIZE_MAX;
        for (const Mesh& level : tile.levels) {
            EXPECT_LT(level.indices.size(), previous);
            previous = level.indices.size();
            const Vector3 middle = level.bounds.center;
            for (size_t i = 0; i < level.indices.size(); i += 3) {
                const Vector3 n = FaceNormal(level, i);
                // Skirts are vertical, so their normal has no y part; a clear y part marks a
                // ground triangle.
                if (std::abs(n.y) > 1e-4f) {
                    EXPECT_GT(n.y, 0) << "the ground faces up";
                    if (&level == &tile.levels.front()) ++finestTop;
                    continue;
                }
                // The vector from the middle to a corner of the triangle points outward; with y
                // left out, a positive dot product means the wall faces away from the tile.
                const Vector3 a = level.vertices[level.indices[i]].position;
                EXPECT_GT(Vector3::Dot(n, Vector3{a.x - middle.x, 0, a.z - middle.z}), 0)
                    << "skirts face out";
            }
            for (const MeshVertex& v : level.vertices) {
                const float gx = v.position.x / 2.0f, gz = v.position.z / 2.0f;
                ASSERT_NEAR(gx, std::round(gx), 1e-4f);
                ASSERT_NEAR(gz, std::round(gz), 1e-4f);
                const float ground =
                    field.At(static_cast<int>(std::round(gx)), static_cast<int>(std::round(gz)));
                EXPECT_TRUE(std::abs(v.position.y - ground) < 1e-4f || v.position.y < ground)
                    << "on the sample or on the skirt below it";
            }
            // Holding both extreme corners means holding the whole box, so the tile can be tested
            // against a view before its level is known.
            EXPECT_TRUE(tile.bounds.Contains(level.bounds.Min()) && tile.bounds.Contains(level.bounds.Max()));
        }
    }
    EXPECT_EQ(finestTop, TerrainMesh::Build(field).indices.size() / 3)
        << "every quad once at the finest level";
    EXPECT_TRUE(TerrainMesh::BuildTiles(Heightfield{1, 4, 10, 10, {0, 0, 0, 0}}).empty());
}

TEST(TerrainTiles, NeighboursAtAnyTwoLevelsLeaveNoGapUnderTheHigherSkirt) {
    const Heightfield field = Hills(61, 41, 2.0f);
    const std::vector<TerrainTile> tiles = TerrainMesh::BuildTiles(field);
    const int columns = 3;
    ASSERT_EQ(tiles.size(), 6u);
    struct Pair {
        int a, b;
        bool alongX;
        float at;
    };
    // 60 x 40 quads give tiles 40 m wide in three columns and two rows, numbered row by row: tiles
    // 0 and 1 meet at x = 40, tiles 0 and 3 at z = 40.
    const std::vector<Pair> pairs{{0, 1, false, 40},
                                  {1, 2, false, 80},
                                  {0, columns, true, 40},
                                  {1, columns + 1, true, 40},
                                  {4, 5, false, 80}};
    for (const Pair& pair : pairs)
        for (const Mesh& la : tiles[pair.a].levels)
            for (const Mesh& lb : tiles[pair.b].levels) {
                const Edge ea = EdgeOf(la, pair.alongX, pair.at), eb = EdgeOf(lb, pair.alongX, pair.at);
                ASSERT_GE(ea.top.size(), 2u);
                ASSERT_GE(eb.top.size(), 2u);
                // Steps through the samples 2 m apart over the first tile's edge, which the second
                // must cover as well; a coarse level is interpolated between its own points.
                for (float along = ea.top.begin()->first; along <= ea.top.rbegin()->first; along += 2.0f) {
                    const float ha = Edge::At(ea.top, along), hb = Edge::At(eb.top, along);
                    // Where a stands at 10 and b at 7, the gap is closed if the skirt of a reaches
                    // 7 or lower.
                    const float rim = ha > hb ? Edge::At(ea.rim, along) : Edge::At(eb.rim, along);
                    EXPECT_LE(rim, std::min(ha, hb))
                        << "tiles " << pair.a << "/" << pair.b << " at " << along;
                }
            }
}

TEST(TerrainTiles, TheNearestLevelUpCloseAndCoarserOnesFurtherAway) {
    const std::vector<TerrainTile> tiles = TerrainMesh::BuildTiles(Hills(41, 41, 2.0f));
    const TerrainTile& tile = tiles.front();
    EXPECT_EQ(&tile.LevelFor(0), &tile.levels.front());
    EXPECT_EQ(&tile.LevelFor(tile.size), &tile.levels.front());
    EXPECT_EQ(&tile.LevelFor(100 * tile.size), &tile.levels.back());
    const Mesh* previous = &tile.LevelFor(0);
    for (float distance = 0; distance < 20 * tile.size; distance += 5) {
        const Mesh* level = &tile.LevelFor(distance);
        EXPECT_LE(level->indices.size(), previous->indices.size());
        previous = level;
    }
}

TEST(TerrainTiles, AViewDrawsTheTilesItSeesFineNearTheEyeAndCoarseFarAway) {
    Engine::Reset();
    Screen::width = 1600;
    Screen::height = 900;
    GameObject* eye = GameObject::Create("Camera");
    eye->GetTransform()->SetPosition({300, 40, 20});
    eye->GetTransform()->SetEulerAngles({25, 0, 0});
    auto* camera = eye->AddComponent<Camera>();
    const Heightfield field = Hills(301, 301, 2.0f);
    auto* terrain = GameObject::Create("Terrain")->AddComponent<TerrainRenderer>();
    terrain->tiles = TerrainMesh::BuildTiles(field);
    ASSERT_EQ(terrain->tiles.size(), 225u);

    SceneDrawList list;
    list.Build(SceneDrawList::ViewOf(*camera));
    EXPECT_EQ(list.Considered(), 225);
    EXPECT_GT(list.Visible(), 20);
    EXPECT_LT(list.Visible(), 225);
    // Batches point at the meshes inside terrain->tiles, so the addresses compared below are valid
    // while that vector is unchanged.
    std::set<const Mesh*> drawn;
    for (const DrawBatch& batch : list.Batches())
        drawn.insert(batch.mesh);
    const auto drawnAtAll = [&](const TerrainTile& tile) {
        return std::any_of(tile.levels.begin(), tile.levels.end(),
                           [&](const Mesh& level) { return drawn.contains(&level); });
    };
    // Tiles are 15 a row along x.
    EXPECT_TRUE(drawn.contains(&terrain->tiles[7].levels.front())) << "the tile under the eye, finest";
    // Row 14, column 7: straight ahead of the eye, which stands at x = 300 in the column from 280
    // to 320.
    EXPECT_TRUE(drawn.contains(&terrain->tiles[14 * 15 + 7].levels.back())) << "the far edge, coarsest";
    EXPECT_FALSE(drawnAtAll(terrain->tiles[0])) << "beside the eye, out of view";
    EXPECT_FALSE(drawnAtAll(terrain->tiles[14])) << "beside the eye, out of view";
    EXPECT_LT(list.Triangles(), static_cast<int>(TerrainMesh::Build(field).indices.size() / 3) / 5);

    terrain->GetGameObject()->SetActive(false);
    list.Build(SceneDrawList::ViewOf(*camera));
    EXPECT_EQ(list.Considered(), 0);
    Engine::Reset();
}
