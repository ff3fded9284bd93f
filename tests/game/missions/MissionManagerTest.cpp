/*
 * Checks how gathered, awarded and made items move missions forward, and how their rewards are
 * collected. KnapsackManager counts items by ID and by way of getting them; when a count reaches
 * its target, the mission's state goes from 0 (open) to 1 (reached), and collecting sets it to 2.
 * Achievements are all tracked at once, while chain missions advance only when listed in
 * currentMissionList. The fixture also connects acquisitions to OnPropAcquired, which announces
 * due rewards on the event bus. Most tests compare the state in memory with the save read back
 * from disk.
 */
#include "game/missions/MissionManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/items/KnapsackManagerFixture.h"

using namespace KnapsackModule;

namespace {

// Makes one table row with the enums stored as integers, the form the tables use. Rewards are left
// out, and a test table that needs them adds them to its row.
nlohmann::json Mission(int id, PropID prop, PropGetType getType, int count) {
    return {{"id", id},
            {"missionPropID", static_cast<int>(prop)},
            {"propGetType", static_cast<int>(getType)},
            {"count", count},
            {"title", "任务" + std::to_string(id)}};
}

} // namespace

class MissionManagerTest : public KnapsackManagerFixture {
protected:
    void AddTables(nlohmann::json& configs) override {
        // The chain and the achievements watch the same items with different targets, 30 against
        // 20 wood and 5 against 3 rock, so a test can tell which of the two has reacted.
        configs["MissionDataConfigs"] = {Mission(0, PropID::M_Wood, PropGetType::Gether, 30),
                                         Mission(1, PropID::M_Rock, PropGetType::Gether, 5),
                                         Mission(2, PropID::M_Wood, PropGetType::Award, 10),
                                         Mission(3, PropID::C_Berry, PropGetType::Make, 1)};
        // Mission 2 is the only one here that pays something: 40 gold and 3 rock.
        configs["MissionDataConfigs"][2]["awardPropArr"] = {static_cast<int>(PropID::C_Gold),
                                                            static_cast<int>(PropID::M_Rock)};
        configs["MissionDataConfigs"][2]["awardCountArr"] = {40, 3};
        configs["AchievementDataConfigs"] = {Mission(0, PropID::M_Wood, PropGetType::Gether, 20),
                                             Mission(1, PropID::M_Rock, PropGetType::Gether, 3),
                                             Mission(2, PropID::C_Berry, PropGetType::Award, 1)};
    }

    // The base set-up has to run first. Without the listener below, states would still be marked,
    // but no reward would be announced as due.
    void SetUp() override {
        KnapsackManagerFixture::SetUp();
        // As the game scene wires them: the missions hear acquisitions on the bus.
        EventListener::On<PropID>(PathData::Event_PropAcquired, &MissionManager::OnPropAcquired);
    }

    void Gather(PropID id, int count) { KnapsackManager::AddProp(*pocket, id, count, PropGetType::Gether); }

    SaveModuleData& Progress() { return manager->saveModuleData; }

    // From now on, `due` lists the missions whose reward came due, in the order they were offered.
    void ListenForDueRewards() {
        // The callback keeps a pointer to this fixture and appends without removing duplicates, so
        // a reward offered twice appears twice.
        EventListener::On<int>(PathData::Event_MissionRewardDue, [this](int id) { due.push_back(id); });
    }

    std::vector<int> due;
};

// No screen is open here: the mission bookkeeping alone decides that a reward is due.
TEST_F(MissionManagerTest, ACurrentMissionReachingItsTargetMakesItsRewardDue) {
    ListenForDueRewards();
    Gather(PropID::M_Wood, 29);
    EXPECT_TRUE(due.empty());
    // The 30th wood meets the target; at 29 nothing was offered.
    Gather(PropID::M_Wood, 1);
    EXPECT_EQ(due, std::vector<int>{0});
    // Missions that are not current are never offered, reached or not.
    Gather(PropID::M_Rock, 5);
    // Mission 0 is offered again because it is reached and not yet collected, and any new
    // acquisition repeats the offer. Mission 1 is met by the 5 rock but is not current, so it is
    // absent.
    EXPECT_EQ(due, (std::vector<int>{0, 0}));
}

