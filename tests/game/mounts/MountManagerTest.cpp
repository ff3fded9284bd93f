/*
 * Tests the roster: adding, deploying, resting, releasing and loading mounts, and how each step
 * shows in the save, the scene and the player's followers. Owned mounts are one list and deployed
 * ones another, matched by key, and a live mount hangs under a mount point while there is one
 * free. Restart() fills both lists as a saved game would and runs the load; most results are then
 * read from the file on disk, which proves they were written. The second group walks the player up
 * to mounts and listens for the button events.
 */
#include "tests/game/mounts/MountFixture.h"

#include "engine/nav/NavMeshAgent.h"
#include "game/mounts/MountCtrl.h"

using engine::Vector3;
using KnapsackModule::PropID;

namespace {

class MountManagerTest : public MountFixture {};

TEST_F(MountManagerTest, AddedMountIsOwnedDeployedPlacedAndFollowsOnDisk) {
    const std::string key = Roster().AddMount(PropID::Z_Velociraptor, false);
    ASSERT_FALSE(key.empty());
    // Read from disk straight after the call, so AddMount itself must have saved both lists.
    const SaveModuleData saved = OnDisk();
    ASSERT_EQ(saved.MountSaveDataList.size(), 1u);
    EXPECT_EQ(saved.MountSaveDataList[0]->soleID, key);
    EXPECT_EQ(saved.MountSaveDataList[0]->hp, 200);
    ASSERT_EQ(saved.CurrentMounts.size(), 1u);
    EXPECT_EQ(saved.CurrentMounts[0]->soleID, key);
    // The key: the stamp, the kind, then the list index.
    EXPECT_NE(key.find("Z_Velociraptor-0"), std::string::npos);
    MountAI* mount = MountAt(0);
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(mount->soloID, key);
    EXPECT_EQ(mount->GetComponent<MountCtrl>()->soloID, key);
    // The tag and the two matching keys tie the live object to its record; the roster finds it
    // again by that key.
    EXPECT_EQ(mount->GetGameObject()->tag, "Mount");
    EXPECT_EQ(mount->mountAIState, MountAIState::Follow);
    ASSERT_EQ(player->followList.size(), 1u);
    EXPECT_EQ(player->followList[0].Get(), mount);
}

TEST_F(MountManagerTest, TheSameKindAddedTwiceInOneSecondGetsTwoKeys) {
    const std::string first = Roster().AddMount(PropID::Z_DODO, false);
    const std::string second = Roster().AddMount(PropID::Z_DODO, false);
    // Stamp and kind can be equal here, so the list index at the end of the key, 0 and then 1, has
    // to tell the two apart.
    EXPECT_NE(first, second);
    EXPECT_NE(MountAt(0), nullptr);
    EXPECT_NE(MountAt(1), nullptr);
    EXPECT_EQ(Roster().GetMountSaveData(second)->propID, PropID::Z_DODO);
}

TEST_F(MountManagerTest, AnItemThatIsNoCreatureAddsNothing) {
    EXPECT_TRUE(Roster().AddMount(PropID::M_Wood, false).empty());
    // The refusal must come before anything is recorded; an empty key with a record left behind
    // would be a mount nobody could find.
    EXPECT_TRUE(Save().MountSaveDataList.empty());
    EXPECT_TRUE(std::any_of(
        engine::Log::Captured().begin(), engine::Log::Captured().end(),
        [](const engine::LogLine& line) { return line.text == "传入的道具不是zooID，或者数据不存在"; }));
}

TEST_F(MountManagerTest, AfterARestartAMountAtThirtyPercentRestsAndOneAtThirtyOneFollows) {
    // 60 of 200 is 30 %, 62 is 31 %; two injured ones side by side both leave.
    Restart({{60, true}, {59, true}, {62, true}, {200, false}});
    // Of the three deployed records k0, k1 and k2, the first two leave. Since they are neighbours,
    // a loop that skipped an entry after erasing one would leave k1 behind.
    const SaveModuleData saved = OnDisk();
    ASSERT_EQ(saved.CurrentMounts.size(), 1u);
    EXPECT_EQ(saved.CurrentMounts[0]->soleID, "k2");
    EXPECT_EQ(MountAt(0)->mountAIState, MountAIState::Idle);
    EXPECT_EQ(MountAt(2)->mountAIState, MountAIState::Follow);
    // k3 has full health but was not deployed, so it stays home: health alone does not make a
    // mount follow.
    EXPECT_EQ(MountAt(3)->currentOrder, Order::Stay);
    ASSERT_EQ(player->followList.size(), 1u);
    EXPECT_EQ(player->followList[0]->soloID, "k2");
}

TEST_F(MountManagerTest, LoadingDropsDuplicateAndUnknownDeployedEntries) {
    // This key matches no owned record, so the entry must be dropped when the list is loaded.
    Save().CurrentMounts.push_back(
        std::make_shared<KnapsackModule::MountSaveData>(PropID::Z_DODO, 60, 1, "gone"));
    Restart({{200, true}});
    // A second object with the same key, k0. Comparing pointers would not find this duplicate;
    // comparing keys does.
    Save().CurrentMounts.push_back(std::make_shared<KnapsackModule::MountSaveData>(*Save().CurrentMounts[0]));
    Roster().InitMountList();
    const SaveModuleData saved = OnDisk();
    ASSERT_EQ(saved.CurrentMounts.size(), 1u);
    EXPECT_EQ(saved.CurrentMounts[0]->soleID, "k0");
}

TEST_F(MountManagerTest, MountsBeyondThePointsStayOwnedButUnplaced) {
    std::vector<std::pair<int, bool>> eleven(11, {200, false});
    Restart(eleven);
    EXPECT_EQ(Save().MountSaveDataList.size(), 11u);
    for (int i = 0; i < kPoints; ++i)
        EXPECT_NE(MountAt(i), nullptr) << i;
    // The nine points take k0 to k8. The later records stay in the owned list, but FindMount gives
    // null for them, so callers have to expect that.
    EXPECT_EQ(Roster().FindMount("k10"), nullptr);
}

TEST_F(MountManagerTest, DeployingTwiceKeepsOneEntryAndRestingRemovesEveryEntryOfTheKey) {
    Restart({{200, false}});
    Roster().DeployMount("k0");
    Roster().DeployMount("k0");
    EXPECT_EQ(Save().CurrentMounts.size(), 1u);
    // An old save that listed it twice.
    Save().CurrentMounts.push_back(Save().CurrentMounts[0]);
    Roster().MountRest("k0");
    EXPECT_TRUE(OnDisk().CurrentMounts.empty());
    EXPECT_TRUE(player->followList.empty());
    // No frame has run since the rest, so the mount is still on its way home and not yet Idle.
    EXPECT_EQ(MountAt(0)->mountAIState, MountAIState::Home);
    EXPECT_FALSE(MountAt(0)->isFollow);
}

TEST_F(MountManagerTest, RestingTheMountThePlayerStandsAtForgetsItAndHidesItsButtons) {
    Restart({{200, true}});
    // Set by hand, which spares the walk up to the mount and its button events.
    player->currentMount = MountAt(0)->GetComponent<MountCtrl>();
    std::vector<std::string> heard;
    EventListener::On<bool>(PathData::Event_UpdateFollowButtonUpActive,
                            [&](bool show) { heard.push_back(show ? "follow on" : "follow off"); });
    Roster().MountRest("k0");
    EXPECT_FALSE(player->currentMount);
    // The whole list is compared, so a button shown again or hidden twice would fail too.
    EXPECT_EQ(heard, std::vector<std::string>{"follow off"});
}

TEST_F(MountManagerTest, ReleasingUnlinksTheMountFromThePlayerAndFreesItsPoint) {
    Restart({{200, true}, {200, false}});
    player->currentMount = MountAt(0)->GetComponent<MountCtrl>();
    Roster().RemoveMount(Save().MountSaveDataList[0]);
    EXPECT_FALSE(player->currentMount);
    EXPECT_TRUE(player->followList.empty());
    EXPECT_TRUE(Save().CurrentMounts.empty());
    // Checked with no frame in between: the point must be free as soon as RemoveMount returns,
    // ready for another mount.
    EXPECT_EQ(MountAt(0), nullptr);
    EXPECT_EQ(Roster().FindMount("k0"), nullptr);
    ASSERT_EQ(OnDisk().MountSaveDataList.size(), 1u);
    EXPECT_EQ(OnDisk().MountSaveDataList[0]->soleID, "k1");
}

TEST_F(MountManagerTest, ThePenLevelSetsTheCapacity) {
    EXPECT_EQ(Save().mountListCount, 3);
    // The pair is the building and its level. A pen at level 2 raises the capacity from 3 to 6,
    // but the save changes only when the next call works it out.
    Save().nativeBuildList = {{PropID::B_Rail, 2}};
    Roster().AddSaveMountListCount();
    EXPECT_EQ(OnDisk().mountListCount, 6);
}

TEST_F(MountManagerTest, MovedFollowersStandAtTheNewPlaceButADeadOneStays) {
    Restart({{200, true}, {200, true}});
    MountAI* dead = MountAt(1);
    // Taken before the fatal blow, as the place the dead mount must still be at after the others
    // have moved.
    const engine::Vector3 fell = dead->GetTransform()->Position();
    dead->SetHp(-1000);
    Roster().UpdateMountPos({5, 0, 20});
    engine::Engine::RunFrames(2);
    EXPECT_LT(engine::Vector3::Distance(MountAt(0)->GetTransform()->Position(), {5, 0, 20}), 0.5f);
    EXPECT_LT(engine::Vector3::Distance(dead->GetTransform()->Position(), fell), 0.5f);
}

} // namespace

