/*
 * Plays the forge screen at two workbenches through a slot's whole life: unlock, start, count
 * down, finish and collect. Each bench's scene object shares its slot record with the save, and
 * the panel finds that record through the building manager's current object. Tests write a slot's
 * time directly instead of waiting, then let the panel refresh and read its rows. The materials
 * leave the pocket at the start and the product enters it on collection. A missing record, a full
 * pocket, busy slots and the tutorial steps are covered as well.
 */
#include "game/ui/ForgePanel.h"

#include "content/buildings/BuildingContent.h"
#include "engine/ui/Text.h"
#include "game/building/BuildMananger.h"
#include "game/building/BuildingData.h"
#include "game/missions/GuidanceMananger.h"
#include "game/ui/MaterialPanel.h"
#include "game/ui/PopUpPanel.h"
#include "game/ui/RewardsFixture.h"

#include <memory>

using engine::GameObject;
using KnapsackModule::PropID;

namespace {

// Two workbenches standing in the camp, each with its record in the save (slot 0 unlocked), the
// building manager, and videos watched to the end. Planks take 125 s, a camping frame 0 s.
class ForgePanelTest : public RewardsFixture {
protected:
    // Pins the two recipe times the tests rely on, so that a change in the shipped table does not
    // break them. Ids are stored as numbers in the table, hence the casts.
    void Tweak(nlohmann::json& configs) override {
        for (auto& recipe : configs["MakeDataConfigs"]) {
            if (recipe["makePropID"] == static_cast<int>(PropID::M_WoodPlank)) recipe["makeTime"] = 125;
            if (recipe["makePropID"] == static_cast<int>(PropID::B_CampingFrame)) recipe["makeTime"] = 0;
        }
    }

    void SetUp() override {
        RewardsFixture::SetUp();
        castaway::InstallBuildingContent();
        // Registers a bare object under the gift bag's path, so the full pocket test can see the
        // offer open without the real screen.
        engine::Resources::Register("UIPanel/GiftBagPanel", [] {
            return GameObject::CreateWith<engine::RectTransform>("GiftBagPanel");
        });
        castaway::CreateBuildMananger(GameObject::Create("Buildings")->GetTransform(), nullptr, nullptr);
        Frames(2);
        build = BuildMananger::instance.Get();
        ASSERT_TRUE(build);
        benchA = Bench(0);
        benchB = Bench(1);
    }

    // Appends the record to the save, so the order of the calls in SetUp decides the index: benchA
    // is 0 and benchB is 1.
    GameObject* Bench(int i) {
        auto record = std::make_shared<BuildData>();
        record->propID = PropID::B_WorkBench;
        record->name = "B_WorkBench";
        record->posX = i * 5.0;
        // An idle slot keeps a full cycle in its time, so the time alone does not say whether a
        // slot is in use. An idle slot is one whose propID is Null.
        for (auto& slot : record->AutoYieldDataArr)
            slot.time = BuildMananger::kYieldSeconds;
        record->AutoYieldDataArr[0].isUnlock = true;
        dataManager->saveModuleData.buildData.push_back(record);
        GameObject* bench = GameObject::Create("B_WorkBench");
        bench->AddComponent<BuildingData>()->buildData = record;
        return bench;
    }
    // Returns a reference into the record shared with the save, so assigning through it changes
    // the running game.
    static BuildData& Record(GameObject* bench) { return *bench->GetComponent<BuildingData>()->buildData; }

