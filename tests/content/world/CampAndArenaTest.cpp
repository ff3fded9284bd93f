/*
 * Builds the camp's pen and croplands and the three arenas into an empty engine, then finds the
 * objects again and checks their names, tags, layers, placement and clearance. Lookups by path and
 * physics queries search whatever the engine holds at that moment, so the fixture resets it before
 * and after each test. Camp positions come from the shipped layout, so moving the camp in the data
 * does not break these tests.
 */
#include "content/world/ArenaBuilder.h"
#include "content/world/CampBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "tests/content/world/WorldTestData.h"

#include <gtest/gtest.h>

#include <set>

using castaway::ArenaBuilder;
using castaway::CampBuilder;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

class CampAndArenaTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    const castaway::CampLayout& camp = world_test::ShippedLayout().camp;
};

TEST_F(CampAndArenaTest, PenIsTaggedByItsItemAndHoldsTheUpgradeSpot) {
    Transform* native = GameObject::Create("nativeBuildings")->GetTransform();
    // The three pens stay side by side under one parent; the level in the name keeps their paths
    // apart and lets the last check compare level 1 with level 3.
    for (int level = 1; level <= 3; ++level) {
        GameObject* pen = CampBuilder::BuildPen(level, camp, native);
        EXPECT_EQ(pen->name, "B_Rail_Lv" + std::to_string(level));
        EXPECT_EQ(pen->tag, "B_Rail");
        EXPECT_EQ(pen->GetTransform()->Parent(), native);
        EXPECT_TRUE(Vector3::Exact(pen->GetTransform()->LocalPosition(), camp.pen));
        GameObject* spot = GameObject::Find("nativeBuildings/" + pen->name + "/B_Rail_Upgrade");
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(spot->tag, "B_Rail_Upgrade");
        EXPECT_EQ(spot->layer, engine::LayerMask::NameToLayer("Building"));
        auto* area = spot->GetComponent<engine::BoxCollider>();
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->IsTrigger());
    }
    // Higher levels look different.
    EXPECT_LT(GameObject::Find("nativeBuildings/B_Rail_Lv1")->GetTransform()->ChildCount(),
              GameObject::Find("nativeBuildings/B_Rail_Lv3")->GetTransform()->ChildCount());
}

TEST_F(CampAndArenaTest, SixUntilledPlotsLieFlatWithTheirLocalZUp) {
    Transform* croplands = GameObject::Create("croplands")->GetTransform();
    CampBuilder::BuildCroplands(croplands, camp);
    ASSERT_EQ(croplands->ChildCount(), 6);
    // Holds addresses, not names: plots sharing one material would add a single entry, however
    // many they are.
    std::set<const engine::Material*> materials;
    for (int i = 0; i < 6; ++i) {
        Transform* plot = croplands->GetChild(i);
        GameObject* object = plot->GetGameObject();
        EXPECT_EQ(object->name, "B_Cropland_Notdp");
        EXPECT_EQ(object->tag, "Cropland");
        EXPECT_EQ(object->layer, engine::LayerMask::NameToLayer("Building"));
        EXPECT_TRUE(Vector3::Exact(plot->LocalScale(), Vector3::one())); // crops are its children
        ASSERT_GE(plot->ChildCount(), 1);
        EXPECT_EQ(plot->GetChild(0)->GetGameObject()->name, "Untilled");
        auto* renderer = object->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        materials.insert(renderer->SharedMaterial().get());
        // A crop at plot (x, y) lifted by z sits above the plot's spot.
        const Vector3 crop = plot->TransformPoint({-0.8f, 0.89f, 0.25f});
        // The plot's local z must come out as world height, so 0.25 is the whole rise. The other
        // two coordinates spread over the ground: the root of 0.8² + 0.89² is about 1.2, inside
        // the limit of 1.3 at scale one.
        EXPECT_NEAR(crop.y - plot->Position().y, 0.25f, 1e-4f);
        EXPECT_LT(
            Vector3::Distance(Vector3(crop.x, 0, crop.z), Vector3(plot->Position().x, 0, plot->Position().z)),
            1.3f);
    }
    EXPECT_EQ(materials.size(), 6u); // tilling one plot recolours only that one
}

TEST_F(CampAndArenaTest, ArenasAreDistinctAndKeepTheEntranceFree) {
    using Builder = void (*)(Transform*);
    std::set<std::string> floors;
    for (Builder build : {Builder{ArenaBuilder::BuildVolcanoArena}, Builder{ArenaBuilder::BuildForestArena},
                          Builder{ArenaBuilder::BuildDesertArena}}) {
        // Each arena is built under the same name, so the one before must go first, or its floor
        // and colliders would mix with the new ones.
        engine::Engine::Reset();
        GameObject* arena = GameObject::Create("Arena");
        build(arena->GetTransform());
        GameObject* floor = GameObject::Find("Arena/Scenery/Floor");
        ASSERT_NE(floor, nullptr);
        // The set copies the name, which therefore outlives the reset at the next pass.
        floors.insert(floor->GetComponent<engine::MeshRenderer>()->SharedMaterial()->name);
        EXPECT_GT(GameObject::Find("Arena/Scenery")->GetTransform()->ChildCount(), 20);
        // Arrival by the south wall and the way to the fight are clear of solid scenery.
        for (float z = -75; z <= 0; z += 5)
            for (const engine::Collider* c : engine::Physics::OverlapSphere({0, 1, z}, 4))
                if (c->GetGameObject()->name != "Ground")
                    ADD_FAILURE() << c->GetGameObject()->name << " blocks the way at z " << z;
    }
    EXPECT_EQ(floors.size(), 3u);
}

} // namespace
