/*
 * Checks the island as data, without building any scene objects. The shipped layout is compared
 * with fresh generator output and passed through the parser, then its placements, camp and spawn
 * areas are measured against terrain computed from the same layout. Zones come from the terrain
 * description and heights from the height field built out of it, so a change to the terrain can
 * invalidate placements that were not edited. Creature and object kinds are matched with the
 * configuration tables.
 */
#include "content/world/IslandGenerator.h"
#include "content/world/IslandTerrain.h"
#include "tests/content/world/WorldTestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using castaway::IslandGenerator;
using castaway::IslandLayout;
using castaway::IslandTerrain;
using castaway::IslandZone;
using world_test::ShippedLayout;

namespace {

constexpr float kGiveUpX = 533, kGiveUpY = 32.2f, kGiveUpZ = 508;

// The field is built on first use and then shared by later callers, since a function-local static
// is initialised once. The returned reference stays valid for the rest of the tests.
const engine::HeightField& ShippedField() {
    static const engine::HeightField field = IslandTerrain(ShippedLayout().terrain).BuildHeightField();
    return field;
}

} // namespace

TEST(IslandLayout, ShippedFileIsExactlyWhatTheToolMakesFromItsSeed) {
    const std::string shipped = world_test::ReadSourceFile("content/world/island.json");
    // Stops here if the file could not be read, so that an empty text is not reported as a stale
    // layout.
    ASSERT_FALSE(shipped.empty());
    // Comparing inside EXPECT_TRUE keeps a failure down to the hint; EXPECT_EQ would print both
    // complete JSON texts. The match is byte for byte, so formatting changes in ToJson also
    // require a regenerated file.
    EXPECT_TRUE(shipped == IslandGenerator::Generate(IslandGenerator::kSeed).ToJson())
        << "content/world/island.json is stale: run tools/worldgen";
    EXPECT_EQ(ShippedLayout().generatorSeed, IslandGenerator::kSeed);
}

TEST(IslandLayout, AnotherSeedScattersDifferently) {
    const IslandLayout a = IslandGenerator::Generate(1);
    const IslandLayout b = IslandGenerator::Generate(2);
    ASSERT_FALSE(a.props.empty());
    EXPECT_NE(a.ToJson(), b.ToJson());
    // The same seed must give the same text on a second run, which rules out generator state
    // carried over from the calls before it.
    EXPECT_EQ(a.ToJson(), IslandGenerator::Generate(1).ToJson());
}

TEST(IslandLayout, TextRoundTripsThroughTheParser) {
    std::string error;
    // The round trip is compared as text, so a field that the parser drops or alters shows up if
    // ToJson writes it.
    const auto parsed = IslandLayout::Parse(ShippedLayout().ToJson(), error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->ToJson(), ShippedLayout().ToJson());
}

TEST(IslandLayout, BrokenTextIsRefusedWithAReason) {
    std::string good = ShippedLayout().ToJson();
    // Changes the first occurrence only. The searched text must exist exactly as ToJson writes it,
    // spacing included: otherwise find returns npos and replace throws.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The edited texts remain valid JSON and each breaks one rule: version, required key, vector
    // length, cell size or type. In the last, "kind":"D_Rock_S" would become
    // "kind":7,"x":"Rock_S", which gives kind a number while keeping the quotes balanced.
    for (const std::string& text :
         {std::string("not json"), std::string("[1, 2]"), replaced("\"version\": 1", "\"version\": 9"),
          replaced("\"props\"", "\"propz\""), replaced("\"pos\":[", "\"pos\":[1,"),
          replaced("\"cellSize\": 2.0", "\"cellSize\": 0.0"),
          replaced("\"kind\":\"D_", "\"kind\":7,\"x\":\"")}) {
        std::string error;
        EXPECT_FALSE(IslandLayout::Parse(text, error)) << text.substr(0, 80);
        EXPECT_FALSE(error.empty());
    }
}

