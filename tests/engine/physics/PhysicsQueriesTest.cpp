/*
 * Checks the static Physics queries (rays, lines, sphere casts and overlaps) against a fixed row
 * of boxes along +z, and then layer and tag lookup. The fixture's boxes are centred on the axis,
 * so a ray from the origin meets their near faces at 4.5, 9.5, 14.5 and 19.5, and most expected
 * distances follow from these. Each query narrows the row by layer mask, trigger setting and
 * range. Later tests add other shapes, or change and move the enemy box, to see that queries pick
 * up the new state.
 */
#include "engine/physics/Physics.h"

#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Tags.h"
#include "engine/physics/TerrainCollider.h"

namespace engine::testing {
namespace {

class PhysicsQueriesTest : public PhysicsTestScene {
protected:
    void SetUp() override {
        PhysicsTestScene::SetUp();
        // Along +z from the origin: a trigger at 5, an enemy at 10, a wall at 20 on Building.
        Box("area", {0, 0, 5}, {4, 4, 1}, "Default", true);
        Box("enemy", {0, 0, 10}, {1, 2, 1}, "Enemy");
        Box("wall", {0, 0, 20}, {10, 10, 1}, "Building");
        Box("hidden", {0, 0, 15}, {2, 2, 1}, "Ignore Raycast");
    }
};

TEST_F(PhysicsQueriesTest, RaycastHonoursMasksTriggersAndDistance) {
    const std::uint32_t all = LayerMask::kAll;
    struct Case {
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        float maxDistance;
        const char* expected;
        float distance;
    } cases[] = {
        {Physics::kDefault, QueryTriggerInteraction::UseGlobal, Physics::kInfinity, "area", 4.5f},
        {Physics::kDefault, QueryTriggerInteraction::Ignore, Physics::kInfinity, "enemy", 9.5f},
        {LayerMask::GetMask({"Building"}), QueryTriggerInteraction::Collide, 100, "wall", 19.5f},
        {LayerMask::GetMask({"Ignore Raycast"}), QueryTriggerInteraction::Collide, 100, "hidden", 14.5f},
        {~LayerMask::GetMask({"Enemy", "Default"}), QueryTriggerInteraction::UseGlobal, 100, "hidden", 14.5f},
        {LayerMask::GetMask({"Building"}), QueryTriggerInteraction::UseGlobal, 19.0f, "<none>", 0},
        {all & ~LayerMask::GetMask({"Default"}), QueryTriggerInteraction::UseGlobal, 100, "enemy", 9.5f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(found ? NameOf(hit.collider) : "<none>", c.expected) << "mask " << c.mask;
        // After a miss there is no hit data to compare.
        if (!found) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The ray starts at z = 0 and runs along +z, so the hit point's z equals the distance. The
        // normal points back towards the origin.
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
        EXPECT_EQ(hit.gameObject(), hit.collider->GetGameObject());
    }
}

TEST_F(PhysicsQueriesTest, GlobalSwitchTurnsTriggersOffForDefaultQueries) {
    Physics::queriesHitTriggers = false;
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit.collider), "enemy");
    // An explicit Collide overrides the global switch, which applies to UseGlobal queries.
    EXPECT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::kAll, QueryTriggerInteraction::Collide));
    EXPECT_EQ(NameOf(hit.collider), "area");
    // The switch is static and shared with other tests, so it is put back. The EXPECT checks above
    // do not end the test when they fail, so this line is still reached.
    Physics::queriesHitTriggers = true;
}

TEST_F(PhysicsQueriesTest, RaycastAllComesNearestFirst) {
    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, LayerMask::kAll);
    std::vector<std::string> names;
    for (const RaycastHit& h : hits)
        names.push_back(NameOf(h.collider));
    // The fixture creates the wall before the hidden box, so this order can only come from sorting
    // by distance. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(names, (std::vector<std::string>{"area", "enemy", "hidden", "wall"}));
    for (size_t i = 1; i < hits.size(); ++i)
        EXPECT_LT(hits[i - 1].distance, hits[i].distance);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, LayerMask::GetMask({"Enemy"})).size(), 1u);
}

