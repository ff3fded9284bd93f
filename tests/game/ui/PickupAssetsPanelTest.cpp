/*
 * Tests the window that shows a container beside the player's pocket, opened either by picking up
 * at a chest in the world or directly on a storage container. Items move one way with the get
 * buttons; the cancel button stores the chosen pocket item in a storage, but deletes it, after a
 * question, at a chest. Each action works on the slot selected last on its side, so tests select
 * first and click second. Results are checked in the live containers and in the save file.
 */
#include "game/ui/PickupAssetsPanel.h"

#include "engine/platform/SafeFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/JsonMangaer.h"
#include "game/core/JsonMapping.h"
#include "game/core/PathData.h"
#include "game/items/MainBoxAssets.h"
#include "game/scene/GameScene.h"
#include "game/ui/ItemGrid.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/PopUpPanel.h"
#include "tests/game/player/PlayerFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

using KnapsackModule::ItemGridData;
using KnapsackModule::KnapsackData;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropGetType;
using KnapsackModule::PropID;

namespace {

class PickupAssetsPanelTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("GameScene");
        // The holder stays inactive until the scene component has its player, so the component is
        // never active without one.
        holder->SetActive(false);
        holder->AddComponent<GameScene>()->player = player;
        holder->SetActive(true);
        engine::Engine::RunFrames(1);
    }

    // Null when the window is absent or hidden, which the tests also use to check that it closed.
    PickupAssetsPanel* Panel() {
        engine::GameObject* panel = UIManager::GetExistUIPanel(PathData::UIPanel_PickupAssetsPanel);
        return panel && panel->ActiveSelf() ? panel->GetComponent<PickupAssetsPanel>() : nullptr;
    }
    // Opens the window on a storage container of the progress record.
    PickupAssetsPanel* OpenStorage(const std::shared_ptr<KnapsackData>& storage) {
        engine::GameObject* object = UIManager::ShowUIPanel(PathData::UIPanel_PickupAssetsPanel);
        auto* panel = object->GetComponent<PickupAssetsPanel>();
        // The kind passed here decides the wording and the action: a storage is titled 储物箱 and its
        // cancel button stores (存入), while a chest is titled 宝箱 and the button deletes (删除).
        panel->SetData(PropID::B_Storage, storage);
        return panel;
    }
    // Created inside the progress record's own list, so it is saved with the progress and can be
    // found in the file by name.
    std::shared_ptr<KnapsackData> Storage() {
        return KnapsackManager::CreateKnapsack(KnapsackModule::KnapsackType::SaveBox, "储物箱",
                                               &Save().saveKnapsackDataList);
    }
    // The index is a position in the shown list, which differs from the slot in the container when
    // the view is packed.
    static void Select(KnapsackList* list, int index) { list->SelectItemGrid(list->ItemGrids()[index]); }
    static bool Usable(const engine::Handle<engine::Button>& button) { return button->Interactable(); }

    // The progress record as the file on disk holds it.
    SaveModuleData OnDisk() {
        // Text that is missing or cannot be parsed makes the parser throw, so a failed save cannot
        // pass as an empty record.
        SaveModuleData saved;
        JsonMapping::FromJson(
            nlohmann::json::parse(
                engine::SafeFile::Read(data / (PathData::json_saveModuleData + ".json")).value_or("")),
            saved);
        return saved;
    }
    // The reference points into the record passed in. With a temporary, as in Named(OnDisk(),
    // ...), it is good only until the end of that statement and must not be kept. An unknown name
    // throws, so a missing container is not mistaken for an empty one.
    static const KnapsackData& Named(const SaveModuleData& saved, const std::string& name) {
        for (const auto& knapsack : saved.saveKnapsackDataList)
            if (knapsack->name == name) return *knapsack;
        throw std::runtime_error("no container " + name);
    }
};

