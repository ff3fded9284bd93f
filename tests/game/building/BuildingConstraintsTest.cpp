/*
 * Checks free building: where a carried piece ends up, which colour it takes, and what placing or
 * deleting it does to the wood and the saved records. Neighbours are stood before a piece is
 * carried, so that it settles against them. The aim is read after the camera has been tilted;
 * Carry tilts it to the same pitch again, so a point read beforehand still holds for the carried
 * piece.
 */
#include "tests/game/building/BuildingFixture.h"

#include <limits>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using KnapsackModule::PropID;

namespace {

// The socket of the group nearest to the point.
Vector3 NearestSocket(const GameObject* piece, int group, Vector3 to) {
    // The group is a child index of the piece, and its children are the sockets. Distances use
    // world positions, and the first of equally near sockets wins. An empty group leaves the
    // result at its default value.
    const Transform* sockets = piece->GetTransform()->GetChild(group);
    Vector3 best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < sockets->ChildCount(); ++i) {
        const Vector3 p = sockets->GetChild(i)->Position();
        if (Vector3::Distance(p, to) < bestDistance) {
            bestDistance = Vector3::Distance(p, to);
            best = p;
        }
    }
    return best;
}

class FreeBuilding : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        build->SwitchBuildingModel();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs in the other
        // building mode.
        ASSERT_TRUE(build->isDIY);
    }
};

TEST_F(FreeBuilding, AWallAimedNearAFloorSnapsToItsNearestWallSocket) {
    LookDown();
    const Vector3 aim = Aim();
    // The floor stands 0.4 aside of and 1.2 ahead of the aim, so its centre is not where the wall
    // is aimed.
    GameObject* floor = Stand("Floor_Wood", aim + Vector3(0.4f, 0, 1.2f));
    GameObject* wall = Carry("Wall_Wood");
    // Measured from the aim, not from the wall, which has already moved when this is worked out.
    const Vector3 expected = NearestSocket(floor, 0, aim);
    EXPECT_LT(Vector3::Distance(wall->GetTransform()->Position(), expected), 0.01f);
    EXPECT_EQ(build->currentColor, ColorStyle::Blue);
    EXPECT_EQ(build->buildingConstraints.nearObj.Get(), floor);
}

TEST_F(FreeBuilding, AWallAimedAtBareGroundStaysWhereAimedAndBlue) {
    GameObject* wall = Carry("Wall_Wood");
    EXPECT_LT(Vector3::Distance(wall->GetTransform()->Position(), Aim()), 0.01f);
    EXPECT_EQ(build->currentColor, ColorStyle::Blue);
}

TEST_F(FreeBuilding, ARoofNearAnotherRoofSnapsToTheNearestSocketOfItsChildOne) {
    LookDown();
    const Vector3 aim = Aim();
    GameObject* other = Stand("Roof_Metal", aim + Vector3(2.5f, 0, 0));
    GameObject* roof = Carry("Roof_Metal");
    // A roof takes its place from child 1 of the other roof, where a wall uses child 0 of the
    // floor.
    const Vector3 expected = NearestSocket(other, 1, aim);
    EXPECT_LT(Vector3::Distance(roof->GetTransform()->Position(), expected), 0.01f);
    EXPECT_EQ(build->currentColor, ColorStyle::Blue);
}

TEST_F(FreeBuilding, ARoofOnBareGroundIsBlueAndOneAtopAnotherIsRed) {
    LookDown();
    const Vector3 aim = Aim();
    Carry("Roof_Metal");
    EXPECT_EQ(build->currentColor, ColorStyle::Blue);
    build->PutDownOnOri();
    // Another roof half over the same place: its neighbour's centre is closer than the roofs are wide.
    Stand("Roof_Metal", aim + Vector3(0.6f, 0, 0));
    // With the roof above, the aim now lies between two roofs 3 units apart, 0.6 from one and 2.4
    // from the other.
    Stand("Roof_Metal", aim + Vector3(-2.4f, 0, 0));
    Carry("Roof_Metal");
    EXPECT_EQ(build->currentColor, ColorStyle::Red);
}

struct StairsCase {
    // Printed with a failure to tell which row of the table it was.
    const char* what;
    std::vector<const char*> neighbours; // standing at the aim
    ColorStyle expected;
};

class StairsPiece : public FreeBuilding, public testing::WithParamInterface<StairsCase> {};

