/*
 * Instantiates building prefabs by name and checks the properties that placing and snapping depend
 * on: layer, tag, collider, size and the order of child transforms. The fixture resets the engine
 * and installs the building content before each test, so Make can find prefabs under "Building/".
 * Carried items are looked up through the shipped tables, while sizes and socket groups are
 * compared with expectations written out in the tests. The last test moves one roof to a socket of
 * another and compares world positions.
 */
#include "content/buildings/BuildingContent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/building/BuildMananger.h"
#include "game/building/BuildingConstraints.h"
#include "tests/content/ShippedTables.h"

#include <gtest/gtest.h>

#include <string>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using KnapsackModule::PropID;

namespace {

class BuildingPrefabs : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        castaway::InstallBuildingContent();
    }
    // Resetting here as well keeps the objects a test made from reaching whatever runs next in the
    // same process.
    void TearDown() override { engine::Engine::Reset(); }

    static GameObject* Make(const std::string& name) {
        GameObject* object = engine::Resources::Instantiate("Building/" + name);
        // A fatal assertion cannot be used in a function that returns a value, so a failed load is
        // recorded here and the null still reaches the caller.
        EXPECT_NE(object, nullptr) << name;
        return object;
    }
    static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }
};

// Every building item the pocket can hold stands as a model of its own, touched by the player as its kind.
TEST_F(BuildingPrefabs, EveryCarriedBuildingItemHasATaggedModelOnTheBuildingLayer) {
    LoadShippedTables();
    int checked = 0;
    for (const auto& row : PropData::BulidingJsonData()) {
        // These three kinds are left out of the model check and do not count towards the total
        // below.
        if (row.propID == PropID::B_Cropland || row.propID == PropID::B_Rail ||
            row.propID == PropID::B_Knapsack)
            continue;
        GameObject* building = Make(row.skin);
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->layer, Layer("Building")) << row.skin;
        EXPECT_NE(building->tag, "Untagged") << row.skin;
        auto* box = building->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << row.skin;
        EXPECT_TRUE(box->IsTrigger()) << row.skin;
        EXPECT_GT(BuildingConstraints::MeshSize(building).x, 0) << row.skin;
        ++checked;
    }
    // The exact count keeps the test from passing on an empty table, and it has to be updated when
    // a building row is added or removed.
    EXPECT_EQ(checked, 12);
}

// Sizes in metres that read as what they are: furniture below a person's height, houses above it.
TEST_F(BuildingPrefabs, ModelsHaveTheSizeOfWhatTheyAre) {
    struct Size {
        const char* name;
        float minWidth, maxWidth, minHeight, maxHeight;
    };
    for (const Size s :
         {Size{"B_Bed", 0.8f, 2.5f, 0.3f, 1.2f}, Size{"B_Storage", 0.5f, 1.5f, 0.4f, 1.2f},
          Size{"B_WorkBench", 1.0f, 2.5f, 0.7f, 1.5f}, Size{"B_WaterDevice", 0.5f, 1.8f, 1.0f, 2.2f},
          Size{"B_Furnace", 0.8f, 2.0f, 1.0f, 3.0f}, Size{"B_House_Lv1", 2.5f, 7, 2.2f, 6},
          Size{"B_Warehouse", 3, 8, 2.2f, 6}}) {
        const Vector3 size = BuildingConstraints::MeshSize(Make(s.name));
        // Width is the longer horizontal side, so a model may lie along x or z: a bed of 1 by 2
        // metres counts as 2 either way.
        EXPECT_GE(std::max(size.x, size.z), s.minWidth) << s.name;
        EXPECT_LE(std::max(size.x, size.z), s.maxWidth) << s.name;
        EXPECT_GE(size.y, s.minHeight) << s.name;
        EXPECT_LE(size.y, s.maxHeight) << s.name;
    }
}

// The socket groups sit at the child indices the snapping rules read, and the model is last.
TEST_F(BuildingPrefabs, PiecesCarryTheirSocketGroupsAtTheRulesIndices) {
    struct Groups {
        const char* name;
        const char* layer;
        std::vector<int> sockets; // per child index; -1: used directly as one socket
    };
    for (const Groups& g :
         {Groups{"Roof_Metal", "Socket", {4, 4, -1}}, Groups{"Floor_Wood", "Socket", {4, 0, -1}},
          Groups{"Wall_Wood", "Socket", {0, 4, 1, 2}}, Groups{"Doorway_Wood", "Socket", {0, 4, 1}},
          Groups{"Window Frame_Wood", "Socket", {0, 4, 1}}, Groups{"Stairs_Wood", "Stairs", {}}}) {
        GameObject* piece = Make(g.name);
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(BuildMananger::IsPieceName(g.name));
        EXPECT_EQ(piece->layer, Layer(g.layer)) << g.name;
        // Snapping pieces are solid, unlike the carried items above, whose boxes have to be
        // triggers.
        EXPECT_FALSE(piece->GetComponent<engine::BoxCollider>()->IsTrigger()) << g.name;
        const Transform* t = piece->GetTransform();
        // One child per socket group plus the model: Wall_Wood lists four groups and so needs five
        // children, while Stairs_Wood lists none and has the model alone.
        ASSERT_EQ(t->ChildCount(), static_cast<int>(g.sockets.size()) + 1) << g.name;
        // The position in the list is the child index, so reordering a prefab's children breaks
        // this check even if the groups themselves are unchanged. A group marked -1 has its place
        // counted but its own children are not.
        for (size_t i = 0; i < g.sockets.size(); ++i)
            if (g.sockets[i] >= 0) {
                EXPECT_EQ(t->GetChild(static_cast<int>(i))->ChildCount(), g.sockets[i])
                    << g.name << " child " << i;
            }
        EXPECT_EQ(t->GetChild(t->ChildCount() - 1)->GetGameObject()->name, "Model") << g.name;
    }
}

// A roof snapped beside another: the wall socket of the edge between them is the same on both.
TEST_F(BuildingPrefabs, NeighbouringCellsShareTheirEdgeSockets) {
    GameObject* roof = Make("Roof_Metal");
    GameObject* next = Make("Roof_Metal");
    // Child 0 of a roof groups the wall sockets and child 1 the sockets where neighbouring roofs
    // go. Index 0 in both groups has to mean the same side, or the edge compared below would not
    // lie between the two roofs.
    const Transform* neighbourSockets = roof->GetTransform()->GetChild(1);
    next->GetTransform()->SetPosition(neighbourSockets->GetChild(0)->Position());
    const Vector3 edge = roof->GetTransform()->GetChild(0)->GetChild(0)->Position();
    bool shared = false;
    const Transform* nextWalls = next->GetTransform()->GetChild(0);
    // The shared edge is on the opposite side of the second roof and so has another index there;
    // all its wall sockets are searched, with a tolerance of one millimetre.
    for (int i = 0; i < nextWalls->ChildCount(); ++i)
        shared = shared || Vector3::Distance(nextWalls->GetChild(i)->Position(), edge) < 0.001f;
    EXPECT_TRUE(shared);
}

} // namespace