TEST_F(PickupAssetsPanelTest, TheSameChestOpenedTwiceShowsTheSameRemainingContents) {
    Prop3D* chest = Resource("D_MainBox", "Prop3D", {10, 0, 10});
    auto* box = chest->GetGameObject()->AddComponent<MainBoxAssets>();
    // Stands one unit in front of the chest, within reach of the pickup.
    MovePlayer({10, 0, 9});
    player->Pickup();
    WaitForAction();
    PickupAssetsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(box->knapsackData);
    // A second handle to the same container. Comparing it later compares pointers, so even a
    // refill with equal items in a new container would fail.
    const std::shared_ptr<KnapsackData> contents = box->knapsackData;
    EXPECT_EQ(panel->title_2->text, "宝箱");
    EXPECT_EQ(panel->canelButtonText->text, "删除");
    EXPECT_EQ(panel->zooAssetsList->knapsackData, contents);

    Select(panel->zooAssetsList.Get(), 0);
    // Copied by value, since taking the item empties the slot it came from.
    const ItemGridData taken = contents->propDataList[0];
    ASSERT_NE(taken.propID, PropID::Null);
    panel->OnButtonClick(PickupAssetsPanel::kGetButton);
    EXPECT_EQ(KnapsackManager::GetPropCount(*KnapsackManager::Knapsack_Pocket, taken.propID), taken.count);
    // A copy of the whole list after the first take, to be held against what the second opening
    // shows.
    const auto remaining = contents->propDataList;
    panel->OnButtonClick(PickupAssetsPanel::kCloseButton);
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Panel(), nullptr);

    player->Pickup();
    WaitForAction();
    panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(box->knapsackData, contents) << "never refilled";
    ASSERT_EQ(contents->propDataList.size(), remaining.size());
    for (size_t i = 0; i < remaining.size(); ++i) {
        EXPECT_EQ(contents->propDataList[i].propID, remaining[i].propID);
        EXPECT_EQ(contents->propDataList[i].count, remaining[i].count);
    }
    // Taking everything leaves the chest empty for good.
    Select(panel->zooAssetsList.Get(), 1);
    panel->OnButtonClick(PickupAssetsPanel::kGetAllButton);
    for (const auto& slot : contents->propDataList)
        EXPECT_EQ(slot.propID, PropID::Null);
    panel->OnButtonClick(PickupAssetsPanel::kCloseButton);
    engine::Engine::RunFrames(2);
    // An empty chest is the case where a new filling would be most likely, so it is opened once
    // more.
    player->Pickup();
    WaitForAction();
    EXPECT_EQ(box->knapsackData, contents);
}

TEST_F(PickupAssetsPanelTest, TakingFromTheStorageIsOnDiskOnlyInThePocket) {
    auto storage = Storage();
    KnapsackManager::AddProp(*storage, PropID::M_Wood, 7, PropGetType::Gether);
    PickupAssetsPanel* panel = OpenStorage(storage);
    EXPECT_EQ(panel->title_2->text, "储物箱");
    EXPECT_EQ(panel->canelButtonText->text, "存入");
    Select(panel->zooAssetsList.Get(), 0);
    // Both containers live in one file. A single write means that there is no saved state with the
    // wood in both places or in neither.
    const int writes = JsonMangaer::WriteCount(PathData::json_saveModuleData);
    panel->OnButtonClick(PickupAssetsPanel::kGetButton);
    EXPECT_EQ(JsonMangaer::WriteCount(PathData::json_saveModuleData) - writes, 1);
    const SaveModuleData saved = OnDisk();
    EXPECT_EQ(KnapsackManager::GetPropCount(Named(saved, "背包"), PropID::M_Wood), 7);
    EXPECT_EQ(KnapsackManager::GetPropCount(Named(saved, "储物箱"), PropID::M_Wood), 0);
}

