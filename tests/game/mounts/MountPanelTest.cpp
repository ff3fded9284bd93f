/*
 * Opens the mount screen over a prepared save and checks what it shows and what its buttons do.
 * The helpers find objects by their path in the panel, tap them through the UI driver and read
 * texts and state tags. Each test fills the save first, then opens the panel, since the screen
 * draws from the records. After a tap, results are looked for in several places: the panel itself,
 * the toasts in the log, the file on disk and the live mount.
 */
#include "game/ui/MountPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/MounItemGrid.h"
#include "game/ui/MountList.h"
#include "game/ui/PropMsgPanel.h"
#include "tests/game/mounts/MountFixture.h"

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

class MountPanelTest : public MountFixture {
protected:
    MountPanel* Open() {
        engine::GameObject* object = UIManager::ShowCoreSystemPanel(PathData::UIPanel_MountPanel, "");
        // Ten frames let the panel finish opening before its cells and texts are read. A panel
        // that could not be shown gives null.
        engine::Engine::RunFrames(10);
        return object ? object->GetComponent<MountPanel>() : nullptr;
    }
    static engine::GameObject* Named(MountPanel* panel, const std::string& path) {
        engine::Transform* found = panel->GetTransform()->Find(path);
        return found ? found->GetGameObject() : nullptr;
    }
    static void Tap(MountPanel* panel, const std::string& path) {
        engine::GameObject* object = Named(panel, path);
        // A failed ASSERT leaves this helper but not the test that called it, so the path is
        // printed to show which tap went wrong.
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(engine::UITestDriver::Tap(object)) << path;
        engine::Engine::RunFrames(2);
    }
    static std::string Text(MountPanel* panel, const std::string& path) {
        engine::GameObject* object = Named(panel, path);
        // A missing object reads as an empty text, so a wrong path fails against the expected
        // words instead of crashing.
        return object ? object->GetComponentInChildren<engine::Text>()->text : "";
    }
    // Turns the tag's sprite into a word. An empty result means that the tag is hidden or absent,
    // and "?" that it shows a sprite other than the two known ones.
    static std::string Tag(MountPanel* panel, int cell) {
        engine::GameObject* tag =
            Named(panel, "mountList/group/cell" + std::to_string(cell) + "/di/stateTag");
        if (!tag || !tag->ActiveSelf()) return "";
        const auto sprite = tag->GetComponent<engine::Image>()->sprite;
        if (sprite == engine::SpriteRegistry::Find(MounItemGrid::kInjuredSprite)) return "injured";
        if (sprite == engine::SpriteRegistry::Find(MounItemGrid::kDeployedSprite)) return "deployed";
        return "?";
    }
    int Count(PropID id) const {
        return KnapsackManager::GetPropCount(*KnapsackManager::Knapsack_Pocket, id);
    }
};

TEST_F(MountPanelTest, ANewGameShowsNoMountsOfThreeAndPenLevelTwoOfSix) {
    MountPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, "mountList/zqsl"), "坐骑数量:0/3");
    EXPECT_TRUE(Named(panel, "mountList/wxfBack")->ActiveSelf());
    // Cells count from 0: with room for three, cell2 is the last open one and cell3 the first
    // locked.
    EXPECT_TRUE(Named(panel, "mountList/group/cell3/lock_img")->ActiveSelf());
    EXPECT_FALSE(Named(panel, "mountList/group/cell2/lock_img")->ActiveSelf());
    Tap(panel, "mountList/group/cell5");
    // A locked cell answers with the advice to upgrade the camp's pen for more places.
    EXPECT_EQ(Toasts("升级营地兽栏，解锁更多位置"), 1);
    Save().nativeBuildList = {{PropID::B_Rail, 2}};
    Roster().AddSaveMountListCount();
    // The screen is closed and opened again so that its cells are drawn with the new capacity of
    // 6, where cell5 is the last one open.
    UIManager::HideCoreSystemPanel();
    panel = Open();
    EXPECT_EQ(Text(panel, "mountList/zqsl"), "坐骑数量:0/6");
    EXPECT_FALSE(Named(panel, "mountList/group/cell5/lock_img")->ActiveSelf());
}

