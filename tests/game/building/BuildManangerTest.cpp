/*
 * Plays through carrying, turning, putting down, moving and reloading buildings, and compares the
 * scene with the save data. A test usually takes a building in hand with Carry, may set
 * currentList for the item that pays for it, and ends with PutDownBuilding, or with PutDownOnOri
 * to give up. After a successful placement isPickUp is false, the save holds a record, and the
 * building stands under the buildings root.
 */
#include "tests/game/building/BuildingFixture.h"

#include "engine/math/Quaternion.h"

#include <cmath>

using engine::GameObject;
using engine::Vector3;
using KnapsackModule::PropID;

namespace {

// A tilt of 0 adds no slope at all, so the building then stands on the fixture's own ground.
struct SlopeCase {
    const char* what;
    float tilt;    // of the ground under the aim, degrees
    bool obstacle; // a plain object beside the aim
    ColorStyle expected;
};

class BuildingPlacement : public BuildingFixture, public testing::WithParamInterface<SlopeCase> {};

TEST_P(BuildingPlacement, TurnsBlueOnlyOnFlatEmptyGround) {
    const SlopeCase c = GetParam();
    LookDown();
    // Read after LookDown, because the slope and the rock are placed relative to the point now
    // aimed at.
    const Vector3 aim = Aim();
    if (c.tilt != 0) {
        GameObject* slope = GameObject::Create("slope");
        // On this layer the box counts as ground to build on; the rock below is left without a
        // layer and acts as an obstacle.
        slope->layer = engine::LayerMask::NameToLayer("Terrain");
        // Raised by half the box's thickness of 0.1, so that its upper face lies above the
        // fixture's ground at the aim.
        slope->GetTransform()->SetPosition(aim + Vector3(0, 0.05f, 0));
        slope->GetTransform()->SetEulerAngles({c.tilt, 0, 0});
        slope->AddComponent<engine::BoxCollider>()->SetSize({6, 0.1f, 6});
    }
    if (c.obstacle) {
        GameObject* rock = GameObject::Create("rock");
        // The cube reaches from 0.25 to 0.75 beside the aim and so blocks the building's space
        // without covering the aimed point itself.
        rock->GetTransform()->SetPosition(aim + Vector3(0.5f, 0.5f, 0));
        rock->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    }
    // Ground and obstacle must stand before this, since the colour is checked right after the
    // building is taken in hand.
    GameObject* bench = Carry("B_WorkBench");
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(build->currentColor, c.expected) << c.what;
    build->PutDownBuilding();
    // The other results follow from the colour: a refused building stays in hand, leaves no record
    // and logs the message.
    const bool placed = c.expected == ColorStyle::Blue;
    EXPECT_EQ(!build->isPickUp, placed) << c.what;
    EXPECT_EQ(Save().buildData.size(), placed ? 1u : 0u) << c.what;
    if (!placed) {
        EXPECT_TRUE(engine::Log::Contains("当前位置不能放置")) << c.what;
    }
}

// Even 3 degrees is too much, so the gentle slope guards the strictness of the limit and the steep
// one the plain case.
INSTANTIATE_TEST_SUITE_P(Ground, BuildingPlacement,
                         testing::Values(SlopeCase{"flat and empty", 0, false, ColorStyle::Blue},
                                         SlopeCase{"a gentle slope", 3, false, ColorStyle::Red},
                                         SlopeCase{"a steep slope", 30, false, ColorStyle::Red},
                                         SlopeCase{"flat beside a rock", 0, true, ColorStyle::Red}));

using BuildMananger_ = BuildingFixture;

TEST_F(BuildMananger_, ThePutDownBuildingIsSavedWhereItStandsAndTakesTheListsItem) {
    int taken = 0;
    GameObject* bench = Carry("B_WorkBench");
    // Pairs the item with the callback that takes it from its list. Putting down must run the
    // callback once and then clear the pair, or the next building would be paid from it.
    build->currentList = BuildMananger::ItemList{PropID::B_WorkBench, [&taken] { ++taken; }};
    const Vector3 aim = Aim();
    build->PutDownBuilding();
    ASSERT_FALSE(build->isPickUp);
    EXPECT_EQ(bench->GetTransform()->Parent(), buildings->GetTransform());
    ASSERT_EQ(Save().buildData.size(), 1u);
    const BuildData& record = *Save().buildData[0];
    EXPECT_EQ(record.name, "B_WorkBench");
    EXPECT_EQ(record.propID, PropID::B_WorkBench);
    EXPECT_NEAR(record.posX, aim.x, 0.01);
    EXPECT_NEAR(record.posZ, aim.z, 0.01);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(build->currentList);
    // Compares pointers: the building holds the very record that is in the save, so later changes
    // to one show in the other.
    EXPECT_EQ(bench->GetComponent<BuildingData>()->buildData, Save().buildData[0]);
    EXPECT_EQ(player->currentViewState, ViewState::Overall);
}

TEST_F(BuildMananger_, ChoosingTheSameItemTwiceChangesNothingAndAnotherPutsTheFirstBack) {
    GameObject* bed = Carry("B_Bed");
    // Asking for the building already in hand must neither replace it nor put it down.
    build->CreateBuilding("B_Bed");
    EXPECT_EQ(build->currentObj.Get(), bed);
    EXPECT_TRUE(build->isPickUp);
    EXPECT_EQ(bed->GetTransform()->Parent(), GameObject::FindWithTag("Player")->GetTransform());

    build->currentList = BuildMananger::ItemList{PropID::B_Bed, [] {}};
    GameObject* box = Carry("B_Storage");
    EXPECT_EQ(build->currentObj.Get(), box);
    // The bed goes back to the pool, inactive, instead of being destroyed, which is what allows it
    // to be taken out again below.
    EXPECT_EQ(bed->GetTransform()->Parent(), build->buildingsPool.Get());
    EXPECT_FALSE(bed->ActiveInHierarchy());
    EXPECT_FALSE(build->currentList) << "the bed's list must not pay for the box";
    // Taken again from the pool, not made anew.
    build->CreateBuilding("B_Bed");
    EXPECT_EQ(build->currentObj.Get(), bed);
}

TEST_F(BuildMananger_, FourRotationsReturnTheHeadingAndGivingUpRestoresIt) {
    GameObject* bed = Carry("B_Bed");
    const float start = bed->GetTransform()->EulerAngles().y;
    build->RotateBuilding();
    // fmod keeps the sign of its argument, so 360 is added first: a turn from 300 to 30 gives 30 -
    // 300 + 360 = 90.
    EXPECT_NEAR(std::fmod(bed->GetTransform()->EulerAngles().y - start + 360, 360.0f), 90, 0.01);
    for (int i = 0; i < 3; ++i)
        build->RotateBuilding();
    // The expected difference is 0, where a tiny error could read as 359.99. The extra half degree
    // moves the expected value to 0.5, away from the wrap.
    EXPECT_NEAR(std::fmod(bed->GetTransform()->EulerAngles().y - start + 360.5f, 360.0f), 0.5f, 0.01);

    build->PutDownOnOri();
    GameObject* standing = Stand("B_Storage", Vector3(0, 0, 5), 30);
    build->currentObj = standing;
    build->ChoseBuilding();
    build->RotateBuilding();
    // Giving up after one turn must undo it: the heading returns to 30, and the building stands at
    // its old place under the buildings root again.
    build->PutDownOnOri();
    EXPECT_NEAR(standing->GetTransform()->EulerAngles().y, 30, 0.01);
    EXPECT_NEAR(standing->GetTransform()->Position().z, 5, 0.01);
    EXPECT_EQ(standing->GetTransform()->Parent(), buildings->GetTransform());
}

TEST_F(BuildMananger_, MovingABuildingUpdatesItsRecordAndTakesNothing) {
    Carry("B_Bed");
    int taken = 0;
    build->currentList = BuildMananger::ItemList{PropID::B_Bed, [&taken] { ++taken; }};
    build->PutDownBuilding();
    ASSERT_EQ(taken, 1);
    ASSERT_EQ(Save().buildData.size(), 1u);
    // Keeps the pointer, to show later that moving changes this record in place rather than adding
    // a new one.
    const auto record = Save().buildData[0];
    GameObject* bed = buildings->GetTransform()->Find("B_Bed")->GetGameObject();

    // The player walks up to the bed: it becomes the building at hand.
    MovePlayer(bed->GetTransform()->Position() + Vector3(0, 0, -1.5f));
    ASSERT_EQ(build->currentObj.Get(), bed);
    EXPECT_EQ(build->currentType, BuildingType::Bed);
    build->ChoseBuilding();
    // A building that already stands was paid for when it was first put down, so picking it up
    // leaves no item to take.
    EXPECT_FALSE(build->currentList);
    // Turning the player moves the aim to another spot, so the record has to follow a real change
    // of position.
    player->GetTransform()->SetEulerAngles({0, 90, 0});
    LookDown();
    build->PutDownBuilding();
    ASSERT_FALSE(build->isPickUp);
    ASSERT_EQ(Save().buildData.size(), 1u);
    EXPECT_EQ(Save().buildData[0], record);
    EXPECT_NEAR(record->posX, bed->GetTransform()->Position().x, 0.01);
    EXPECT_NEAR(record->posZ, bed->GetTransform()->Position().z, 0.01);
    EXPECT_EQ(taken, 1);
}

// The expected contents of a new record: production time in seconds, product, and whether the
// building has storage of its own.
struct YieldCase {
    PropID building;
    const char* name;
    int seconds;
    PropID makes;
    bool container;
};

class NewBuildingRecord : public BuildingFixture, public testing::WithParamInterface<YieldCase> {};

TEST_P(NewBuildingRecord, GetsItsProductionSlotsAndStorage) {
    const YieldCase c = GetParam();
    Carry(c.name);
    build->currentList = BuildMananger::ItemList{c.building, [] {}};
    build->PutDownBuilding();
    ASSERT_EQ(Save().buildData.size(), 1u);
    const BuildData& record = *Save().buildData[0];
    for (size_t i = 0; i < record.AutoYieldDataArr.size(); ++i) {
        EXPECT_EQ(record.AutoYieldDataArr[i].time, c.seconds) << c.name << " slot " << i;
        EXPECT_EQ(record.AutoYieldDataArr[i].propID, c.makes) << c.name << " slot " << i;
        // All slots get the same time and product, but only the first starts unlocked.
        EXPECT_EQ(record.AutoYieldDataArr[i].isUnlock, i == 0) << c.name << " slot " << i;
    }
    // Checks both directions: a container must have storage and other buildings must have none.
    ASSERT_EQ(record.knapsackData != nullptr, c.container) << c.name;
    if (c.container) {
        EXPECT_EQ(record.knapsackData->name, "储物箱");
        EXPECT_EQ(record.knapsackData->knapsackType, KnapsackModule::KnapsackType::SaveBox);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NewBuildingRecord,
    testing::Values(YieldCase{PropID::B_WaterDevice, "B_WaterDevice", 180, PropID::C_Water, false},
                    YieldCase{PropID::B_WorkBench, "B_WorkBench", 120, PropID::Null, false},
                    YieldCase{PropID::B_Storage, "B_Storage", 120, PropID::Null, true}));

TEST_F(BuildMananger_, SavedBuildingsStandAgainInTheNextSession) {
    Carry("B_Furnace");
    // Turned once so that a heading lost on loading would show in the comparison of rotY.
    build->RotateBuilding();
    build->currentList = BuildMananger::ItemList{PropID::B_Furnace, [] {}};
    build->PutDownBuilding();
    // A copy of the values, so the comparison does not depend on what loading does to the record
    // in the save.
    const BuildData saved = *Save().buildData[0];

    GameObject* next = GameObject::Create("NextBuildings");
    // A second manager with its own root plays the next session: it reads the same save and must
    // rebuild the furnace under that root.
    castaway::CreateBuildMananger(next->GetTransform(), nullptr, nullptr);
    engine::Engine::RunFrames(2);
    ASSERT_EQ(next->GetTransform()->ChildCount(), 1);
    GameObject* furnace = next->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_EQ(furnace->name, "B_Furnace");
    EXPECT_NEAR(furnace->GetTransform()->Position().x, saved.posX, 0.01);
    EXPECT_NEAR(furnace->GetTransform()->Position().z, saved.posZ, 0.01);
    EXPECT_NEAR(furnace->GetTransform()->EulerAngles().y, saved.rotY, 0.01);
    EXPECT_EQ(furnace->GetComponent<BuildingData>()->buildData, Save().buildData[0]);
}

TEST_F(BuildMananger_, TheAttackButtonPutsDownInTheBuildingView) {
    Carry("B_Bed");
    // The attack button puts down only because carrying has switched to this view, so the view is
    // asserted before the press.
    ASSERT_EQ(player->currentViewState, ViewState::BulidingHalf);
    player->Atk();
    EXPECT_FALSE(build->isPickUp);
    EXPECT_EQ(Save().buildData.size(), 1u);
    EXPECT_EQ(player->currentState, PlayerState::Idle) << "no swing while putting down";
}

} // namespace
