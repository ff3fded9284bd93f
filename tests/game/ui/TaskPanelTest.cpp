/*
 * Tests the mission board by gathering items, opening the panel and tapping its rows, then
 * comparing the rows, the badges and the saved game. Gathering puts items in the pocket, the event
 * bus passes the acquisition to the mission manager, and the panel shows the resulting progress
 * when opened. SetUp must connect that event and add the first missions before a test gathers
 * anything, or the progress would be lost. Gold is checked in the state read back by OnDisk, so a
 * reward counts only once it has been saved.
 */
#include "game/ui/TaskPanel.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/PropData.h"
#include "game/missions/MissionManager.h"
#include "game/ui/RewardsFixture.h"

#include <string>
#include <vector>

namespace {

class TaskPanelTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // As the game scene wires them: the missions hear acquisitions on the bus.
        EventListener::On<PropID>(PathData::Event_PropAcquired, &MissionManager::OnPropAcquired);
        // Past the tutorial: three chain missions are current.
        Progress().guideStep = 13;
        // Needs guideStep to be set first. It fills the current list with missions 0, 1 and 2, the
        // state from which the tests count.
        MissionManager::AddMissionID();
        ASSERT_EQ(Progress().currentMissionList, (std::vector<int>{0, 1, 2}));
    }

    SaveModuleData& Progress() { return dataManager->saveModuleData; }

    // Shows the board and lets half a second pass before a test reads or taps it. Returns null
    // when the panel could not be shown, so callers check the result first.
    TaskPanel* Open() {
        engine::GameObject* object = UIManager::ShowUIPanel(PathData::UIPanel_TaskPanel);
        RunFor(0.5f);
        return object ? object->GetComponent<TaskPanel>() : nullptr;
    }

    // The rows are not direct children of the list but of its first child.
    static engine::Transform* Rows(const engine::Handle<engine::Transform>& list) {
        return list->GetChild(0);
    }

    // Titles of the shown rows of a list.
    static std::vector<std::string> Titles(const engine::Handle<engine::Transform>& list) {
        std::vector<std::string> titles;
        engine::Transform* rows = Rows(list);
        // Hidden rows are skipped because the board keeps unused rows instead of destroying them:
        // in the last test three remain while no title is shown.
        for (int i = 0; i < rows->ChildCount(); ++i)
            if (rows->GetChild(i)->GetGameObject()->ActiveSelf())
                titles.push_back(
                    rows->GetChild(i)->Find("title")->GetGameObject()->GetComponent<engine::Text>()->text);
        return titles;
    }

    // Looks up a part by its path below a row, for example "bts/single_bt". The row must exist; a
    // path that isn't found gives null.
    static engine::GameObject* Part(const engine::Handle<engine::Transform>& list, int row,
                                    const char* path) {
        engine::Transform* found = Rows(list)->GetChild(row)->Find(path);
        return found ? found->GetGameObject() : nullptr;
    }

    static std::string Badge(TaskPanel& panel, const char* toggle) {
        engine::Transform* badge = panel.toggles->Find(std::string(toggle) + "/redPoint");
        // Checks whether the badge is active before reading its text, since a hidden badge may
        // still hold an old number.
        if (!badge->GetGameObject()->ActiveSelf()) return "";
        return badge->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text;
    }

    static std::string Title(int chainId) {
        return PropData::MissionData()[static_cast<size_t>(chainId)].title;
    }

    void Gather(PropID id, int count) {
        // The pocket is filled as if by gathering, so the missions hear of it as they would in
        // play.
        KnapsackManager::AddProp(*pocket, id, count, KnapsackModule::PropGetType::Gether);
    }
};