TEST_F(MountPanelTest, CellsShowTheStateOfEachMount) {
    // Three cases side by side: healthy and deployed, at 60 of 200 or 30 % and so injured, and
    // healthy but resting, which carries no tag.
    Restart({{200, true}, {60, true}, {200, false}});
    MountPanel* panel = Open();
    EXPECT_EQ(Text(panel, "mountList/zqsl"), "坐骑数量:3/3");
    EXPECT_FALSE(Named(panel, "mountList/wxfBack")->ActiveSelf());
    EXPECT_EQ(Tag(panel, 0), "deployed");
    EXPECT_EQ(Tag(panel, 1), "injured");
    EXPECT_EQ(Tag(panel, 2), "");
    // Restart() gives each record level 4, which is the number the cell shows.
    EXPECT_EQ(Text(panel, "mountList/group/cell0/lv"), "LV.4");
    // The first is selected: deployed, so its button rests it.
    EXPECT_EQ(Text(panel, "materialPanel/state_bt"), MountList::kRestLabel);
    EXPECT_EQ(Text(panel, "propMsgPanel/propName"), "迅猛龙");
    EXPECT_EQ(Text(panel, "propMsgPanel/count"), "LV.1");
    // The injured one shows the injured view instead of its materials.
    Tap(panel, "mountList/group/cell1");
    EXPECT_TRUE(Named(panel, "StatePanel")->ActiveSelf());
    EXPECT_FALSE(Named(panel, "materialPanel")->ActiveSelf());
}

TEST_F(MountPanelTest, RestAndDeployFromTheScreen) {
    Restart({{200, false}});
    MountPanel* panel = Open();
    EXPECT_EQ(Text(panel, "materialPanel/state_bt"), MountList::kDeployLabel);
    Tap(panel, "materialPanel/state_bt");
    ASSERT_EQ(OnDisk().CurrentMounts.size(), 1u);
    EXPECT_EQ(MountAt(0)->mountAIState, MountAIState::Follow);
    // One button serves both ways: its label must turn with the state, and the next tap must then
    // rest the mount it has just deployed.
    EXPECT_EQ(Text(panel, "materialPanel/state_bt"), MountList::kRestLabel);
    EXPECT_EQ(Tag(panel, 0), "deployed");
    Tap(panel, "materialPanel/state_bt");
    EXPECT_TRUE(OnDisk().CurrentMounts.empty());
    EXPECT_EQ(MountAt(0)->mountAIState, MountAIState::Home);
}

TEST_F(MountPanelTest, ADeployedMountCannotBeReleasedARestingOneCan) {
    Restart({{200, true}, {200, false}});
    MountPanel* panel = Open();
    // The first mount is selected on opening and is deployed, so the tap must end in the toast
    // that a mount in use cannot be released, with both records kept.
    Tap(panel, "materialPanel/release_bt");
    EXPECT_EQ(Toasts("无法放生使用中的坐骑"), 1);
    EXPECT_EQ(OnDisk().MountSaveDataList.size(), 2u);
    // Selecting comes first, because the release button acts on the selected mount.
    Tap(panel, "mountList/group/cell1");
    Tap(panel, "materialPanel/release_bt");
    ASSERT_EQ(OnDisk().MountSaveDataList.size(), 1u);
    EXPECT_EQ(OnDisk().MountSaveDataList[0]->soleID, "k0");
    EXPECT_EQ(Text(panel, "mountList/zqsl"), "坐骑数量:1/3");
}

TEST_F(MountPanelTest, FeedingAtNinetyFivePercentFillsHealthAndSpeaksOfLoyalty) {
    Restart({{190, true}});
    Pocket(PropID::C_Raw, 2);
    MountPanel* panel = Open();
    EXPECT_EQ(Text(panel, "foodPanel/likesFoods/likeFood_0/count"), "x2");
    // One piece heals 20, and 190 + 20 would be 210, so health stops at 200. The toast speaks of
    // loyalty here, not of health.
    Tap(panel, "foodPanel/food_bt");
    EXPECT_EQ(Toasts("喂食成功，忠诚度+20"), 1);
    EXPECT_EQ(Count(PropID::C_Raw), 1);
    const SaveModuleData saved = OnDisk();
    EXPECT_EQ(saved.MountSaveDataList[0]->hp, 200);
    // The deployed entry is a separate object after a load, so feeding has to update it along with
    // the owned record and the live mount.
    EXPECT_EQ(saved.CurrentMounts[0]->hp, 200);
    EXPECT_EQ(MountAt(0)->hp, 200);
    EXPECT_EQ(Text(panel, "foodPanel/likesFoods/likeFood_0/count"), "x1");
}