TEST_F(PhysicsQueriesTest, LinecastStopsAtTheEndPoint) {
    RaycastHit hit;
    // The enemy's near face is at 9.5: a line ending at 9 stops short of it and one ending at 11
    // crosses it. Ignoring triggers keeps the area box at 4.5 from answering first.
    EXPECT_FALSE(
        Physics::Linecast({0, 0, 0}, {0, 0, 9}, hit, Physics::kDefault, QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(
        Physics::Linecast({0, 0, 0}, {0, 0, 11}, hit, Physics::kDefault, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(NameOf(hit.collider), "enemy");
    // Starting inside a collider does not report it.
    EXPECT_TRUE(Physics::Linecast({0, 0, 10}, {0, 0, 30}, hit, LayerMask::GetMask({"Enemy", "Building"})));
    EXPECT_EQ(NameOf(hit.collider), "wall");
}

TEST_F(PhysicsQueriesTest, SphereCastHitsWhatARayMisses) {
    RaycastHit hit;
    // The enemy box spans x in [-0.5, 0.5]; a ray at x = 1 passes it, a sphere of radius 0.6 does not.
    const std::uint32_t enemy = LayerMask::GetMask({"Enemy"});
    EXPECT_FALSE(Physics::Raycast({1, 0, 0}, {0, 0, 1}, hit, 100, enemy));
    // The sphere's centre passes 0.5 from the box's edge, so a radius of 0.6 touches it and 0.4
    // does not. Contact comes when the centre is sqrt(0.36 - 0.25), about 0.33, before the face,
    // at a distance near 9.17.
    ASSERT_TRUE(Physics::SphereCast({1, 0, 0}, 0.6f, {0, 0, 1}, hit, 100, enemy));
    EXPECT_EQ(NameOf(hit.collider), "enemy");
    EXPECT_NEAR(hit.point.x, 0.5f, 0.05f);
    EXPECT_GT(hit.distance, 8.5f);
    EXPECT_LT(hit.distance, 9.6f);
    EXPECT_FALSE(Physics::SphereCast({1, 0, 0}, 0.4f, {0, 0, 1}, hit, 100, enemy));
}

TEST_F(PhysicsQueriesTest, OverlapsComeInCreationOrderAndFilter) {
    Ball("late", {0, 0, 11}, 0.5f, "Enemy");
    const auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> result;
        for (Collider* c : found)
            result.push_back(NameOf(c));
        return result;
    };
    // The sphere spans z from 4 to 12, which leaves out the hidden box and the wall. The enemy is
    // nearer to its centre than the area is, yet area comes first because it was created first.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 8}, 4.0f)),
              (std::vector<std::string>{"area", "enemy", "late"}));
    EXPECT_EQ(
        names(Physics::OverlapSphere({0, 0, 8}, 4.0f, LayerMask::kAll, QueryTriggerInteraction::Ignore)),
        (std::vector<std::string>{"enemy", "late"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 8}, 4.0f, LayerMask::GetMask({"Building"}))),
              std::vector<std::string>{});
    // This sphere spans z from 10.6 to 11.2, past the enemy's back face at 10.5, so the ball is
    // what it finds.
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 10.9f}, 0.3f));
    EXPECT_FALSE(Physics::CheckSphere({0, 3, 10}, 0.3f));
}

TEST_F(PhysicsQueriesTest, OverlapBoxTurnsWithItsOrientation) {
    // A long thin box along x beside the enemy reaches it; turned 90 degrees about y it runs along z
    // and misses.
    const Vector3 center{2.5f, 0, 10};
    // These are half extents: the box covers x from 0.1 to 4.9 and overlaps the enemy, which ends
    // at 0.5. Turned, it covers 2.3 to 2.7.
    const Vector3 half{2.4f, 0.2f, 0.2f};
    const std::uint32_t enemy = LayerMask::GetMask({"Enemy"});
    EXPECT_EQ(Physics::OverlapBox(center, half, Quaternion::identity(), enemy).size(), 1u);
    EXPECT_TRUE(Physics::OverlapBox(center, half, Quaternion::Euler(0, 90, 0), enemy).empty());
}

TEST_F(PhysicsQueriesTest, CapsuleMeshAndTerrainAnswerRays) {
    auto* capsule = Object("capsule", {5, 0, 0})->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3.0f);
    auto* mesh = Object("ramp", {10, 0, 0})->AddComponent<MeshCollider>();
    // The quad rises along z as y = z + 1, so a ray down at its middle hits at y = 1. The winding
    // 0, 3, 2 gives the cross product (0, 4, -4), a normal facing up and towards -z.
    mesh->SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 2, 1}, {-1, 2, 1}}, {0, 3, 2, 0, 2, 1});
    HeightField field;
    field.columns = field.rows = 11;
    field.heights.assign(121, 0.0f);
    // Samples are indexed row * columns + column, so this is the middle of the 11 by 11 grid. With
    // the terrain's origin at (20, -1, -5), the peak stands at world y = -1 + 3 = 2.
    field.heights[5 * 11 + 5] = 3.0f;
    auto* terrain = Object("terrain", {20, -1, -5}, "Terrain")->AddComponent<TerrainCollider>();
    terrain->SetHeightField(field);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 1.3f, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(NameOf(hit.collider), "capsule");
    // Inside the upper cap (centre at y = 1): 0.4 in front of the axis.
    EXPECT_NEAR(hit.distance, 4.6f, 0.01f);
    // The capsule's top is at 1.5, half its height of 3, so this ray passes above it.
    EXPECT_FALSE(Physics::Raycast({5, 1.6f, -5}, {0, 0, 1}, hit, 10));
    ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(NameOf(hit.collider), "ramp");
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    EXPECT_GT(hit.normal.y, 0.5f);
    EXPECT_LT(hit.normal.z, -0.3f);
    // The terrain: flat at y = -1 with a 3 m peak at its centre (25, 0).
    ASSERT_TRUE(Physics::Raycast({22, 10, -3}, {0, -1, 0}, hit, 50, LayerMask::GetMask({"Terrain"})));
    EXPECT_NEAR(hit.point.y, -1.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({25, 10, 0}, {0, -1, 0}, hit, 50, LayerMask::GetMask({"Terrain"})));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    // The collider takes world positions and the field takes grid positions: x = 25.5 is column
    // 5.5 and z = 0 is row 5. The field's result is then lowered by the terrain's y of -1.
    EXPECT_NEAR(terrain->SampleHeight({25.5f, 0, 0}), terrain->Field().SampleHeight(5.5f, 5) - 1.0f, 1e-5f);
    // Between samples, the surface that rays hit must agree with the height that SampleHeight
    // reports.
    ASSERT_TRUE(Physics::Raycast({25.5f, 10, 0.2f}, {0, -1, 0}, hit, 50, LayerMask::GetMask({"Terrain"})));
    EXPECT_NEAR(hit.point.y, terrain->SampleHeight({25.5f, 0, 0.2f}), 1e-3f);
}