namespace {

class MountButtonsTest : public MountFixture {};

TEST_F(MountButtonsTest, AtAMountThePlayerIsOfferedFollowOrRestByItsState) {
    std::vector<std::string> heard;
    EventListener::On<bool>(PathData::Event_UpdateFollowButtonUpActive,
                            [&](bool show) { heard.push_back(show ? "follow" : "-follow"); });
    EventListener::On<bool>(PathData::Event_UpdateExitFollowButtonUpActive,
                            [&](bool show) { heard.push_back(show ? "rest" : "-rest"); });
    Restart({{200, false}, {200, true}});
    RunSeconds(0.5f);
    // Loading and the first half second may send button events of their own; they are dropped so
    // that the list holds just what the approach causes.
    heard.clear();
    PlacePlayer(MountAt(0)->GetTransform()->Position() + Vector3(0, 0, 1.5f));
    EXPECT_EQ(MountAt(0)->GetComponent<MountCtrl>(), player->currentMount.Get());
    // The order matters as well: the button that does not apply is hidden before the right one is
    // shown.
    EXPECT_EQ(heard, (std::vector<std::string>{"-rest", "follow"}));
    // A dead mount offers nothing.
    PlacePlayer({40, 0, 40});
    MountAt(1)->SetHp(-1000);
    heard.clear();
    PlacePlayer(MountAt(1)->GetTransform()->Position() + Vector3(0, 0, 1.5f));
    // Hiding events may still come, so the test looks for the two showing ones and does not
    // compare the whole list.
    EXPECT_TRUE(std::find(heard.begin(), heard.end(), "rest") == heard.end());
    EXPECT_TRUE(std::find(heard.begin(), heard.end(), "follow") == heard.end());
}

TEST_F(MountButtonsTest, GivingUpAtDeathBringsTheFollowersBesideThePlayer) {
    Restart({{200, true}});
    player->PlayerResurgence(false);
    engine::Engine::RunFrames(2);
    // Each follower lands to one side of the player, between 4.5 m and 9.5 m along both x and z,
    // so the check is a range and not a point.
    const Vector3 offset = MountAt(0)->GetTransform()->Position() - player->GetTransform()->Position();
    EXPECT_GE(offset.x, 4.5f);
    EXPECT_LE(offset.x, 9.5f);
    EXPECT_GE(offset.z, 4.5f);
    EXPECT_LE(offset.z, 9.5f);
}

} // namespace