    // The forge opened by the HUD's interaction at the bench.
    ForgePanel* Open(GameObject* bench) {
        // Both fields are set before the screen is shown, because the panel binds to the building
        // they name.
        build->currentObj = bench;
        build->currentType = BuildingType::WorkBench;
        GameObject* screen = UIManager::ShowUIPanel(PathData::UIPanel_ForgePanel);
        Frames(2);
        return screen ? screen->GetComponent<ForgePanel>() : nullptr;
    }
    static void Close(ForgePanel* panel) {
        panel->OnButtonClick(ForgePanel::kCloseButton);
        Frames(1);
    }
    static bool Select(ForgePanel* panel, PropID product) {
        KnapsackList* list = panel->forgeList.Get();
        for (ItemGrid* slot : list->ItemGrids()) {
            const auto* entry = slot->GetItemGridData();
            // An empty grid has no entry, so the pointer is checked before its propID is read.
            if (entry && entry->propID == product) {
                list->SelectItemGrid(slot);
                return true;
            }
        }
        return false;
    }
    static GameObject* Row(ForgePanel* panel, int i, const std::string& path) {
        return panel->items->GetChild(i)->Find(path)->GetGameObject();
    }
    static std::string RowText(ForgePanel* panel, int i, const std::string& path) {
        return Row(panel, i, path)->GetComponent<engine::Text>()->text;
    }
    // True means that the product was listed and the tap landed, not that a run began. With no
    // free slot it still returns true.
    bool Start(ForgePanel* panel, PropID product) {
        if (!Select(panel, product)) return false;
        return Tap(panel->okBtn->GetGameObject());
    }
    static bool Tap(GameObject* object) { return engine::UITestDriver::Tap(object); }
    static bool Logged(const std::string& text) {
        for (const auto& line : engine::Log::Captured())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
    int Count(PropID id) const { return KnapsackManager::GetPropCount(*pocket, id); }

    BuildMananger* build = nullptr;
    GameObject* benchA = nullptr;
    GameObject* benchB = nullptr;
};

TEST_F(ForgePanelTest, ARunningSlotCountsInMinutesAndTurnsIntoCollectTwoRefreshesAfterZero) {
    Put(*pocket, 0, PropID::M_Wood, 5);
    ForgePanel* panel = Open(benchA);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Start(panel, PropID::M_WoodPlank));
    // A plank costs two wood, so 5 becomes 3 as soon as the run starts.
    EXPECT_EQ(Count(PropID::M_Wood), 3) << "the materials go at the start";
    EXPECT_EQ(Record(benchA).AutoYieldDataArr[0].propID, PropID::M_WoodPlank);
    // 125 seconds are 2 minutes and 5 seconds, with the seconds padded to two digits.
    EXPECT_EQ(RowText(panel, 0, "time"), "2分05秒");
    EXPECT_TRUE(Row(panel, 0, "time")->ActiveSelf());
    EXPECT_EQ(RowText(panel, 0, "done_bt/Text"), ForgePanel::kFinishLabel);
    EXPECT_TRUE(Row(panel, 0, "done_bt/video")->ActiveSelf());
    EXPECT_EQ(OnDisk().buildData[0]->AutoYieldDataArr[0].time, 125);

    // Jumps the record close to its end. RunFor(1) then gives the panel one refresh to pick the
    // value up.
    Record(benchA).AutoYieldDataArr[0].time = 1;
    RunFor(1);
    EXPECT_EQ(RowText(panel, 0, "time"), "0分01秒");
    Record(benchA).AutoYieldDataArr[0].time = 0;
    RunFor(1);
    // Zero seconds are shown as a single 0, unlike the padded 01 above.
    EXPECT_EQ(RowText(panel, 0, "time"), "0分0秒");
    EXPECT_EQ(RowText(panel, 0, "done_bt/Text"), ForgePanel::kFinishLabel) << "one refresh after zero";
    // The refresh that shows zero still offers to finish. The one after it swaps the label to
    // collect and hides the time and the video mark.
    RunFor(1);
    EXPECT_EQ(RowText(panel, 0, "done_bt/Text"), ForgePanel::kCollectLabel);
    EXPECT_FALSE(Row(panel, 0, "time")->ActiveSelf());
    EXPECT_FALSE(Row(panel, 0, "done_bt/video")->ActiveSelf());
}

TEST_F(ForgePanelTest, AZeroSecondRecipeIsCollectableOnTheNextRefresh) {
    Put(*pocket, 0, PropID::M_Wood, 5);
    Put(*pocket, 1, PropID::M_Rock, 5);
    ForgePanel* panel = Open(benchA);
    ASSERT_TRUE(Start(panel, PropID::B_CampingFrame));
    // One refresh is enough here because the slot starts at zero, while the countdown above needs
    // two after its time is set to zero.
    RunFor(1);
    EXPECT_EQ(RowText(panel, 0, "done_bt/Text"), ForgePanel::kCollectLabel);
    ASSERT_TRUE(Tap(Row(panel, 0, "done_bt")));
    EXPECT_EQ(Count(PropID::B_CampingFrame), 1);
}

TEST_F(ForgePanelTest, TwoWorkbenchesShareOneRecipeListButKeepTheirOwnSlots) {
    Put(*pocket, 0, PropID::M_Wood, 5);
    ForgePanel* panel = Open(benchA);
    ASSERT_TRUE(Start(panel, PropID::M_WoodPlank));
    // Keeps the list object itself, so the comparison after reopening tests for the same object
    // and not for equal contents.
    const auto recipes = panel->forgeList->knapsackData;
    Close(panel);
    panel = Open(benchB);
    EXPECT_EQ(panel->forgeList->knapsackData, recipes);
    // The index is the bench's position in the save's building list.
    EXPECT_EQ(panel->buildIndex, 1);
    EXPECT_FALSE(Row(panel, 0, "done_bt")->ActiveSelf()) << "the second bench's slot is idle";
    EXPECT_EQ(Record(benchB).AutoYieldDataArr[0].propID, PropID::Null);
    // Opening the forge at a second bench must reuse the knapsack of that name and not add another
    // one.
    int named = 0;
    for (const auto& knapsack : dataManager->knapsackDataList)
        named += knapsack->name == "工作台";
    EXPECT_EQ(named, 1);
    // The bench's recipes, in table order, without the field and the pen.
    EXPECT_EQ(recipes->propDataList[0].propID, PropID::B_CampingFrame);
    for (const auto& entry : recipes->propDataList) {
        EXPECT_NE(entry.propID, PropID::B_Cropland);
        EXPECT_NE(entry.propID, PropID::B_Rail);
    }
}

TEST_F(ForgePanelTest, CollectingPutsTheProductInThePocketInTheSaveThatFreesTheSlot) {
    // Sets up a finished run directly, so no materials or waiting are needed.
    Record(benchA).AutoYieldDataArr[0].propID = PropID::M_WoodPlank;
    Record(benchA).AutoYieldDataArr[0].time = 0;
    ForgePanel* panel = Open(benchA);
    RunFor(1);
    // Taken just before the tap, so writes made while opening and refreshing do not count.
    const int writes = ProgressWrites();
    ASSERT_TRUE(Tap(Row(panel, 0, "done_bt")));
    // The product's arrival and the freed slot belong in one write. With two, a stop in between
    // could leave a save that holds the plank twice or not at all.
    EXPECT_EQ(ProgressWrites() - writes, 1);
    const SaveModuleData disk = OnDisk();
    EXPECT_EQ(KnapsackManager::GetPropCount(Named(disk, "背包"), PropID::M_WoodPlank), 1);
    EXPECT_EQ(disk.buildData[0]->AutoYieldDataArr[0].propID, PropID::Null);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_WoodPlank, KnapsackModule::PropGetType::Make),
              1);
    // The pop-up only shows it: closing it without OK keeps it, OK adds nothing.
    GameObject* popUp = UIManager::GetExistUIPanel(PathData::UIPanel_PopUpPanel);
    ASSERT_TRUE(popUp && popUp->ActiveSelf());
    popUp->GetComponent<PopUpPanel>()->OnButtonClick(PopUpPanel::kOkButton);
    Frames(30);
    EXPECT_EQ(Count(PropID::M_WoodPlank), 1);
    EXPECT_FALSE(Row(panel, 0, "done_bt")->ActiveSelf());
}