TEST_F(TaskPanelTest, CollectingAReachedChainMissionPaysOnceAndBringsTheNext) {
    // Three branches are exactly what mission 0 asks for, which the row shows as 3/3. Its reward
    // buttons replace the go button, while row 1 still shows the go button.
    Gather(PropID::M_Branch, 3);
    TaskPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Titles(panel->everyDayItems), (std::vector<std::string>{Title(0), Title(1), Title(2)}));
    EXPECT_TRUE(Part(panel->everyDayItems, 0, "bts")->ActiveSelf());
    EXPECT_FALSE(Part(panel->everyDayItems, 0, "proceed_bt")->ActiveSelf());
    EXPECT_FALSE(Part(panel->everyDayItems, 1, "bts")->ActiveSelf());
    EXPECT_TRUE(Part(panel->everyDayItems, 1, "proceed_bt")->ActiveSelf());
    EXPECT_EQ(Part(panel->everyDayItems, 0, "progress/Text")->GetComponent<engine::Text>()->text, "3/3");
    // The badge says 3 although row 1 has not been reached, so it isn't a count of finished
    // missions. It matches the three current ones.
    EXPECT_EQ(Badge(*panel, TaskPanel::kEveryDayToggle), "3");

    ASSERT_TRUE(engine::UITestDriver::Tap(Part(panel->everyDayItems, 0, "bts/single_bt")));
    const SaveModuleData saved = OnDisk();
    EXPECT_EQ(saved.gold, 50);
    EXPECT_EQ(saved.everyDayMissionList[0], 2);
    // Mission 0 leaves the front of the list and 3 joins at the end, so the rows move up: row 0
    // now belongs to mission 1.
    EXPECT_EQ(saved.currentMissionList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Titles(panel->everyDayItems), (std::vector<std::string>{Title(1), Title(2), Title(3)}));
    // The row now shows a mission not yet reached: nothing more to take.
    panel->GetAward(Part(panel->everyDayItems, 0, "bts/single_bt"), 1);
    EXPECT_EQ(OnDisk().gold, 50);
}

TEST_F(TaskPanelTest, AnAchievementTakenTwiceByVideoPaysDoubleAndShowsDone) {
    Gather(PropID::M_Wood, 100);
    TaskPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Unlike the other badge, this one counts rewards ready to take: one here, although the list
    // holds every achievement.
    EXPECT_EQ(Badge(*panel, TaskPanel::kAchievementToggle), "1");
    ASSERT_TRUE(
        engine::UITestDriver::Tap(panel->toggles->Find(TaskPanel::kAchievementToggle)->GetGameObject()));
    EXPECT_FALSE(panel->everyDayItems->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Titles(panel->achievementDayItems).size(), PropData::AchievementData().size());
    ASSERT_TRUE(engine::UITestDriver::Tap(Part(panel->achievementDayItems, 0, "bts/double_bt")));
    // The doubled reward is paid only after the video, so frames must pass before the gold is
    // read.
    Frames(2);
    EXPECT_EQ(VideosWatched(), 1);
    EXPECT_EQ(OnDisk().gold, 2 * PropData::AchievementData()[0].awardCountArr[0]);
    EXPECT_EQ(OnDisk().achievementMissionList[0], 2);
    EXPECT_FALSE(Part(panel->achievementDayItems, 0, "bts")->ActiveSelf());
    EXPECT_TRUE(Part(panel->achievementDayItems, 0, "done")->ActiveSelf());
    // The badge is read a frame later than the row.
    Frames(1);
    EXPECT_EQ(Badge(*panel, TaskPanel::kAchievementToggle), "");
}

TEST_F(TaskPanelTest, ARewardPanelStillWaitingWhenTheBoardPaidDoesNotOpen) {
    Gather(PropID::M_Branch, 3);
    const auto& mission = PropData::MissionData()[0];
    // The reward panel is asked for while the reward is still due, but it waits before opening.
    // Its last argument is asked again after the wait, and by then the board has paid.
    UIManager::ShowRewardPanel(
        mission.awardPropArr, mission.awardCountArr, [] { MissionManager::CollectMissionReward(0); }, true,
        true, [] { return MissionManager::IsChainRewardDue(0); });
    ASSERT_TRUE(MissionManager::CollectOnBoard(true, 0, 1));
    // Longer than the one second a mission reward waits, so a panel that was going to open would
    // be open by now.
    RunFor(1.5f);
    engine::GameObject* reward = UIManager::GetExistUIPanel(PathData::UIPanel_RewardPanel);
    // Accepts both outcomes: the panel was never created, or it exists but is hidden. The gold of
    // 50 shows that the reward was paid once and not twice.
    EXPECT_TRUE(!reward || !reward->ActiveSelf());
    EXPECT_EQ(OnDisk().gold, 50);
}

TEST_F(TaskPanelTest, WithNoCurrentMissionTheBoardShowsNoRowAndGoClosesIt) {
    TaskPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(engine::UITestDriver::Tap(Part(panel->everyDayItems, 1, "proceed_bt")));
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    // Clears the list while the panel is closed, so that opening it again has to rebuild the rows
    // from nothing.
    Progress().currentMissionList.clear();
    panel = Open();
    EXPECT_TRUE(Titles(panel->everyDayItems).empty());
    EXPECT_EQ(Rows(panel->everyDayItems)->ChildCount(), 3);
    EXPECT_EQ(Badge(*panel, TaskPanel::kEveryDayToggle), "");
}

} // namespace