TEST(IslandLayout, EveryWorldObjectKindIsPlacedInBelievableNumbers) {
    const std::set<std::string> kinds = world_test::TableKinds("MapAssetsGoConfigs");
    ASSERT_EQ(kinds.size(), 27u);
    std::map<std::string, int> counts;
    for (const auto& p : ShippedLayout().props)
        ++counts[p.kind];
    // Indexing the map adds a zero for a kind that was never placed, so an absent kind fails as 0
    // instead of being skipped. The loop after it checks the opposite direction, for placed kinds
    // unknown to the table.
    for (const std::string& kind : kinds)
        EXPECT_GE(counts[kind], 2) << kind;
    for (const auto& [kind, count] : counts)
        EXPECT_TRUE(kinds.count(kind)) << "not a world object: " << kind;
    EXPECT_GE(counts["D_Coconut_Tree"] + counts["D_Pine_Tree"] + counts["D_Birch_Tree"], 150);
    EXPECT_LE(ShippedLayout().props.size(), 900u); // objects stay affordable
}

TEST(IslandLayout, PlacementsStandOnDryLandInsideTheMap) {
    const IslandTerrain terrain(ShippedLayout().terrain);
    const float sea = static_cast<float>(ShippedLayout().terrain.seaLevel);
    for (const auto& p : ShippedLayout().props) {
        const std::string where =
            p.kind + " at " + std::to_string(p.position.x) + "," + std::to_string(p.position.z);
        EXPECT_TRUE(p.position.x > 0 && p.position.x < 600 && p.position.z > 0 && p.position.z < 600)
            << where;
        EXPECT_GT(p.position.y, sea) << where;
        // The stored height must follow the ground: one of 30.00 over ground at 30.05 fails,
        // because the gap exceeds 0.02.
        EXPECT_NEAR(p.position.y, ShippedField().SampleHeight(p.position.x, p.position.z), 0.02f) << where;
        const IslandZone zone = terrain.ZoneAt(p.position.x, p.position.z);
        EXPECT_TRUE(zone != IslandZone::Sea && zone != IslandZone::Lake && zone != IslandZone::Camp) << where;
    }
}

TEST(IslandLayout, KindsGrowWhereTheyBelong) {
    const IslandTerrain terrain(ShippedLayout().terrain);
    std::map<std::string, std::map<IslandZone, int>> zones;
    for (const auto& p : ShippedLayout().props)
        ++zones[p.kind][terrain.ZoneAt(p.position.x, p.position.z)];
    EXPECT_GE(zones["D_Coconut_Tree"][IslandZone::Beach], 55);
    for (const char* ore :
         {"D_IronOrg_S", "D_IronOrg_M", "D_IronOrg_B", "D_CopperOrg_B", "D_GoldOrg_S", "D_GoldOrg_B"}) {
        // The total covers all zones, so equality with hills plus peaks means that no ore lies
        // elsewhere. With 5 in hills, 3 in peaks and 1 in forest, 8 would not equal 9.
        int total = 0;
        for (const auto& [zone, count] : zones[ore])
            total += count;
        EXPECT_EQ(zones[ore][IslandZone::Hills] + zones[ore][IslandZone::Peaks], total) << ore;
    }
    EXPECT_EQ(zones["D_GoldOrg_B"][IslandZone::Peaks], 2);
    EXPECT_GE(zones["D_Honeycomb"][IslandZone::Forest], 10);
}

TEST(IslandLayout, CampSiteIsFlatGroundAroundTheGiveUpPoint) {
    const IslandTerrain terrain(ShippedLayout().terrain);
    EXPECT_EQ(terrain.ZoneAt(kGiveUpX, kGiveUpZ), IslandZone::Camp);
    EXPECT_FLOAT_EQ(ShippedField().SampleHeight(kGiveUpX, kGiveUpZ), kGiveUpY);
    // The portals and mount points of the camp stand within 46 m.
    for (float r = 0; r <= 44; r += 4)
        for (int step = 0; step < 16; ++step) {
            // The step is about pi/8, so 16 steps close the circle. Rings run from 0 to 44 in
            // steps of 4; step 4 on the outer ring samples roughly (533, 552).
            const float a = 0.3927f * step;
            const float x = kGiveUpX + r * std::cos(a), z = kGiveUpZ + r * std::sin(a);
            EXPECT_NEAR(ShippedField().SampleHeight(x, z), kGiveUpY, 0.05f) << x << "," << z;
        }
    const auto& camp = ShippedLayout().camp;
    EXPECT_TRUE(engine::Vector3::Exact(camp.spawn, {kGiveUpX, kGiveUpY, kGiveUpZ}));
    ASSERT_EQ(camp.croplands.size(), 6u);
    for (const engine::Vector3& spot : camp.croplands)
        EXPECT_LT(engine::Vector3::Distance(spot, camp.spawn), 40.0f);
    EXPECT_LT(engine::Vector3::Distance(camp.pen, camp.spawn), 35.0f);
}

