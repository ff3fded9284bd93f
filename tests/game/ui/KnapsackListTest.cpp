/*
 * Exercises the inventory lists through the screen: eating, deleting, equipping, unloading,
 * dragging and long-pressing. The recurring concern is that a filtered view packs its items, so
 * the position shown differs from the container slot, and actions must go by the entry's raw
 * index. Actions act on the selected slot, so tests tap a slot before a button of the bar. Many
 * checks compare memory with the file on disk, and several count the writes to pin down one save
 * per action.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/InventoryFixture.h"
#include "game/ui/PopUpPanel.h"
#include "game/ui/PropGameCtrl.h"

#include <memory>

using KnapsackModule::PropID;
using KnapsackModule::PropType;

class KnapsackListTest : public InventoryFixture {
protected:
    PropGameCtrl* Bar(KnapsackPanel* panel) { return panel->pocketList->propGameCtrl.Get(); }
    // Tries the button by its path under the pop-up first and falls back to its bare name. A
    // failed assertion here leaves only this helper, not the calling test.
    void ConfirmPopUp() {
        ASSERT_TRUE(Tap(PathData::UIPanel_PopUpPanel + "/" + PopUpPanel::kOkButton) ||
                    Tap(std::string(PopUpPanel::kOkButton)));
        Frames(1);
    }
};

TEST_F(KnapsackListTest, FilteredViewPacksItemsAndKeepsTheirContainerPositions) {
    auto container = std::make_shared<KnapsackModule::KnapsackData>();
    container->propDataList = {
        ItemGridData(PropID::M_Wood, 3, 0, 0, 0), ItemGridData(PropID::Null, 0, 1, 0, 1),
        ItemGridData(PropID::C_Berry, 2, 2, 0, 2), ItemGridData(PropID::Null, 0, 3, 0, 3)};
    // A list on its own is enough here, because the filter needs only the container and no screen.
    auto* list = engine::GameObject::Create("list")->AddComponent<KnapsackList>();
    list->knapsackData = container;
    const auto shown = list->GetPropDataList({PropType::Material, PropType::Consumab});
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].propID, PropID::M_Wood);
    EXPECT_EQ(shown[0].rawIndex, 0);
    // The berries sit in container slot 2 but come second in the view, so their index is 1 and
    // their raw index stays 2.
    EXPECT_EQ(shown[1].propID, PropID::C_Berry);
    EXPECT_EQ(shown[1].rawIndex, 2);
    EXPECT_EQ(shown[1].index, 1);
    // The view keeps the container's length. Positions left over after packing become empty
    // entries whose two indexes both equal their position.
    for (int i : {2, 3}) {
        EXPECT_EQ(shown[i].propID, PropID::Null);
        EXPECT_EQ(shown[i].rawIndex, i);
        EXPECT_EQ(shown[i].index, i);
    }
    const auto materials = list->GetPropDataList({PropType::Material});
    EXPECT_EQ(materials[1].propID, PropID::Null);
    // The call also remembers its filter in the list, replacing the one from the call before.
    EXPECT_EQ(list->propTypeArr, std::vector<PropType>{PropType::Material});
}

TEST_F(KnapsackListTest, ThreeBerriesWithinTheSoundGateApplyThriceAndPlayOnce) {
    dataManager->saveModuleData.foodFullValue = 50;
    Put(*pocket, 0, PropID::C_Berry, 5);
    KnapsackPanel* panel = OpenKnapsack();
    ASSERT_TRUE(Tap(SlotOf(panel->pocketList.Get(), 0)));
    ASSERT_EQ(Bar(panel)->use_bt_text->text, KnapsackList::kUseLabel);
    // Taken after the screen has opened, so only the writes caused by eating are counted.
    const int writes = ProgressWrites();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Tap(Bar(panel)->use_bt.Get()));
    EXPECT_EQ(ProgressWrites() - writes, 3) << "one save per berry";
    // Each berry adds 5, so three take the value from 50 to 65.
    EXPECT_EQ(dataManager->saveModuleData.foodFullValue, 65);
    EXPECT_EQ(pocket->propDataList[0].count, 2);
    EXPECT_EQ(Played("eat"), 1);
    EXPECT_EQ(OnDisk().foodFullValue, 65);
    EXPECT_EQ(Named(OnDisk(), "背包").propDataList[0].count, 2);
    // Waits out the sound gate, so the fourth berry is heard again.
    RunFor(1.6f);
    ASSERT_TRUE(Tap(Bar(panel)->use_bt.Get()));
    EXPECT_EQ(Played("eat"), 2);
}

TEST_F(KnapsackListTest, EatingFromAPackedViewTakesFromTheChosenSlot) {
    Put(*pocket, 0, PropID::M_Wood, 4);
    Put(*pocket, 2, PropID::C_Berry, 5);
    KnapsackPanel* panel = OpenKnapsack();
    KnapsackList* list = panel->pocketList.Get();
    // The berries show first but live in slot 2.
    list->UpdateItemGridDatas({PropType::Consumab}, false);
    // View position 0 shows the berries of slot 2; going by the view position would hit the wood
    // in slot 0.
    ASSERT_TRUE(Tap(SlotOf(list, 0)));
    ASSERT_EQ(Bar(panel)->use_bt_text->text, KnapsackList::kUseLabel);
    ASSERT_TRUE(Tap(Bar(panel)->use_bt.Get()));
    EXPECT_EQ(pocket->propDataList[2].count, 4);
    // The whole entry is compared, so a change to any part of it that equality covers would show.
    EXPECT_EQ(pocket->propDataList[0], ItemGridData(PropID::M_Wood, 4, 0, 0, 0));
    EXPECT_EQ(Named(OnDisk(), "背包").propDataList[2].count, 4);
}

TEST_F(KnapsackListTest, DeletingClearsThePocketEntryAtTheSelectedRawIndexAndSaves) {
    Put(*pocket, 0, PropID::M_Wood, 4);
    Put(*pocket, 2, PropID::M_Rock, 6);
    KnapsackPanel* panel = OpenKnapsack();
    KnapsackList* list = panel->pocketList.Get();
    // A packed view: the stone is shown second but lives in slot 2.
    list->UpdateItemGridDatas({PropType::Material}, false);
    ASSERT_TRUE(Tap(SlotOf(list, 1)));
    // Confirms the premise: the second item shown really maps to slot 2, so shown and raw position
    // differ.
    ASSERT_EQ(list->currentItemGrid->GetItemGridData()->rawIndex, 2);
    ASSERT_TRUE(Tap(Bar(panel)->delete_bt.Get()));
    // Gives the pop-up time to open before its button is tapped.
    Frames(20);
    // Counted from here so that only the confirmed deletion is measured, which must save once.
    const int writes = ProgressWrites();
    ConfirmPopUp();
    EXPECT_EQ(ProgressWrites() - writes, 1);
    EXPECT_EQ(pocket->propDataList[2].propID, PropID::Null);
    EXPECT_EQ(pocket->propDataList[2].count, 0);
    EXPECT_EQ(pocket->propDataList[0].count, 4);
    EXPECT_EQ(Named(OnDisk(), "背包").propDataList[2].propID, PropID::Null);
    EXPECT_EQ(Named(OnDisk(), "背包").propDataList[0].propID, PropID::M_Wood);
}

TEST_F(KnapsackListTest, DeletingWithAnEquipmentSlotSelectedLeavesThePocketAlone) {
    Put(*pocket, 0, PropID::W_Rock_Axe, 1, 150);
    // The same axe lies at index 0 of both containers, so a deletion that mixed up the lists would
    // empty the pocket slot.
    Put(*column, 0, PropID::W_Rock_Axe, 1, 150);
    KnapsackPanel* panel = OpenKnapsack();
    ASSERT_TRUE(Tap(SlotOf(panel->pocketList.Get(), 0)));
    ASSERT_TRUE(Tap(SlotOf(panel->equipmentList.Get(), 0)));
    // The bar offers no delete for a worn piece; a press anyway must not reach the pocket.
    EXPECT_FALSE(Bar(panel)->delete_bt->Interactable());
    // Calls the handler directly, since a disabled button would not pass the press on.
    panel->equipmentList->OnDeleteButtonClick();
    // The pop-up need not appear. If it does, it is confirmed, so the checks below cover both
    // ways.
    if (engine::GameObject* popUp = UIManager::GetExistUIPanel(PathData::UIPanel_PopUpPanel);
        popUp && popUp->ActiveSelf())
        popUp->GetComponent<PopUpPanel>()->OnButtonClick(PopUpPanel::kOkButton);
    Frames(1);
    EXPECT_EQ(pocket->propDataList[0].propID, PropID::W_Rock_Axe);
    EXPECT_EQ(Named(OnDisk(), "背包").propDataList[0].propID, PropID::W_Rock_Axe);
    EXPECT_EQ(column->propDataList[0].propID, PropID::W_Rock_Axe);
}

TEST_F(KnapsackListTest, UnloadingTheHeldWeaponGivesBareHandsAndASecondWeaponLeavesTheHand) {
    Put(*column, 0, PropID::W_Rock_Axe, 1, 150);
    Put(*column, 2, PropID::W_Rock_PickAxe, 1, 150);
    // Puts the axe in hand, leaving the pickaxe equipped but not held.
    weapons->SwitchWeapon(column->propDataList[0], false);
    KnapsackPanel* panel = OpenKnapsack();
    KnapsackList* equipment = panel->equipmentList.Get();

    ASSERT_TRUE(Tap(SlotOf(equipment, 2)));
    ASSERT_EQ(Bar(panel)->use_bt_text->text, KnapsackList::kUnloadLabel);
    ASSERT_TRUE(Tap(Bar(panel)->use_bt.Get()));
    // Unloading the pickaxe that is not held must leave the axe in hand.
    EXPECT_EQ(playerCtrl->currentWeaponProp->PropID(), PropID::W_Rock_Axe);
    EXPECT_EQ(column->propDataList[2].propID, PropID::Null);

    ASSERT_TRUE(Tap(SlotOf(equipment, 0)));
    ASSERT_TRUE(Tap(Bar(panel)->use_bt.Get()));
    // Once the held axe is unloaded, the hand falls back to the fist entry, not to an empty one.
    EXPECT_EQ(playerCtrl->currentWeaponProp->PropID(), PropID::W_Fist);
    EXPECT_EQ(column->propDataList[0].propID, PropID::Null);
    // Unloaded weapons return to the pocket, one of each, so nothing is lost or doubled.
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::W_Rock_Axe), 1);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::W_Rock_PickAxe), 1);
    EXPECT_EQ(Named(OnDisk(), "装备栏").propDataList[0].propID, PropID::Null);
}

TEST_F(KnapsackListTest, EquipButtonPutsTheWeaponInTheFirstSlotAndInHand) {
    Put(*pocket, 3, PropID::W_Rock_Axe, 1, 150);
    KnapsackPanel* panel = OpenKnapsack();
    ASSERT_TRUE(Tap(SlotOf(panel->pocketList.Get(), 3)));
    ASSERT_EQ(Bar(panel)->use_bt_text->text, KnapsackList::kEquipLabel);
    const int writes = ProgressWrites();
    ASSERT_TRUE(Tap(Bar(panel)->use_bt.Get()));
    // Emptying the pocket slot, filling the column and taking the weapon in hand must share a
    // single save.
    EXPECT_EQ(ProgressWrites() - writes, 1);
    EXPECT_EQ(column->propDataList[0].propID, PropID::W_Rock_Axe);
    EXPECT_EQ(pocket->propDataList[3].propID, PropID::Null);
    ASSERT_TRUE(playerCtrl->currentWeaponProp);
    EXPECT_EQ(playerCtrl->currentWeaponProp->PropID(), PropID::W_Rock_Axe);
    // The held weapon is saved apart from the column, so it is checked on its own.
    ASSERT_TRUE(OnDisk().saveWeapon);
    EXPECT_EQ(OnDisk().saveWeapon->propID, PropID::W_Rock_Axe);
}

TEST_F(KnapsackListTest, DraggingAWeaponOntoTheWeaponSlotEquipsItAndAMaterialSnapsBack) {
    Put(*pocket, 0, PropID::W_Rock_Axe, 1, 150);
    Put(*pocket, 1, PropID::M_Wood, 7);
    KnapsackPanel* panel = OpenKnapsack();
    ItemGrid* weaponSlot = SlotOf(panel->equipmentList.Get(), 0);

    // The refused drag goes first, while the weapon slot is still empty, so that any wrong
    // acceptance would show there.
    Drag(SlotOf(panel->pocketList.Get(), 1), weaponSlot);
    Frames(2);
    EXPECT_EQ(pocket->propDataList[1].count, 7);
    EXPECT_EQ(column->propDataList[0].propID, PropID::Null);
    EXPECT_TRUE(SlotOf(panel->pocketList.Get(), 1)->img->GetGameObject()->ActiveSelf()) << "snapped back";

    // Taken after the refused drag, so that the count covers only the equip.
    const int writes = ProgressWrites();
    Drag(SlotOf(panel->pocketList.Get(), 0), weaponSlot);
    Frames(2);
    EXPECT_EQ(ProgressWrites() - writes, 1);
    EXPECT_EQ(column->propDataList[0].propID, PropID::W_Rock_Axe);
    EXPECT_EQ(pocket->propDataList[0].propID, PropID::Null);
    ASSERT_TRUE(playerCtrl->currentWeaponProp);
    EXPECT_EQ(playerCtrl->currentWeaponProp->PropID(), PropID::W_Rock_Axe);
    // The image that follows the pointer must be hidden again after the drop.
    EXPECT_FALSE(panel->pocketList->currentPropImg->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Named(OnDisk(), "装备栏").propDataList[0].propID, PropID::W_Rock_Axe);

    // And back into the pocket: bare hands.
    Drag(weaponSlot, SlotOf(panel->pocketList.Get(), 5));
    Frames(2);
    // The axe lands in the slot it was dropped on, not in the first free one.
    EXPECT_EQ(pocket->propDataList[5].propID, PropID::W_Rock_Axe);
    EXPECT_EQ(playerCtrl->currentWeaponProp->PropID(), PropID::W_Fist);
}

TEST_F(KnapsackListTest, LongPressShowsTheDescriptionAndTheReleaseClosesIt) {
    Put(*pocket, 0, PropID::C_Berry, 3);
    KnapsackPanel* panel = OpenKnapsack();
    ItemGrid* slot = SlotOf(panel->pocketList.Get(), 0);
    const engine::Vector2 at = engine::UITestDriver::CenterOf(slot->GetGameObject());
    engine::UITestDriver::Press(at);
    // Still too short for a long press. The next wait brings the total to 0.7 seconds, so the
    // threshold lies between 0.3 and 0.7.
    RunFor(0.3f);
    EXPECT_FALSE(UIManager::GetExistUIPanel(PathData::UIPanel_DescriptionPanel));
    RunFor(0.4f);
    engine::GameObject* description = UIManager::GetExistUIPanel(PathData::UIPanel_DescriptionPanel);
    ASSERT_TRUE(description);
    EXPECT_TRUE(description->ActiveSelf());
    engine::UITestDriver::Release(at);
    // No frame runs after the release, so the description has to close within the release itself.
    EXPECT_FALSE(description->ActiveSelf());
    // The press also selects the slot, and closing the description keeps that selection.
    EXPECT_TRUE(panel->pocketList->currentItemGrid == slot);
}