TEST_P(StairsPiece, IsBlueOnlyOnOneRoofFloorOrWall) {
    const StairsCase c = GetParam();
    LookDown();
    const Vector3 aim = Aim();
    // Neighbours are set 0.1 apart: the first stands exactly at the aim, the second at 0.1, so two
    // floors are both in reach at once yet remain separate pieces.
    float shift = 0;
    for (const char* name : c.neighbours) {
        Stand(name, aim + Vector3(shift, 0, 0));
        shift += 0.1f;
    }
    Carry("Stairs_Wood");
    EXPECT_EQ(build->currentColor, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, StairsPiece,
    testing::Values(StairsCase{"one floor", {"Floor_Wood"}, ColorStyle::Blue},
                    StairsCase{"two floors at once", {"Floor_Wood", "Floor_Wood"}, ColorStyle::Red},
                    StairsCase{"a doorway only", {"Doorway_Wood"}, ColorStyle::Red},
                    StairsCase{"nothing", {}, ColorStyle::Red}));

TEST_F(FreeBuilding, RotatingSnappedStairsTurnsTheSocketForGood) {
    LookDown();
    const Vector3 aim = Aim();
    GameObject* floor = Stand("Floor_Wood", aim);
    GameObject* stairs = Carry("Stairs_Wood");
    const float before = stairs->GetTransform()->EulerAngles().y;
    build->RotateBuilding();
    engine::Engine::RunFrames(2);
    // The request must be used up after these frames; if the flag stayed up, one call could go on
    // turning the stairs.
    EXPECT_FALSE(build->isRotate);
    // Adding 360 before the remainder takes care of wrap-around: a difference of -270 becomes 90,
    // just like a plain 90.
    EXPECT_NEAR(std::fmod(stairs->GetTransform()->EulerAngles().y - before + 360, 360.0f), 90, 0.1);
    // The floor was stood at yaw 0, so 90 on its child 2 shows that the turn is stored in the
    // floor and not only in the carried stairs.
    EXPECT_NEAR(std::fmod(floor->GetTransform()->GetChild(2)->EulerAngles().y + 360, 360.0f), 90, 0.1);
}

struct WoodCase {
    int wood;
    bool clearGround; // false: a rock under the aim turns the piece red
    bool placed;
    // Wood in the pocket afterwards; it equals the starting amount when the piece is refused.
    int left;
};

class PieceWood : public FreeBuilding, public testing::WithParamInterface<WoodCase> {};

TEST_P(PieceWood, IsTakenOnlyWhenThePieceGoesDown) {
    const WoodCase c = GetParam();
    Pocket(PropID::M_Wood, c.wood);
    LookDown();
    if (!c.clearGround) {
        GameObject* rock = GameObject::Create("rock");
        // The box spans 0.3 to 0.7 both above and ahead of the aim, so the aim point itself stays
        // outside it.
        rock->GetTransform()->SetPosition(Aim() + Vector3(0, 0.5f, 0.5f));
        rock->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    }
    Carry("Wall_Wood");
    build->PutDownBuilding();
    // A refused piece is still being carried, so isPickUp stays set.
    EXPECT_EQ(!build->isPickUp, c.placed) << c.wood << " wood";
    EXPECT_EQ(Wood(), c.left) << c.wood << " wood";
    EXPECT_EQ(Save().buildData.size(), c.placed ? 1u : 0u);
    if (c.placed) {
        // A free piece is saved with a Null propID; the deletion test below tells such records
        // apart by name.
        EXPECT_EQ(Save().buildData[0]->propID, PropID::Null);
        EXPECT_EQ(player->currentViewState, ViewState::BulidingHalf)
            << "free building stays in the building view";
    }
}

// A wall costs 5: 5 pays for it exactly and 12 leaves 7. With 4 it is one short, and 9 would be
// enough but the rock blocks it, so both amounts stay whole.
INSTANTIATE_TEST_SUITE_P(Wood, PieceWood,
                         testing::Values(WoodCase{5, true, true, 0}, WoodCase{4, true, false, 4},
                                         WoodCase{9, false, false, 9}, WoodCase{12, true, true, 7}));

TEST_F(FreeBuilding, DeletingTheAimedPieceRemovesItAndItsRecordOnly) {
    Pocket(PropID::M_Wood, 10);
    LookDown();
    Carry("Wall_Wood");
    build->PutDownBuilding();
    ASSERT_EQ(Save().buildData.size(), 1u);
    Stand("Floor_Wood", Aim() + Vector3(10, 0, 0));
    // A second record with another name and a far position, so that clearing the whole list or
    // dropping the wrong entry would show.
    auto elsewhere = std::make_shared<BuildData>();
    elsewhere->name = "Floor_Wood";
    elsewhere->posX = 99;
    Save().buildData.push_back(elsewhere);
    build->SwitchDeleteModel();
    engine::Engine::RunFrames(2);
    ASSERT_NE(build->rayTargetObj.Get(), nullptr);
    EXPECT_EQ(build->rayTargetObj->name, "Wall_Wood");
    EXPECT_EQ(build->currentColor, ColorStyle::Blue);
    build->DeleteBuild();
    // The look-up waits a frame, so a removal that takes effect at the end of a frame counts too.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(buildings->GetTransform()->Find("Wall_Wood"), nullptr);
    ASSERT_EQ(Save().buildData.size(), 1u);
    EXPECT_EQ(Save().buildData[0]->name, "Floor_Wood");
    // 10 in the pocket less 5 for the wall; a refund would show as more than 5.
    EXPECT_EQ(Wood(), 5) << "no wood comes back";
}

} // namespace
