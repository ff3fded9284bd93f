/*
 * Checks the camp's pen, whose level is kept in the saved nativeBuildList: first the look-up of
 * the level and its upgrade step, then the exchange of the model for that level.
 */
#include "content/world/CampBuilder.h"
#include "game/core/PropData.h"
#include "tests/game/building/BuildingFixture.h"

using engine::GameObject;
using KnapsackModule::PropID;

namespace {

class NativeBuilding : public BuildingFixture {
protected:
    // Replaces the whole list, so the pen is its sole entry and the level of an earlier round is
    // gone.
    void SetPenLevel(int level) { Save().nativeBuildList = {{PropID::B_Rail, level}}; }
};

TEST_F(NativeBuilding, UpgradeStepsStopAtTheTopLevel) {
    struct Case {
        int level;
        bool next;
        int expected; // 0: none
    };
    // Steps exist for levels 2 and 3. Level 0 with next asks for 1 and finds none, level 1 with
    // next gives 2, and level 3 with next stays at 3.
    for (const Case c : {Case{0, true, 0}, Case{1, false, 0}, Case{1, true, 2}, Case{2, true, 3},
                         Case{3, true, 3}, Case{3, false, 3}}) {
        SetPenLevel(c.level);
        EXPECT_EQ(BuildMananger::GetNativeBuildLv(PropID::B_Rail), c.level);
        const auto step = BuildMananger::GetNativeBuildUpgradeData(PropID::B_Rail, c.next);
        EXPECT_EQ(step ? step->lv : 0, c.expected) << "level " << c.level << " next " << c.next;
        if (step) {
            EXPECT_EQ(step->name, "B_Rail_Lv" + std::to_string(c.expected));
        }
    }
    // A building without an entry in the list counts as level 0.
    EXPECT_EQ(BuildMananger::GetNativeBuildLv(PropID::B_Bed), 0);
}

TEST_F(NativeBuilding, ThePenIsSwappedForTheModelOfItsSavedLevel) {
    GameObject* native = GameObject::Create("nativeBuildings");
    // Built at level 1 while the record says 3, so one update has to skip a level.
    castaway::CampBuilder::BuildPen(1, castaway::CampLayout{}, native->GetTransform());
    build->nativeBuildings = native->GetTransform();
    SetPenLevel(3);
    build->UpdateRail();
    engine::Engine::RunFrames(1);
    ASSERT_EQ(native->GetTransform()->ChildCount(), 1);
    GameObject* pen = native->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_EQ(pen->name, "B_Rail_Lv3");
    // The name carries the level, but the tag stays the same for all of them here.
    EXPECT_EQ(pen->tag, "B_Rail");
    // Already at its level: left as it is.
    build->UpdateRail();
    engine::Engine::RunFrames(1);
    // The same pointer shows that the model was kept and not rebuilt.
    EXPECT_EQ(native->GetTransform()->GetChild(0)->GetGameObject(), pen);
}

} // namespace
