/*
 * Splits a stack in the pocket through the split dialog and checks where both parts land. The
 * pocket is filled before the knapsack is opened, a slot is selected, and the dialog opened from
 * it takes the number to move from its slider. Confirming leaves the remainder in the source slot
 * and puts the moved part into the first free slot, or changes nothing when no slot is free.
 */
#include "game/ui/SeparatePanel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/InventoryFixture.h"
#include "game/ui/KnapsackListGroup.h"
#include "game/ui/PropGameCtrl.h"

using KnapsackModule::PropID;
using KnapsackModule::PropType;

class SeparatePanelTest : public InventoryFixture {
protected:
    // The slot number counts positions in the list as shown, which differ from container slots
    // once a filter is on. The slot has to be tapped first, because the split button works on the
    // selected one.
    SeparatePanel* OpenSplit(KnapsackPanel* panel, int slot) {
        EXPECT_TRUE(Tap(SlotOf(panel->pocketList.Get(), slot)));
        EXPECT_TRUE(Tap(panel->pocketList->propGameCtrl->separate_bt.Get()));
        engine::GameObject* dialog = UIManager::GetExistUIPanel(PathData::UIPanel_SeparatePanel);
        return dialog ? dialog->GetComponent<SeparatePanel>() : nullptr;
    }
};

TEST_F(SeparatePanelTest, FiveSplitByThreeLeavesTwoAndThree) {
    Put(*pocket, 0, PropID::M_Wood, 5);
    // The rock blocks slot 1, so the split-off wood has to land in slot 2.
    Put(*pocket, 1, PropID::M_Rock, 1);
    KnapsackPanel* panel = OpenKnapsack();
    SeparatePanel* dialog = OpenSplit(panel, 0);
    ASSERT_TRUE(dialog);
    // The most that can move is one less than the stack, 5 - 1 = 4, so the source slot never ends
    // up empty.
    EXPECT_FLOAT_EQ(dialog->slider->MaxValue(), 4);
    EXPECT_FLOAT_EQ(dialog->slider->MinValue(), 1) << "a split always moves at least one";
    EXPECT_EQ(dialog->countText->text, "选择数量:1");
    dialog->slider->SetValue(3);
    EXPECT_EQ(dialog->countText->text, "选择数量:3");
    const int writes = ProgressWrites();
    ASSERT_TRUE(engine::UITestDriver::Tap(dialog->GetTransform()
                                              ->Find("window/" + std::string(SeparatePanel::kSeparateButton))
                                              ->GetGameObject()));
    // Both halves go out in a single write; two writes could leave a file where wood is missing or
    // doubled.
    EXPECT_EQ(ProgressWrites() - writes, 1);
    EXPECT_EQ(pocket->propDataList[0].count, 2);
    EXPECT_EQ(pocket->propDataList[2].propID, PropID::M_Wood);
    EXPECT_EQ(pocket->propDataList[2].count, 3);
    EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
    const SaveModuleData disk = OnDisk();
    const auto& saved = Named(disk, "背包");
    EXPECT_EQ(saved.propDataList[0].count, 2);
    EXPECT_EQ(saved.propDataList[2].count, 3);
}

TEST_F(SeparatePanelTest, SplittingThroughAFilteredViewChangesTheContainerSlot) {
    Put(*pocket, 0, PropID::M_Wood, 4);
    Put(*pocket, 3, PropID::C_Berry, 6);
    KnapsackPanel* panel = OpenKnapsack();
    // With the filter on, the berries from container slot 3 become shown slot 0. Moving 2 of 6
    // must leave 4 in container slot 3 and put 2 in slot 1, the first free one.
    panel->pocketList->UpdateItemGridDatas({PropType::Consumab}, false);
    SeparatePanel* dialog = OpenSplit(panel, 0);
    ASSERT_TRUE(dialog);
    dialog->slider->SetValue(2);
    dialog->OnSeparateButtonClick();
    EXPECT_EQ(pocket->propDataList[3].count, 4);
    EXPECT_EQ(pocket->propDataList[1].propID, PropID::C_Berry);
    EXPECT_EQ(pocket->propDataList[1].count, 2);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::C_Berry), 6) << "no berries made or lost";
    // Using the shown index as a container index would have split this wood instead.
    EXPECT_EQ(pocket->propDataList[0].count, 4);
}

TEST_F(SeparatePanelTest, AFullPocketRefusesWithAToastAndChangesNothing) {
    // Stacks of 2 are the smallest that can be split, and with every slot taken the split-off
    // piece has nowhere to go.
    for (int i = 0; i < static_cast<int>(pocket->propDataList.size()); ++i)
        Put(*pocket, i, PropID::M_Rock, 2);
    KnapsackPanel* panel = OpenKnapsack();
    SeparatePanel* dialog = OpenSplit(panel, 0);
    ASSERT_TRUE(dialog);
    dialog->OnSeparateButtonClick();
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Rock),
              2 * static_cast<int>(pocket->propDataList.size()));
    EXPECT_EQ(pocket->propDataList[0].count, 2);
    EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
}