TEST_F(MissionManagerTest, ACollectedMissionEndsTheOffersAtItsPlace) {
    Progress().guideStep = 13;
    // Missions 1 and 2 are both reached, with the collected mission 0 between them. The offers run
    // through this list in order and stop at 0, so 2 is not announced although its 10 awarded wood
    // are counted.
    Progress().currentMissionList = {1, 0, 2};
    Progress().everyDayMissionList[0] = 2;
    KnapsackManager::SavePlayerPropData(PropID::M_Wood, 10, PropGetType::Award);
    Gather(PropID::M_Rock, 5);
    // Listening starts only now, so the offer caused by the rock above is not in the list.
    ListenForDueRewards();
    Gather(PropID::M_Wood, 30);
    EXPECT_EQ(due, std::vector<int>{1});
}

TEST_F(MissionManagerTest, TakingARewardCollectsTheMissionAndOffersTheNextReachedOne) {
    Gather(PropID::M_Rock, 5);
    Gather(PropID::M_Wood, 30);
    // Both listeners are added after the gathering, so they record only what the collecting itself
    // sets off.
    int refreshes = 0;
    EventListener::On(PathData::Event_UpdateGamePanelMissionItems, [&refreshes] { ++refreshes; });
    ListenForDueRewards();
    MissionManager::CollectMissionReward(0);
    EXPECT_EQ(Progress().everyDayMissionList[0], 2);
    // The collected mission leaves the list and the next open one takes its place. This early in
    // the game there is one current mission at a time.
    EXPECT_EQ(Progress().currentMissionList, std::vector<int>{1});
    EXPECT_EQ(OnDisk().everyDayMissionList[0], 2);
    EXPECT_EQ(OnDisk().currentMissionList, std::vector<int>{1});
    EXPECT_EQ(refreshes, 1);
    // The rock gathered earlier already meets the next mission.
    EXPECT_EQ(due, std::vector<int>{1});
}

