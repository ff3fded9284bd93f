/*
 * Builds the whole island, its spawn areas or single props under one scene root, then walks the
 * resulting tree and casts rays into it. Expected counts and places come from the shipped layout,
 * so the tests compare what was built with what the data asks for. Small helpers find, list and
 * count transforms, since most checks are about the shape of the tree. Each test starts with an
 * empty root and builds just the part it needs.
 */
#include "content/world/IslandBuilder.h"
#include "content/world/SpawnAreaData.h"
#include "content/world/WorldPropBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshRenderer.h"
#include "tests/content/world/WorldTestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using engine::GameObject;
using engine::Physics;
using engine::Transform;
using engine::Vector3;

namespace {

class IslandBuilderTest : public ::testing::Test {
protected:
    // The root has to be created after the reset, which would otherwise discard it.
    void SetUp() override {
        engine::Engine::Reset();
        bigScene = GameObject::Create("BigScene")->GetTransform();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Looks at direct children only and returns the first match, or null when there is none. The
    // parent itself must not be null, so in nested calls the inner name has to exist.
    static Transform* Child(Transform* parent, const std::string& name) {
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (parent->GetChild(i)->GetGameObject()->name == name) return parent->GetChild(i);
        return nullptr;
    }
    // Returns a copy of the child list, so that the tests can use range loops over an interface
    // that offers just a count and an index.
    static std::vector<Transform*> Children(Transform* parent) {
        std::vector<Transform*> children;
        for (int i = 0; i < parent->ChildCount(); ++i)
            children.push_back(parent->GetChild(i));
        return children;
    }
    // Counts the root itself too: a lone object gives 1, a parent with two leaves gives 3.
    static int CountObjects(Transform* root) {
        int count = 1;
        for (Transform* child : Children(root))
            count += CountObjects(child);
        return count;
    }
    // An object can carry several box colliders, for instance a solid one beside a trigger, so one
    // trigger among them is enough.
    static bool HasTrigger(GameObject* object) {
        for (auto* box : object->GetComponents<engine::BoxCollider>())
            if (box->IsTrigger()) return true;
        return false;
    }

    Transform* bigScene = nullptr;
};

TEST_F(IslandBuilderTest, BuildsTheIslandRootsFromTheShippedResource) {
    ASSERT_TRUE(castaway::BuildIsland(bigScene));
    for (const char* root : {"Terrain", "Water", "Lake", "Boundary", "Prop3D"})
        EXPECT_NE(Child(bigScene, root), nullptr) << root;
    GameObject* terrain = Child(bigScene, "Terrain")->GetGameObject();
    EXPECT_EQ(terrain->layer, engine::LayerMask::NameToLayer("Terrain"));
    ASSERT_NE(terrain->GetComponent<engine::TerrainCollider>(), nullptr);
    EXPECT_EQ(terrain->GetComponent<engine::TerrainCollider>()->Field().Width(), 600.0f);
    EXPECT_NE(terrain->GetComponent<engine::NavMeshSource>(), nullptr);
    EXPECT_NE(terrain->GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(Child(bigScene, "Water")->GetGameObject()->layer, engine::LayerMask::NameToLayer("Water"));
    // Two objects are named Water: the sea directly under the scene root and the lake's surface
    // under Lake. Going through Lake picks the second.
    EXPECT_EQ(Child(Child(bigScene, "Lake"), "Water")->GetGameObject()->layer,
              engine::LayerMask::NameToLayer("Water"));
    // A few thousand objects at most, so that a frame of the island stays cheap.
    EXPECT_LT(CountObjects(bigScene), 4500);
}

TEST_F(IslandBuilderTest, ARayDownAtTheCampHitsTheTerrainAtTheGiveUpHeight) {
    ASSERT_TRUE(castaway::BuildIsland(bigScene));
    engine::RaycastHit hit;
    // The ray starts at height 100 and reaches down to -100. The mask leaves the terrain as the
    // one candidate, so a prop or water over this spot cannot take the hit.
    ASSERT_TRUE(Physics::Raycast({533, 100, 508}, Vector3::down(), hit, 200,
                                 engine::LayerMask::GetMask({"Terrain"})));
    EXPECT_NEAR(hit.point.y, 32.2f, 0.01f);
    EXPECT_EQ(hit.collider->GetGameObject()->name, "Terrain");
}

TEST_F(IslandBuilderTest, RaysMeetTheWaterOverTheSeaAndTheLake) {
    ASSERT_TRUE(castaway::BuildIsland(bigScene));
    const auto& lake = world_test::ShippedLayout().terrain.lakes.front();
    // One point over the sea and one at the position of the first lake in the layout. From height
    // 60 a ray of 100 reaches down to -40, well below both surfaces.
    for (const Vector3& from :
         {Vector3{300, 60, 5}, Vector3{static_cast<float>(lake.x), 60, static_cast<float>(lake.z)}}) {
        engine::RaycastHit hit;
        // The inverted mask admits every layer except notTerrain, so terrain and props compete
        // with the water for this hit.
        ASSERT_TRUE(
            Physics::Raycast(from, Vector3::down(), hit, 100, ~engine::LayerMask::GetMask({"notTerrain"})));
        EXPECT_EQ(hit.collider->GetGameObject()->name, "Water") << from.x << "," << from.z;
    }
    // Walkers pass through the surface; the ground lies below it.
    engine::RaycastHit ground;
    // Same place as the sea ray above, but with only the terrain layer admitted the water is
    // ignored and the sea bed answers.
    ASSERT_TRUE(Physics::Raycast({300, 60, 5}, Vector3::down(), ground, 100,
                                 engine::LayerMask::GetMask({"Terrain"})));
    EXPECT_LT(ground.point.y, 20.0f);
}

TEST_F(IslandBuilderTest, WorldResourcesCarryWhatGatheringNeeds) {
    ASSERT_TRUE(castaway::BuildIsland(bigScene));
    Transform* props = Child(bigScene, "Prop3D");
    // Tallies built objects by name, to be compared with the layout's tally by kind. This relies
    // on a prop being named exactly after its kind.
    std::map<std::string, int> built;
    for (Transform* group : Children(props))
        for (Transform* prop : Children(group)) {
            GameObject* object = prop->GetGameObject();
            ++built[object->name];
            const std::string group_name = group->GetGameObject()->name;
            EXPECT_EQ(group_name, castaway::WorldPropBuilder::GroupOf(object->name));
            EXPECT_EQ(object->tag, "Prop") << object->name;
            EXPECT_TRUE(HasTrigger(object)) << object->name;
            const bool gatheredWithTools = group_name == "Tree" || group_name == "Mineral";
            // Comparing the two truth values tests both directions: a tree without an effectPoint
            // fails, and so does a plant that has one.
            EXPECT_EQ(Child(prop, "effectPoint") != nullptr, gatheredWithTools) << object->name;
        }
    std::map<std::string, int> placed;
    for (const auto& p : world_test::ShippedLayout().props)
        ++placed[p.kind];
    // Comparing whole maps catches a kind that is missing, one that was never asked for, and a
    // wrong number of a known kind.
    EXPECT_EQ(built, placed);

    Transform* trees = Child(props, "Tree");
    ASSERT_NE(trees, nullptr);
    for (Transform* tree : Children(trees)) {
        Transform* top = Child(tree, "body_top");
        ASSERT_NE(top, nullptr) << tree->GetGameObject()->name;
        // The parts for a falling top are already present but idle: the body is kinematic and
        // disabled and the force is off, while the collider stays solid.
        auto* body = top->GetGameObject()->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic);
        EXPECT_FALSE(body->Enabled()) << "a standing top is static";
        auto* push = top->GetGameObject()->GetComponent<engine::ConstantForce>();
        ASSERT_NE(push, nullptr);
        EXPECT_FALSE(push->Enabled());
        auto* trunk = top->GetGameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_NE(trunk, nullptr);
        EXPECT_FALSE(trunk->IsTrigger());
    }
    for (Transform* plant : Children(Child(props, "Plant")))
        EXPECT_NE(Child(plant, "hideNode"), nullptr) << plant->GetGameObject()->name;
}

TEST_F(IslandBuilderTest, RocksAndPickupsThatFadeDrawOnThemselvesWithOneMaterial) {
    for (const char* kind : {"D_Rock_S", "D_Rock_M", "D_Rock_B", "D_IronOrg_M", "D_CopperOrg_B",
                             "D_GoldOrg_S", "D_Bucket", "D_Package"}) {
        // A single prop is built straight under the scene root at height 30, which serves as
        // ground level below. No island is needed.
        GameObject* prop = castaway::WorldPropBuilder::Build({kind, {100, 30, 100}, {}, 1}, bigScene);
        ASSERT_NE(prop, nullptr) << kind;
        auto* renderer = prop->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << kind;
        EXPECT_EQ(renderer->sharedMaterials.size(), 1u);
        EXPECT_EQ(renderer->SharedMaterial()->shader, "Standard");
        // Mostly above the ground, but not floating.
        const engine::Bounds bounds = renderer->WorldBounds();
        // At least half the prop's height must be above 30: one 2 units tall needs its top at 31
        // or higher. The next check lets its underside hang at most 0.05 above the ground.
        EXPECT_GE(bounds.Max().y - 30.0f, 0.5f * bounds.Size().y) << kind;
        EXPECT_LE(bounds.Min().y, 30.05f) << kind;
    }
}

TEST_F(IslandBuilderTest, UnknownKindsAreRefusedAndLogged) {
    // Emptying the log first means a match can only come from the refused build.
    engine::Log::ClearCapture();
    EXPECT_EQ(castaway::WorldPropBuilder::Build({"D_Volcano", {}, {}, 1}, bigScene), nullptr);
    EXPECT_TRUE(engine::Log::Contains("D_Volcano"));
    // Refusal must leave no half-built object behind in the scene.
    EXPECT_EQ(bigScene->ChildCount(), 0);
}

TEST_F(IslandBuilderTest, SpawnAreasAreGroupedByHabitatAndCarryTheirCreatures) {
    // Only the spawn areas are built here, so every child of the root is a habitat. Terrain or
    // props beside them would be walked as habitats too.
    ASSERT_TRUE(castaway::BuildSpawnAreas(bigScene));
    const auto& layout = world_test::ShippedLayout();
    size_t areas = 0;
    for (Transform* habitat : Children(bigScene))
        for (Transform* area : Children(habitat)) {
            ++areas;
            auto* data = area->GetGameObject()->GetComponent<castaway::SpawnAreaData>();
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->habitat, habitat->GetGameObject()->name);
            // The area takes its name from the first creature in its list, so the list must have
            // at least one entry and its order matters.
            EXPECT_EQ("EnemyBorn_" + data->creatures.front().kind, area->GetGameObject()->name);
            EXPECT_GT(data->radius, 0.0f);
        }
    // The loops would pass on an empty scene; this total proves that no area of the layout was
    // dropped.
    EXPECT_EQ(areas, layout.spawnAreas.size());
    ASSERT_NE(Child(bigScene, "Grassland"), nullptr);
    Transform* dodo = Child(Child(bigScene, "Grassland"), "EnemyBorn_Z_DODO");
    ASSERT_NE(dodo, nullptr);
    // The tame-me-first bird lives a short walk from the camp.
    EXPECT_LT(Vector3::Distance(dodo->Position(), layout.camp.spawn), 100.0f);
}

TEST_F(IslandBuilderTest, MissingLayoutBuildsNothingAndSaysSo) {
    // The content root is shared by the whole process. It is put back right after the two builds,
    // and the checks in between do not leave the test early, so later tests find their data again.
    const std::string root = engine::Resources::ContentRoot();
    engine::Resources::SetContentRoot(::testing::TempDir());
    engine::Log::ClearCapture();
    EXPECT_FALSE(castaway::BuildIsland(bigScene));
    EXPECT_FALSE(castaway::BuildSpawnAreas(bigScene));
    engine::Resources::SetContentRoot(root);
    EXPECT_EQ(bigScene->ChildCount(), 0);
    EXPECT_TRUE(engine::Log::Contains("world/island"));
}

} // namespace