TEST(IslandLayout, TheIslandHasItsLandscapes) {
    const IslandTerrain terrain(ShippedLayout().terrain);
    std::map<IslandZone, int> cells;
    // Samples the centres of 4 by 4 cells, 150 along each axis. A zone needs more than 60 of those
    // 22500 samples, or roughly 960 square units, to count as a landscape.
    for (int z = 2; z < 600; z += 4)
        for (int x = 2; x < 600; x += 4)
            ++cells[terrain.ZoneAt(x, z)];
    for (IslandZone zone : {IslandZone::Sea, IslandZone::Lake, IslandZone::Beach, IslandZone::Grassland,
                            IslandZone::Forest, IslandZone::Hills, IslandZone::Peaks, IslandZone::LakeShore})
        EXPECT_GT(cells[zone], 60) << castaway::IslandZoneName(zone);
    // Sea all round the border; hills rise well above the camp.
    for (int i = 0; i < 600; i += 25) {
        EXPECT_EQ(terrain.ZoneAt(i, 3), IslandZone::Sea);
        EXPECT_EQ(terrain.ZoneAt(597, i), IslandZone::Sea);
    }
    EXPECT_GT(ShippedField().MaxHeight(), 70.0f);
    EXPECT_LT(ShippedField().MaxHeight(), 97.0f); // below the flight ceiling
}

TEST(IslandLayout, EveryNonBossCreatureHasASpawnAreaOnItsHabitat) {
    const IslandTerrain terrain(ShippedLayout().terrain);
    std::set<std::string> spawned;
    for (const auto& area : ShippedLayout().spawnAreas) {
        // This has to stop the test, because the next line reads the first creature and an empty
        // list has none.
        ASSERT_FALSE(area.creatures.empty()) << area.name;
        EXPECT_EQ(area.name, "EnemyBorn_" + area.creatures.front().kind);
        EXPECT_GT(area.radius, 5.0f);
        // The whole circle must fit on the map, not just its centre: x 590 with radius 15 would
        // reach 605 and fail.
        EXPECT_TRUE(area.position.x - area.radius >= 0 && area.position.x + area.radius <= 600 &&
                    area.position.z - area.radius >= 0 && area.position.z + area.radius <= 600)
            << area.name;
        // The habitat is stored as text, so it must match the zone name exactly. Only the centre
        // is tested; the rim may cross into another zone.
        EXPECT_EQ(std::string(castaway::IslandZoneName(terrain.ZoneAt(area.position.x, area.position.z))),
                  area.habitat)
            << area.name;
        EXPECT_NEAR(area.position.y, ShippedField().SampleHeight(area.position.x, area.position.z), 0.02f);
        for (const auto& creature : area.creatures) {
            EXPECT_GE(creature.maxCount, 1);
            EXPECT_FALSE(world_test::BossKinds().count(creature.kind)) << creature.kind;
            spawned.insert(creature.kind);
        }
    }
    // Bosses are taken out of the creature table before comparing. Set equality then reports both
    // a creature without a spawn area and a spawned kind the table does not list, while repeats
    // across areas collapse into one entry.
    std::set<std::string> expected = world_test::TableKinds("MapAssetsZooConfigs");
    for (const std::string& boss : world_test::BossKinds())
        expected.erase(boss);
    EXPECT_EQ(spawned, expected);
}
