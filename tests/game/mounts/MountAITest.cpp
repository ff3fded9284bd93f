/*
 * Drives live mounts through following, resting, dying and reviving, and checks their state,
 * orders, health and saved records. Mounts enter the scene through the roster, whose key then
 * finds the live object. Some tests step the brain by hand with no frame passing, so distances
 * hold still, while others run frames so that the mounts really move. Blows go through SetHp and
 * feeding through AddMountHP. The last two tests turn to wild creatures choosing between the
 * player and its followers.
 */
#include "tests/game/mounts/MountFixture.h"

#include "engine/nav/NavMeshAgent.h"
#include "game/ads/ADManager.h"
#include "game/mounts/MountCtrl.h"

#include <vector>

using engine::Vector3;
using KnapsackModule::PropID;

namespace {

class MountAITest : public MountFixture {
protected:
    // A deployed mount of the kind, following.
    MountAI* Follower(PropID kind) {
        // AddMount returns the key of the new record, and FindMount turns it into the live mount,
        // which is null when the record has no place in the scene.
        const std::string key = Roster().AddMount(kind, false);
        return Roster().FindMount(key);
    }
    // Puts the player d horizontal centimetres east of the mount, without a frame passing.
    void PlayerAt(const MountAI* mount, float d) {
        // Distances of the brain are in centimetres and positions in metres: d = 250 moves the
        // player 2.5 m along x.
        player->GetTransform()->SetPosition(mount->GetTransform()->Position() + Vector3(d / 100, 0, 0));
    }
    // The states over ten steps of the brain.
    static std::vector<MountAIState> TenSteps(MountAI* mount) {
        std::vector<MountAIState> states;
        for (int i = 0; i < 10; ++i) {
            // Stepping the brain directly leaves the mount where it stands, so all ten states
            // answer the same distance. A brain that flickered between two states would show up in
            // the list.
            mount->UpdateStateInfo();
            states.push_back(mount->mountAIState);
        }
        return states;
    }
};

TEST_F(MountAITest, StartAndStopDistancesKeepAMarginForWalkersAndTheFlyer) {
    for (const PropID kind : {PropID::Z_Velociraptor, PropID::Z_Pterosaur}) {
        MountAI* mount = Follower(kind);
        ASSERT_NE(mount, nullptr);
        EXPECT_FLOAT_EQ(mount->FollowStartDistance() - mount->FollowStopDistance(), MountAI::kFollowMargin)
            << static_cast<int>(kind);
        // Just inside the stop distance: it stops and stays stopped for ten steps.
        PlayerAt(mount, mount->FollowStopDistance() - 1);
        EXPECT_EQ(TenSteps(mount), std::vector<MountAIState>(10, MountAIState::Idle))
            << static_cast<int>(kind);
        // Between the two: it stays as it is.
        PlayerAt(mount, mount->FollowStopDistance() + MountAI::kFollowMargin / 2);
        // The same place between the two distances is tried twice, here coming from Idle and below
        // coming from Follow. Each time the old state must hold, which is what the margin is for.
        EXPECT_EQ(TenSteps(mount), std::vector<MountAIState>(10, MountAIState::Idle))
            << static_cast<int>(kind);
        // Just beyond the start distance: it follows and keeps following.
        PlayerAt(mount, mount->FollowStartDistance() + 1);
        EXPECT_EQ(TenSteps(mount), std::vector<MountAIState>(10, MountAIState::Follow))
            << static_cast<int>(kind);
        PlayerAt(mount, mount->FollowStopDistance() + MountAI::kFollowMargin / 2);
        EXPECT_EQ(TenSteps(mount), std::vector<MountAIState>(10, MountAIState::Follow))
            << static_cast<int>(kind);
    }
}

TEST_F(MountAITest, AFollowerWalksAfterThePlayerAndStopsBesideIt) {
    PlacePlayer({0, 0, 0});
    MountAI* mount = Follower(PropID::Z_Velociraptor);
    RunSeconds(6);
    EXPECT_LT(mount->GetDistanceWithTarget(DisUnit::M, player->GetGameObject(), true), 5);
    PlacePlayer({0, 0, 20});
    // The player jumps 20 m away, so the mount has to set off again from rest and not just stay
    // where the first walk ended.
    RunSeconds(8);
    EXPECT_LT(mount->GetDistanceWithTarget(DisUnit::M, player->GetGameObject(), true), 5);
    EXPECT_EQ(mount->mountAIState, MountAIState::Idle);
}

TEST_F(MountAITest, ARestedMountWalksHomeOnTheIslandAndIsPutThereFromAnArena) {
    for (const bool onIsland : {true, false}) {
        island->SetActive(onIsland);
        PlacePlayer({0, 0, 10});
        MountAI* mount = Follower(PropID::Z_DODO);
        RunSeconds(3);
        Roster().MountRest(mount->soloID);
        // With the island off, two frames are enough because the mount is put at its point. With
        // it on, the mount walks and needs time to arrive.
        if (!onIsland)
            engine::Engine::RunFrames(2);
        else
            RunSeconds(20);
        // Home is read from the mount's own parent, since the second pass adds a mount while the
        // first one still holds its point.
        const Vector3 home = mount->GetTransform()->Parent()->Position();
        EXPECT_LT(Vector3::Distance(mount->GetTransform()->Position(), home), 1.5f) << onIsland;
        EXPECT_EQ(mount->mountAIState, MountAIState::Idle) << onIsland;
        EXPECT_EQ(mount->currentOrder, Order::Stay) << onIsland;
        EXPECT_TRUE(player->followList.empty()) << onIsland;
    }
}

TEST_F(MountAITest, ABlowToZeroKillsItAndTheRecordsHoldZero) {
    MountAI* mount = Follower(PropID::Z_Velociraptor);
    mount->hp = 20;
    // SetHp takes a change, not a new value: 20 - 30 would be -10, and health must stop at 0.
    mount->SetHp(-30);
    EXPECT_EQ(mount->hp, 0);
    EXPECT_EQ(mount->mountAIState, MountAIState::Die);
    EXPECT_TRUE(player->followList.empty());
    const SaveModuleData saved = OnDisk();
    // Owned and deployed lists hold their own entries for the mount, so both are checked for the
    // written value.
    EXPECT_EQ(saved.MountSaveDataList[0]->hp, 0);
    EXPECT_EQ(saved.CurrentMounts[0]->hp, 0);
}

TEST_F(MountAITest, ADeadMountFedToThirtyPercentRevivesBesideThePlayer) {
    PlacePlayer({0, 0, 10});
    MountAI* mount = Follower(PropID::Z_Velociraptor);
    mount->SetHp(-1000);
    // Full health is 200. Two feeds bring 0 to 40, which is 20 % and leaves it dead; the third
    // makes 60, exactly 30 %, and that is enough to revive.
    Roster().AddMountHP(mount->soloID, 20);
    Roster().AddMountHP(mount->soloID, 20);
    EXPECT_EQ(mount->mountAIState, MountAIState::Die);
    Roster().AddMountHP(mount->soloID, 20);
    EXPECT_EQ(mount->hp, 60);
    EXPECT_EQ(mount->mountAIState, MountAIState::Idle);
    ASSERT_EQ(player->followList.size(), 1u);
    EXPECT_EQ(OnDisk().MountSaveDataList[0]->hp, 60);
}

TEST_F(MountAITest, ARevivedMountThatIsNotDeployedGoesHomeInsteadOfFollowing) {
    Restart({{0, false}});
    MountAI* mount = MountAt(0);
    ASSERT_EQ(mount->mountAIState, MountAIState::Die);
    // 100 of 200 is well past the thirty percent needed, so the mount does revive. As k0 is not in
    // the deployed list, it must get the order to stay and must not join the followers.
    Roster().AddMountHP("k0", 100);
    EXPECT_NE(mount->mountAIState, MountAIState::Die);
    EXPECT_TRUE(player->followList.empty());
    EXPECT_EQ(mount->currentOrder, Order::Stay);
}

TEST_F(MountAITest, WithTheDebugSwitchHitsLeaveHealthUnchanged) {
    MountAI* mount = Follower(PropID::Z_Velociraptor);
    auto* ads = engine::GameObject::Create("ADManager")->AddComponent<ADManager>();
    ads->isDebug = true;
    mount->SetHp(-50);
    EXPECT_EQ(mount->hp, 200);
}

TEST_F(MountAITest, CreaturesTakeTheNearestWalkingFollowerForTheirTarget) {
    PlacePlayer({0, 0, 0});
    EnemyAI* raptor = Spawn(PropID::Z_Velociraptor, {0, 0, 20});
    MountAI* walker = Follower(PropID::Z_DODO);
    MountAI* flyer = Follower(PropID::Z_Pterosaur);
    walker->Teleport({0, 0, 17});
    flyer->Teleport({0, 0, 19});
    engine::Engine::RunFrames(1);
    // The flyer is 1 m from the raptor, the walker 3 m and the player 20 m. Choosing the walker
    // shows that flyers are passed over and that the nearest of the rest wins.
    EXPECT_EQ(raptor->GetNearTarget(), walker->GetGameObject());
    walker->SetHp(-1000);
    // With the walker dead, the flyer is still much nearer than the player, yet the player is
    // chosen.
    EXPECT_EQ(raptor->GetNearTarget(), player->GetGameObject());
}

TEST_F(MountAITest, ACreatureBiteHurtsTheFollowerItChose) {
    PlacePlayer({0, 0, 0});
    MountAI* walker = Follower(PropID::Z_DODO);
    walker->Teleport({0, 0, 30});
    // It waits there, still among the followers.
    walker->SetMountOrder(Order::Stay);
    // The raptor appears 4 m from the waiting dodo and 34 m from the player, so the dodo is the
    // near target.
    ASSERT_NE(Spawn(PropID::Z_Velociraptor, {0, 0, 34}), nullptr);
    const int playerHp = Save().hpValue;
    // Stops at the first wound or after 480 frames, so a raptor that never bites fails the check
    // below instead of hanging the test.
    for (int frame = 0; frame < 8 * 60 && walker->hp == 60; ++frame)
        engine::Engine::Frame();
    EXPECT_LT(walker->hp, 60);
    EXPECT_EQ(Save().hpValue, playerHp);
}

} // namespace