TEST_F(PickupAssetsPanelTest, StoringIsOnDiskOnlyInTheStorageAndAFullStorageRefuses) {
    auto storage = Storage();
    Pocket(PropID::M_Rock, 5);
    PickupAssetsPanel* panel = OpenStorage(storage);
    Select(panel->pocketList.Get(), 0);
    // Selecting a pocket item is what enables the button; the click below goes straight to the
    // handler.
    EXPECT_TRUE(Usable(panel->canelButton));
    const int writes = JsonMangaer::WriteCount(PathData::json_saveModuleData);
    panel->OnButtonClick(PickupAssetsPanel::kCancelButton);
    EXPECT_EQ(JsonMangaer::WriteCount(PathData::json_saveModuleData) - writes, 1);
    SaveModuleData saved = OnDisk();
    EXPECT_EQ(KnapsackManager::GetPropCount(Named(saved, "背包"), PropID::M_Rock), 0);
    EXPECT_EQ(KnapsackManager::GetPropCount(Named(saved, "储物箱"), PropID::M_Rock), 5);

    // Every slot gets 999 wood, so there is neither a free slot nor a stack of rock to add to.
    // Each slot keeps its own index and rawIndex.
    for (auto& slot : storage->propDataList)
        slot = ItemGridData(PropID::M_Wood, 999, slot.index, 0, slot.rawIndex);
    Pocket(PropID::M_Rock, 2);
    Select(panel->pocketList.Get(), 0);
    panel->OnButtonClick(PickupAssetsPanel::kCancelButton);
    EXPECT_TRUE(engine::Log::Contains("储物箱已满"));
    // The refusal has to come before anything is taken from the pocket, or these 2 rocks would be
    // lost.
    EXPECT_EQ(KnapsackManager::GetPropCount(*KnapsackManager::Knapsack_Pocket, PropID::M_Rock), 2);
}

TEST_F(PickupAssetsPanelTest, AWornAxeStoredAndTakenBackKeepsItsDurabilityOnDisk) {
    auto storage = Storage();
    auto& pocket = *KnapsackManager::Knapsack_Pocket;
    // The arguments are id, count, index, hp and rawIndex, so this axe has 45 hp left.
    pocket.propDataList[0] = ItemGridData(PropID::W_Rock_Axe, 1, 0, 45, 0);
    PickupAssetsPanel* panel = OpenStorage(storage);
    Select(panel->pocketList.Get(), 0);
    panel->OnButtonClick(PickupAssetsPanel::kCancelButton);
    EXPECT_EQ(Named(OnDisk(), "储物箱").propDataList[0].hp, 45);
    Select(panel->zooAssetsList.Get(), 0);
    panel->OnButtonClick(PickupAssetsPanel::kGetButton);
    // The whole entry is compared, so count and slot numbers must survive the round trip along
    // with the hp.
    EXPECT_EQ(Named(OnDisk(), "背包").propDataList[0], ItemGridData(PropID::W_Rock_Axe, 1, 0, 45, 0));
    // And once more through "take all".
    Select(panel->pocketList.Get(), 0);
    // Single take and take all are separate actions, so the hp is checked through both.
    panel->OnButtonClick(PickupAssetsPanel::kCancelButton);
    Select(panel->zooAssetsList.Get(), 0);
    panel->OnButtonClick(PickupAssetsPanel::kGetAllButton);
    EXPECT_EQ(Named(OnDisk(), "背包").propDataList[0].hp, 45);
}

TEST_F(PickupAssetsPanelTest, DeletingFromAPackedPocketViewTakesTheChosenSlotOnly) {
    Prop3D* chest = Resource("D_MainBox", "Prop3D", {10, 0, 10});
    chest->GetGameObject()->AddComponent<MainBoxAssets>();
    auto& pocket = *KnapsackManager::Knapsack_Pocket;
    // Wood in slot 0 and rock in slot 2 leave a gap at slot 1, which the packed view closes.
    pocket.propDataList[0] = ItemGridData(PropID::M_Wood, 4, 0, 0, 0);
    pocket.propDataList[2] = ItemGridData(PropID::M_Rock, 6, 2, 0, 2);
    MovePlayer({10, 0, 9});
    player->Pickup();
    WaitForAction();
    PickupAssetsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Packed: the stone shows second but lives in slot 2.
    panel->pocketList->UpdateItemGridDatas({KnapsackModule::PropType::Material}, false);
    // Position 1 in the list is pocket slot 2. Using the position as a slot number would hit the
    // empty slot 1 and leave the rock where it is.
    Select(panel->pocketList.Get(), 1);
    panel->OnButtonClick(PickupAssetsPanel::kCancelButton);
    // At a chest the click above only asks; the deletion follows from this confirmation.
    UIManager::GetExistUIPanel(PathData::UIPanel_PopUpPanel)
        ->GetComponent<PopUpPanel>()
        ->OnButtonClick(PopUpPanel::kOkButton);
    engine::Engine::RunFor(0.5f);
    EXPECT_EQ(pocket.propDataList[2].propID, PropID::Null);
    // The neighbour must keep its count and its slot, which shows that only the chosen entry was
    // changed.
    EXPECT_EQ(pocket.propDataList[0], ItemGridData(PropID::M_Wood, 4, 0, 0, 0));
    EXPECT_EQ(KnapsackManager::GetPropCount(Named(OnDisk(), "背包"), PropID::M_Rock), 0);
    EXPECT_EQ(KnapsackManager::GetPropCount(Named(OnDisk(), "背包"), PropID::M_Wood), 4);
}