TEST_F(ForgePanelTest, CollectingWithAFullPocketOffersTheExpansionAndKeepsTheProduct) {
    // Fills each slot with an axe, which leaves neither an empty slot nor a plank stack to join.
    for (int i = 0; i < static_cast<int>(pocket->propDataList.size()); ++i)
        Put(*pocket, i, PropID::W_Rock_Axe, 1, 100);
    Record(benchA).AutoYieldDataArr[0].propID = PropID::M_WoodPlank;
    Record(benchA).AutoYieldDataArr[0].time = 0;
    ForgePanel* panel = Open(benchA);
    RunFor(1);
    ASSERT_TRUE(Tap(Row(panel, 0, "done_bt")));
    GameObject* offer = UIManager::GetExistUIPanel(PathData::GiftBagPanel);
    EXPECT_TRUE(offer && offer->ActiveSelf());
    // The slot still holds the plank, so it can be collected once there is room.
    EXPECT_EQ(Record(benchA).AutoYieldDataArr[0].propID, PropID::M_WoodPlank);
    EXPECT_EQ(Count(PropID::M_WoodPlank), 0);
}

TEST_F(ForgePanelTest, ClosingTheScreenKeepsTheSlotAndReopeningShowsIt) {
    Put(*pocket, 0, PropID::M_Wood, 5);
    ForgePanel* panel = Open(benchA);
    ASSERT_TRUE(Start(panel, PropID::M_WoodPlank));
    Close(panel);
    EXPECT_FALSE(panel->IsInvoking("UpdateYieldData")) << "the screen refreshes only while shown";
    // Lets the run end while the screen is closed. The panel must read the record afresh on
    // opening.
    Record(benchA).AutoYieldDataArr[0].time = 0;
    panel = Open(benchA);
    RunFor(1);
    EXPECT_EQ(RowText(panel, 0, "done_bt/Text"), ForgePanel::kCollectLabel);
}

TEST_F(ForgePanelTest, ABuildingWithoutARecordRefusesEverySlotOperation) {
    Put(*pocket, 0, PropID::M_Wood, 5);
    GameObject* stray = GameObject::Create("B_WorkBench");
    auto record = std::make_shared<BuildData>();
    record->propID = PropID::B_WorkBench;
    // The record is never added to the save, which is what gives index -1. Slot 0 is unlocked so
    // that the refusal cannot be blamed on a locked slot.
    record->AutoYieldDataArr[0].isUnlock = true;
    stray->AddComponent<BuildingData>()->buildData = record;
    ForgePanel* panel = Open(stray);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->buildIndex, -1);
    EXPECT_TRUE(Logged("建筑下标错误：-1"));
    ASSERT_TRUE(Select(panel, PropID::M_WoodPlank));
    // The handlers are called directly to reach the refusal in each of them, whatever the rows
    // show.
    panel->OnForgeClick();
    panel->OnDoneClick(0);
    panel->OnAddForgePos(1);
    EXPECT_EQ(Count(PropID::M_Wood), 5);
    EXPECT_EQ(record->AutoYieldDataArr[0].propID, PropID::Null);
    EXPECT_FALSE(record->AutoYieldDataArr[1].isUnlock);
}