TEST_F(MountPanelTest, ADeadMountFedPastThirtyPercentRevives) {
    Restart({{0, false}}, PropID::Z_DODO);
    ASSERT_EQ(MountAt(0)->mountAIState, MountAIState::Die);
    Pocket(PropID::C_Berry, 1);
    MountPanel* panel = Open();
    Tap(panel, "foodPanel/food_bt");
    EXPECT_EQ(Toasts("喂食成功，血量+20"), 1);
    // A dodo has 60 health in full, so one berry takes it from 0 to 20, about 33 %, and past the
    // limit. The same 20 would be just 10 % for a raptor.
    EXPECT_EQ(MountAt(0)->hp, 20);
    EXPECT_NE(MountAt(0)->mountAIState, MountAIState::Die);
    EXPECT_EQ(OnDisk().MountSaveDataList[0]->hp, 20);
    // The one berry is gone, so this tap must report too little food and feed nothing.
    Tap(panel, "foodPanel/food_bt");
    EXPECT_EQ(Toasts("食物数量不足"), 1);
}

TEST_F(MountPanelTest, TheChosenFoodStartsAgainWhenAnotherMountIsSelected) {
    Restart({{600, false}}, PropID::Z_Triceratops);
    // Added after the load, so this record has no live mount in the scene; the screen must manage
    // with the record alone.
    Save().MountSaveDataList.push_back(
        std::make_shared<KnapsackModule::MountSaveData>(PropID::Z_Velociraptor, 200, 4, "raptor"));
    MountPanel* panel = Open();
    Tap(panel, "foodPanel/likesFoods/likeFood_2");
    EXPECT_EQ(panel->currentFoodIndex, 2);
    Tap(panel, "mountList/group/cell1");
    // The raptor has two foods, so the index 2 kept from the triceratops would point past the end
    // of its list.
    EXPECT_EQ(panel->currentFoodIndex, 0);
    EXPECT_EQ(panel->foodArr.size(), 2u);
    EXPECT_FALSE(Named(panel, "foodPanel/likesFoods/likeFood_2")->ActiveSelf());
}

} // namespace

namespace {

// Takes over the panel helpers for a save whose lists hold a null entry and an item that is no
// creature.
class MountPanelBadSaveTest : public MountPanelTest {};

TEST_F(MountPanelBadSaveTest, EmptyAndUnknownRecordsAreKeptAndShownWithoutHarm) {
    Save().MountSaveDataList = {
        nullptr, std::make_shared<KnapsackModule::MountSaveData>(PropID::M_Wood, 50, 1, "wood")};
    Save().CurrentMounts = {nullptr, Save().MountSaveDataList[1]};
    // Restart() appends its raptor behind the two bad records and then loads, so k0 stands third
    // in the owned list.
    Restart({{200, true}});
    // The two lists are treated differently: owned records are all kept, even the null one, while
    // the bad deployed entries are dropped.
    EXPECT_EQ(Save().MountSaveDataList.size(), 3u);
    ASSERT_EQ(Save().CurrentMounts.size(), 1u);
    EXPECT_EQ(Save().CurrentMounts[0]->soleID, "k0");
    EXPECT_EQ(MountAt(0), nullptr);
    // The raptor is at point 2, not 0, because a mount's point goes by its place in the owned list
    // and bad records leave theirs empty.
    EXPECT_NE(MountAt(2), nullptr);
    MountPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, "mountList/zqsl"), "坐骑数量:3/3");
    // Selecting the null record and then the wood one must leave the panel working, which the last
    // tap shows by naming the raptor.
    Tap(panel, "mountList/group/cell0");
    Tap(panel, "mountList/group/cell1");
    EXPECT_EQ(Tag(panel, 1), "injured");
    Tap(panel, "mountList/group/cell2");
    EXPECT_EQ(Text(panel, "propMsgPanel/propName"), "迅猛龙");
}

} // namespace