TEST_F(PickupAssetsPanelTest, DeletingFromThePocketAsksAndIsSaved) {
    Prop3D* chest = Resource("D_MainBox", "Prop3D", {10, 0, 10});
    chest->GetGameObject()->AddComponent<MainBoxAssets>();
    Pocket(PropID::M_Rock, 5);
    MovePlayer({10, 0, 9});
    player->Pickup();
    WaitForAction();
    PickupAssetsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Select(panel->pocketList.Get(), 0);
    panel->OnButtonClick(PickupAssetsPanel::kCancelButton);
    engine::GameObject* popUp = UIManager::GetExistUIPanel(PathData::UIPanel_PopUpPanel);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->GetComponent<PopUpPanel>()->hint->text, "是否删除该道具？");
    // Still 5, because nothing may be removed before the player confirms.
    EXPECT_EQ(KnapsackManager::GetPropCount(*KnapsackManager::Knapsack_Pocket, PropID::M_Rock), 5);
    popUp->GetComponent<PopUpPanel>()->OnButtonClick(PopUpPanel::kOkButton);
    engine::Engine::RunFor(0.5f);
    EXPECT_EQ(KnapsackManager::GetPropCount(*KnapsackManager::Knapsack_Pocket, PropID::M_Rock), 0);
    EXPECT_EQ(KnapsackManager::GetPropCount(Named(OnDisk(), "背包"), PropID::M_Rock), 0);
}

TEST_F(PickupAssetsPanelTest, ButtonsAreUsableOnlyWithAnItemSelectedOnTheirSide) {
    auto storage = Storage();
    KnapsackManager::AddProp(*storage, PropID::M_Wood, 3, PropGetType::Gether);
    Pocket(PropID::M_Rock, 1);
    PickupAssetsPanel* panel = OpenStorage(storage);
    // Both sides hold items, so it is the missing selection that keeps the buttons off.
    EXPECT_FALSE(Usable(panel->getButton));
    EXPECT_FALSE(Usable(panel->getAllButton));
    EXPECT_FALSE(Usable(panel->canelButton));
    Select(panel->zooAssetsList.Get(), 0);
    EXPECT_TRUE(Usable(panel->getButton));
    // Take all also waits for a selection, although it does not act on a single slot.
    EXPECT_TRUE(Usable(panel->getAllButton));
    EXPECT_FALSE(Usable(panel->canelButton));
    Select(panel->pocketList.Get(), 0);
    // The two sides keep separate selections, so choosing a pocket item enables the cancel button
    // on its own.
    EXPECT_TRUE(Usable(panel->canelButton));
    // An empty slot selected counts as nothing.
    Select(panel->zooAssetsList.Get(), 3);
    EXPECT_FALSE(Usable(panel->getButton));
}

TEST_F(PickupAssetsPanelTest, AFullPocketTakesNothing) {
    auto storage = Storage();
    KnapsackManager::AddProp(*storage, PropID::M_Wood, 3, PropGetType::Gether);
    // Full stacks of another item leave no free slot and no wood stack to fill up.
    for (auto& slot : KnapsackManager::Knapsack_Pocket->propDataList)
        slot = ItemGridData(PropID::M_Rock, 999, slot.index, 0, slot.rawIndex);
    PickupAssetsPanel* panel = OpenStorage(storage);
    Select(panel->zooAssetsList.Get(), 0);
    panel->OnButtonClick(PickupAssetsPanel::kGetButton);
    EXPECT_TRUE(engine::Log::Contains("背包已满"));
    EXPECT_EQ(KnapsackManager::GetPropCount(*storage, PropID::M_Wood), 3);
    // Take all must refuse in the same way and leave all 3 wood in the storage.
    panel->OnButtonClick(PickupAssetsPanel::kGetAllButton);
    EXPECT_EQ(KnapsackManager::GetPropCount(*storage, PropID::M_Wood), 3);
}

} // namespace