TEST_F(ForgePanelTest, ASlotMakingSomethingWithoutARecipeRowIsShownIdleAndCanBeUsed) {
    Put(*pocket, 0, PropID::M_Wood, 5);
    // Rock has no row in the recipe table, so the panel has nothing to draw for this slot.
    Record(benchA).AutoYieldDataArr[0].propID = PropID::M_Rock;
    Record(benchA).AutoYieldDataArr[0].time = 0;
    ForgePanel* panel = Open(benchA);
    RunFor(1);
    EXPECT_FALSE(Row(panel, 0, "done_bt")->ActiveSelf());
    EXPECT_FALSE(Row(panel, 0, "kuang/icon")->ActiveSelf());
    // Starting a plank overwrites the leftover, so such a slot is not blocked for good.
    ASSERT_TRUE(Start(panel, PropID::M_WoodPlank));
    EXPECT_EQ(Record(benchA).AutoYieldDataArr[0].propID, PropID::M_WoodPlank);
}

TEST_F(ForgePanelTest, AVideoUnlocksASlotAndFinishesARunningOne) {
    Put(*pocket, 0, PropID::M_Wood, 9);
    ForgePanel* panel = Open(benchA);
    EXPECT_TRUE(Row(panel, 1, "kuang/add")->ActiveSelf());
    ASSERT_TRUE(Tap(Row(panel, 1, "kuang/add")));
    Frames(2);
    EXPECT_TRUE(Record(benchA).AutoYieldDataArr[1].isUnlock);
    EXPECT_TRUE(OnDisk().buildData[0]->AutoYieldDataArr[1].isUnlock);
    EXPECT_FALSE(Row(panel, 1, "kuang/add")->ActiveSelf());
    ASSERT_TRUE(Start(panel, PropID::M_WoodPlank));
    // The run in slot 0 is still going, so this tap plays a video that sets its time to zero. It
    // is the second video after the unlock.
    ASSERT_TRUE(Tap(Row(panel, 0, "done_bt")));
    Frames(2);
    EXPECT_EQ(Record(benchA).AutoYieldDataArr[0].time, 0);
    EXPECT_EQ(VideosWatched(), 2);
    // Both unlocked slots busy: nowhere to start another, and the materials stay.
    ASSERT_TRUE(Start(panel, PropID::M_WoodPlank));
    EXPECT_EQ(Count(PropID::M_Wood), 5);
    panel->OnForgeClick();
    EXPECT_EQ(Count(PropID::M_Wood), 5);
}

} // namespace

namespace {

TEST_F(ForgePanelTest, InTheForgeTutorialStepsThereAreNoVideoMarksAndFinishingIsFree) {
    // Videos fail here, so a finish that depended on one would leave the time above zero.
    StartAds(0, VideoResult::Fail);
    GameObject::Create("Guidance")->AddComponent<GuidanceMananger>();
    Put(*pocket, 0, PropID::M_Wood, 5);
    // Both steps run the full cycle of start, free finish and collect. Two planks use four of the
    // five wood, so the second round can still pay.
    for (const int step : {11, 12}) {
        dataManager->saveModuleData.guideStep = step;
        ForgePanel* panel = Open(benchA);
        ASSERT_TRUE(Start(panel, PropID::M_WoodPlank));
        EXPECT_FALSE(Row(panel, 0, "done_bt/video")->ActiveSelf()) << step;
        EXPECT_FALSE(Row(panel, 1, "kuang/add/video")->ActiveSelf()) << step;
        ASSERT_TRUE(Tap(Row(panel, 0, "done_bt")));
        EXPECT_EQ(Record(benchA).AutoYieldDataArr[0].time, 0) << "finished without a video";
        // Gives the panel the refreshes it needs after zero before the same button collects
        // instead of finishing.
        RunFor(2);
        ASSERT_TRUE(Tap(Row(panel, 0, "done_bt")));
        Close(panel);
    }
    EXPECT_EQ(Count(PropID::M_WoodPlank), 2);
    // The first step past the tutorial pair, where the video marks must be back.
    dataManager->saveModuleData.guideStep = 13;
    ForgePanel* panel = Open(benchA);
    EXPECT_TRUE(Row(panel, 1, "kuang/add/video")->ActiveSelf());
}

} // namespace