TEST_F(PhysicsQueriesTest, SizesChangeAtRunTimeAndDisabledCollidersVanish) {
    auto* enemy = GameObject::Find("enemy")->GetComponent<BoxCollider>();
    const std::uint32_t mask = LayerMask::GetMask({"Enemy"});
    EXPECT_FALSE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, 100, mask));
    // The box now covers x from -2.5 to 2.5, so the ray at x = 2 hits. Moving the centre to -3
    // shifts that to -5.5 to -0.5, where x = 2 misses and x = -3 hits. No sync or frame comes
    // between a change and its query.
    enemy->SetSize({5, 2, 1});
    EXPECT_TRUE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, 100, mask));
    enemy->SetCenter({-3, 0, 0});
    EXPECT_FALSE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, 100, mask));
    EXPECT_TRUE(Physics::Raycast({-3, 0, 0}, {0, 0, 1}, 100, mask));
    enemy->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({-3, 0, 0}, {0, 0, 1}, 100, mask));
    // Enabled again first, so that the next miss is due to the inactive object alone.
    enemy->SetEnabled(true);
    enemy->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({-3, 0, 0}, {0, 0, 1}, 100, mask));
}

TEST_F(PhysicsQueriesTest, MovedObjectsAreSeenAfterSync) {
    GameObject* enemy = GameObject::Find("enemy");
    enemy->GetTransform()->SetPosition({0, 0, 30});
    // A moved transform reaches the queries through an explicit sync here and through a full frame
    // below. The rays start at z = 25, beyond the wall, and the enemy's face is half a unit before
    // its centre.
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 25}, {0, 0, 1}, hit, 100, LayerMask::GetMask({"Enemy"})));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    enemy->GetTransform()->SetPosition({0, 0, 40});
    Engine::Frame();
    ASSERT_TRUE(Physics::Raycast({0, 0, 25}, {0, 0, 1}, hit, 100, LayerMask::GetMask({"Enemy"})));
    EXPECT_NEAR(hit.distance, 14.5f, 1e-3f);
}

TEST(LayerMaskTest, NamedLayersAndTheBuildingViewMask) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(LayerMask::NameToLayer("notTerrain")), "notTerrain");
    for (const char* name : {"Terrain", "Player", "Enemy", "Mount", "BossWeapon", "Building", "Collider",
                             "Socket", "Stairs", "Mob", "Weapon", "Water", "UI"})
        EXPECT_GE(LayerMask::NameToLayer(name), 0) << name;
    // -2 has every bit set but the lowest, so the shift leaves exactly the layers numbered above
    // Player. If Player were layer 3, bits 4 to 31 would be set.
    const std::uint32_t abovePlayer = static_cast<std::uint32_t>(-2) << LayerMask::NameToLayer("Player");
    for (const char* name : {"Socket", "Stairs", "Terrain"})
        EXPECT_NE(abovePlayer & LayerMask::GetMask({name}), 0u) << name;
    for (const char* name : {"Player", "Default"})
        EXPECT_EQ(abovePlayer & LayerMask::GetMask({name}), 0u) << name;
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "BossWeapon"}), (1u << 9) | (1u << 11));
    // An unknown name adds no bit, although NameToLayer gives -1 for it.
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Nope"}), 1u << 9);
    for (const char* tag :
         {"Player", "Enemy", "Mount", "Prop", "Untagged", "Bed", "WaterDevice", "WorkBench", "Furnace",
          "CampingFrame", "Storage", "Warehouse", "Cropland", "B_Rail_Upgrade", "House", "B_Rail"})
        EXPECT_TRUE(Tags::IsDefined(tag)) << tag;
    EXPECT_FALSE(Tags::IsDefined("Bedd"));
}

} // namespace
} // namespace engine::testing