TEST_F(MissionManagerTest, NewGameHasOpenStatesAndTheFirstMissionCurrent) {
    EXPECT_EQ(Progress().everyDayMissionList, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(Progress().achievementMissionList, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Progress().currentMissionList, std::vector<int>{0});
    // The test saves nothing itself: starting a new game must already have written the lists, one
    // state per table row.
    const SaveModuleData saved = OnDisk();
    EXPECT_EQ(saved.everyDayMissionList.size(), 4u);
    EXPECT_EQ(saved.achievementMissionList.size(), 3u);
    EXPECT_EQ(saved.currentMissionList, std::vector<int>{0});
}

TEST_F(MissionManagerTest, AfterTheTutorialUpToThreeOpenMissionsAreCurrentInTableOrder) {
    // Step 12 is the last that keeps the list at one mission; from step 13 it is filled up to
    // three.
    Progress().guideStep = 12;
    MissionManager::AddMissionID();
    EXPECT_EQ(Progress().currentMissionList, std::vector<int>{0});

    Progress().guideStep = 13;
    // Mission 1 counts as collected, so the filling skips it and takes 2 and 3. The second call
    // finds three entries and must not add or repeat any.
    Progress().everyDayMissionList[1] = 2;
    MissionManager::AddMissionID();
    EXPECT_EQ(Progress().currentMissionList, (std::vector<int>{0, 2, 3}));
    MissionManager::AddMissionID();
    EXPECT_EQ(Progress().currentMissionList, (std::vector<int>{0, 2, 3}));
}

TEST_F(MissionManagerTest, SavedStateListsShorterThanTheirTablesArePadded) {
    // Stands for a save made when the tables had fewer rows: one state for four missions and two
    // for three achievements.
    Progress().everyDayMissionList = {2};
    Progress().achievementMissionList = {1, 2};
    manager->SaveGameData(SaveType::SaveModuleData);
    // Loads the save as a continued game. From here on the checks use next, since Progress() goes
    // through the fixture's manager.
    engine::Engine::Reset();
    DataManager* next = Create();
    next->InitGameModuleData(false);
    EXPECT_EQ(next->saveModuleData.everyDayMissionList, (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(next->saveModuleData.achievementMissionList, (std::vector<int>{1, 2, 0}));
    // The padded lists are written back during loading, not only held in memory.
    const SaveModuleData saved = OnDisk();
    EXPECT_EQ(saved.everyDayMissionList, (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(saved.achievementMissionList, (std::vector<int>{1, 2, 0}));

    // A counter reaching the new achievement marks it instead of reading past the list.
    KnapsackManager::GrantRewardInKnapsackSingle(PropID::C_Berry, 1);
    EXPECT_EQ(next->saveModuleData.achievementMissionList[2], 1);
}

TEST_F(MissionManagerTest, ReachingATargetMarksTheMissionAndSaves) {
    // 20 wood is exactly the achievement's target but short of the chain mission's 30.
    Gather(PropID::M_Wood, 20); // the first count of the counter already marks
    EXPECT_EQ(Progress().achievementMissionList, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Progress().everyDayMissionList[0], 0);
    EXPECT_EQ(OnDisk().achievementMissionList[0], 1);

    Gather(PropID::M_Wood, 9);
    EXPECT_EQ(Progress().everyDayMissionList[0], 0);
    Gather(PropID::M_Wood, 1);
    EXPECT_EQ(Progress().everyDayMissionList[0], 1);
    EXPECT_EQ(OnDisk().everyDayMissionList[0], 1);
}

TEST_F(MissionManagerTest, OnlyCurrentChainMissionsOfTheSameWayAreMarked) {
    // 5 rock meets both tables, the achievement at 3 and chain mission 1 at 5, but only the
    // achievement is marked.
    Gather(PropID::M_Rock, 5);
    EXPECT_EQ(Progress().everyDayMissionList[1], 0); // not current yet
    EXPECT_EQ(Progress().achievementMissionList[1], 1);

    KnapsackManager::AddProp(*pocket, PropID::M_Wood, 40, PropGetType::Award);
    EXPECT_EQ(Progress().achievementMissionList[0], 0); // awarded wood is not gathered wood
    EXPECT_EQ(Progress().everyDayMissionList[0], 0);
}

TEST_F(MissionManagerTest, CollectedMissionsStayCollected) {
    Progress().achievementMissionList[0] = 2;
    Progress().everyDayMissionList[0] = 2;
    // 40 wood is past both targets, so marking without a look at the present state would turn 2
    // back into 1 and let the reward be collected again.
    Gather(PropID::M_Wood, 40);
    EXPECT_EQ(Progress().achievementMissionList[0], 2);
    EXPECT_EQ(Progress().everyDayMissionList[0], 2);
}

TEST_F(MissionManagerTest, UnknownCurrentIdsAndOtherTablesAreIgnored) {
    // Neither -1 nor 99 is an index into the chain of four. They have to be passed over without
    // ending the scan, since mission 0 behind them must still be marked.
    Progress().currentMissionList = {-1, 99, 0};
    Gather(PropID::M_Wood, 30);
    EXPECT_EQ(Progress().everyDayMissionList[0], 1);

    // The copy has the same rows, yet it is ignored: the table is recognised by being PropData's
    // own object, not by its contents. Callers have to pass the reference they get from PropData.
    const std::vector<JsonDataModule::MissionData> copy = PropData::AchievementData();
    // The 30 wood has already marked this achievement, so it is opened again to show which of the
    // two calls marks it.
    Progress().achievementMissionList[0] = 0;
    MissionManager::DetectionMissionDoneState(copy, PropID::M_Wood);
    EXPECT_EQ(Progress().achievementMissionList[0], 0);
    MissionManager::DetectionMissionDoneState(PropData::AchievementData(), PropID::M_Wood);
    EXPECT_EQ(Progress().achievementMissionList[0], 1);
}

TEST_F(MissionManagerTest, OnContinueIdsPastTheChainOrCollectedAreReplacedInTableOrder) {
    Progress().guideStep = 13;
    Progress().everyDayMissionList[0] = 2;
    // 9 lies past the chain of four and 0 is collected, so only 1 is kept; the free places are
    // filled with 2 and 3.
    Progress().currentMissionList = {9, 0, 1};
    manager->SaveGameData(SaveType::SaveModuleData);
    engine::Engine::Reset();
    DataManager* next = Create();
    next->InitGameModuleData(false);
    EXPECT_EQ(next->saveModuleData.currentMissionList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(OnDisk().currentMissionList, (std::vector<int>{1, 2, 3}));
}

// Progress counts from the start of the game: a mission made current after its target was met can
// be collected at once, and only once.
TEST_F(MissionManagerTest, ABoardCollectPaysOnceAndACounterPastItsTargetIsCollectableAtOnce) {
    // 15 awarded wood passes mission 2's target of 10 before that mission is current.
    KnapsackManager::AddProp(*pocket, PropID::M_Wood, 15, PropGetType::Award);
    Progress().guideStep = 13;
    Progress().everyDayMissionList[0] = 2;
    Progress().currentMissionList.clear();
    MissionManager::AddMissionID();
    ASSERT_EQ(Progress().currentMissionList, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(MissionManager::CollectOnBoard(true, 1, 1)) << "the rock is not gathered yet";
    // The last argument multiplies the reward: 2 x 40 = 80 gold and 2 x 3 = 6 rock.
    ASSERT_TRUE(MissionManager::CollectOnBoard(true, 2, 2));
    EXPECT_EQ(Progress().gold, 80);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Rock), 6);
    const SaveModuleData saved = OnDisk();
    EXPECT_EQ(saved.everyDayMissionList[2], 2);
    EXPECT_EQ(saved.gold, 80);
    // No third mission moves up, because 0 and 2 are both collected and the chain ends at 3.
    EXPECT_EQ(saved.currentMissionList, (std::vector<int>{1, 3}));
    // The mission is now in state 2, so a second attempt is refused and the saved gold stays at
    // 80.
    EXPECT_FALSE(MissionManager::CollectOnBoard(true, 2, 1));
    EXPECT_FALSE(MissionManager::IsChainRewardDue(2));
    EXPECT_EQ(OnDisk().gold, 80);

    Gather(PropID::M_Wood, 20);
    // With false as the first argument the index refers to the achievements, whose entry 0 is met
    // by 20 gathered wood.
    ASSERT_TRUE(MissionManager::CollectOnBoard(false, 0, 1));
    EXPECT_EQ(Progress().achievementMissionList[0], 2);
    EXPECT_FALSE(MissionManager::CollectOnBoard(false, 0, 1));
    // The achievement table has three rows, so 3 is the first index past its end.
    for (int index : {-1, 3, 99})
        EXPECT_FALSE(MissionManager::CollectOnBoard(false, index, 1)) << index;
}

TEST_F(MissionManagerTest, CollectingTheLastChainMissionLeavesNoCurrentMission) {
    Progress().guideStep = 13;
    Progress().everyDayMissionList = {2, 2, 2, 0};
    Progress().currentMissionList = {3};
    KnapsackManager::AddProp(*pocket, PropID::C_Berry, 1, PropGetType::Make);
    ASSERT_TRUE(MissionManager::CollectOnBoard(true, 3, 1));
    // With every chain mission in state 2 there is nothing to fill the place, and an empty list is
    // a valid state that is saved as such.
    EXPECT_TRUE(Progress().currentMissionList.empty());
    EXPECT_TRUE(OnDisk().currentMissionList.empty());
}
