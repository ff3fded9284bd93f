/*
 * Checks when a mount joins the player's fight, when it gives up, and how it bites on its own and
 * under a rider. The player's fight is the list optionalEnemys, from which a following mount takes
 * its target. Tests of single decisions call the brain by hand with positions fixed, while tests
 * of bites run frames until health changes or a limit is reached. Riding starts with
 * InitRideState, after which the player's Atk() makes the mount bite. Death is covered from both
 * sides: what the dead mount ignores and what its attacker does next.
 */
#include "tests/game/mounts/MountFixture.h"

#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/mounts/MountCtrl.h"

#include <string>

using engine::Vector3;
using KnapsackModule::PropID;

namespace {

class MountFightTest : public MountFixture {
protected:
    // A deployed raptor at `at`, the player at the origin.
    MountAI* RaptorAt(Vector3 at) {
        PlacePlayer({0, 0, 0});
        MountAI* mount = Roster().FindMount(Roster().AddMount(PropID::Z_Velociraptor, false));
        mount->Teleport(at);
        engine::Engine::RunFrames(2);
        return mount;
    }
    // A wild creature the player is fighting.
    EnemyAI* Fought(PropID kind, Vector3 at) {
        EnemyAI* enemy = Spawn(kind, at);
        // Replaces the whole list, so this creature is the one enemy the mount can take from the
        // player.
        player->optionalEnemys = {enemy->GetGameObject()};
        return enemy;
    }
    // The state after `steps` steps of the brain from `from`.
    static MountAIState After(MountAI* mount, MountAIState from, int steps) {
        // The old target goes before the state is set; otherwise a target left from an earlier
        // case could decide the next one.
        mount->target.Reset();
        mount->SetMountState(from);
        for (int i = 0; i < steps; ++i)
            mount->UpdateStateInfo();
        return mount->mountAIState;
    }
};

TEST_F(MountFightTest, WhetherTheMountTakesUpThePlayersFightDependsOnItsStateAndTheDistances) {
    // One row of the table: how far along z the creature stands from the player, whether it is
    // knocked down, the state before the step and the state expected after it.
    struct Case {
        float enemyAt;
        bool knockedDown;
        MountAIState from;
        MountAIState to;
    };
    MountAI* mount = RaptorAt({2, 0, 0});
    EnemyAI* enemy = Fought(PropID::Z_DODO, {0, 0, 12});
    // The mount stands 2 m from the player, so each creature is about as far from both. At 12 m a
    // following mount joins in but an idle one does not; at 8 m the idle one does too; at 16 m
    // even the following one declines. A creature knocked down at 8 m is left alone by a follower
    // but still taken by an idle mount. A follower that declines turns Idle because the player is
    // right beside it.
    for (const Case c : {Case{12, false, MountAIState::Idle, MountAIState::Idle},
                         Case{12, false, MountAIState::Follow, MountAIState::Chase},
                         Case{8, false, MountAIState::Idle, MountAIState::Chase},
                         Case{16, false, MountAIState::Follow, MountAIState::Idle},
                         Case{8, true, MountAIState::Follow, MountAIState::Idle},
                         Case{8, true, MountAIState::Idle, MountAIState::Chase}}) {
        enemy->GetTransform()->SetPosition({0, 0, c.enemyAt});
        enemy->isDying = c.knockedDown;
        EXPECT_EQ(After(mount, c.from, 1), c.to) << c.enemyAt << " " << c.knockedDown;
        // The target must be set exactly when the chase begins, so a refused creature leaves no
        // target behind.
        EXPECT_EQ(mount->target.Get() == enemy->GetGameObject(), c.to == MountAIState::Chase) << c.enemyAt;
    }
}

TEST_F(MountFightTest, AChaseEndsInFollowingWhenThePlayerIsFarOrTheTargetDeadOrGone) {
    MountAI* mount = RaptorAt({2, 0, 0});
    EnemyAI* enemy = Fought(PropID::Z_DODO, {0, 0, 8});
    ASSERT_EQ(After(mount, MountAIState::Follow, 1), MountAIState::Chase);
    // The player runs 15 m off.
    player->GetTransform()->SetPosition({2, 0, -15});
    mount->UpdateStateInfo();
    EXPECT_EQ(mount->mountAIState, MountAIState::Follow);
    EXPECT_FALSE(mount->target);
    player->GetTransform()->SetPosition({0, 0, 0});
    ASSERT_EQ(After(mount, MountAIState::Follow, 1), MountAIState::Chase);
    // Only the state is set, so the creature stays active in the scene. This tests a dead target
    // apart from one that is gone, which comes further down.
    enemy->aiState = AIState::Die;
    mount->UpdateStateInfo();
    EXPECT_EQ(mount->mountAIState, MountAIState::Follow);
    enemy->aiState = AIState::Patrol;
    ASSERT_EQ(After(mount, MountAIState::Follow, 1), MountAIState::Chase);
    // The last case starts from Attack, since a target can vanish in the middle of a bite as well
    // as during the run.
    mount->SetMountState(MountAIState::Attack);
    enemy->GetGameObject()->SetActive(false);
    mount->UpdateStateInfo();
    EXPECT_EQ(mount->mountAIState, MountAIState::Follow);
    EXPECT_FALSE(mount->target);
}

TEST_F(MountFightTest, AFollowerRunsToTheCreatureThePlayerFightsAndBitesIt) {
    MountAI* mount = RaptorAt({2, 0, 0});
    EnemyAI* enemy = Fought(PropID::Z_DODO, {0, 0, 7});
    mount->SetMountState(MountAIState::Follow);
    const int full = enemy->hp;
    bool attacked = false;
    // Leaving the loop at the first loss of health lets the check below ask for exactly one bite's
    // damage.
    for (int frame = 0; frame < 8 * 60 && enemy->hp == full; ++frame) {
        engine::Engine::Frame();
        // The attack state may have passed by the time the loop ends, so it is noted on each
        // frame.
        attacked = attacked || mount->mountAIState == MountAIState::Attack;
    }
    EXPECT_TRUE(attacked);
    EXPECT_EQ(enemy->hp, full - mount->atkValue);
}

TEST_F(MountFightTest, TheRiddenMountBitesWhatIsInFrontOnceAPress) {
    MountAI* brain = RaptorAt({2, 0, 0});
    auto* mount = brain->GetComponent<MountCtrl>();
    mount->InitRideState();
    ASSERT_TRUE(mount->isRide);
    const engine::Transform* jaws = brain->effectPosObj.Get();
    // Half a metre ahead of the jaws puts the creature within reach, whichever way the mount
    // faces.
    EnemyAI* enemy = Spawn(PropID::Z_DODO, jaws->Position() + brain->GetTransform()->Forward() * 0.5f);
    // Emptied first, so that the entry found at the end must have come from the bite.
    player->optionalEnemys.clear();
    const int full = enemy->hp;
    player->Atk();
    engine::Engine::RunFrames(5);
    EXPECT_TRUE(mount->isAttack);
    // The mount stands still while it bites, and its riding speed comes back when the bite is
    // over.
    EXPECT_FLOAT_EQ(joystick->Speed(), 0);
    player->Atk(); // ignored: the first bite still plays
    RunSeconds(1.5f);
    // Two presses but one bite's damage: a second bite from the ignored press would have taken
    // atkValue twice.
    EXPECT_EQ(enemy->hp, full - brain->atkValue);
    EXPECT_FALSE(mount->isAttack);
    EXPECT_FLOAT_EQ(joystick->Speed(), MountCtrl::kRideSpeed);
    ASSERT_FALSE(player->optionalEnemys.empty());
    EXPECT_EQ(player->optionalEnemys.front().Get(), enemy->GetGameObject());
}

// The rider presses again in the very frame the last bite hands back, before its clip has ended: each
// press starts a bite that hands back in turn, so the mount can be ridden on.
TEST_F(MountFightTest, ABitePressedTheMomentTheLastOneHandsBackBitesAgain) {
    // A fixed seed makes the random draws the same on each run, so a failing bite fails again at
    // the same number.
    engine::Random::InitState(7);
    MountAI* brain = RaptorAt({2, 0, 0});
    auto* mount = brain->GetComponent<MountCtrl>();
    mount->InitRideState();
    ASSERT_TRUE(mount->isRide);
    for (int bite = 0; bite < 8; ++bite) {
        player->Atk();
        ASSERT_TRUE(mount->isAttack) << bite;
        // Ends on the very frame isAttack drops, and the next press follows with no frame between.
        // The limit of 180 frames catches a bite that never finishes.
        for (int frame = 0; frame < 180 && mount->isAttack; ++frame)
            engine::Engine::Frame();
        ASSERT_FALSE(mount->isAttack) << "bite " << bite << " never handed back";
    }
}

TEST_F(MountFightTest, ADeadMountIgnoresBlowsAndKeepsItsHealing) {
    MountAI* mount = RaptorAt({2, 0, 0});
    mount->SetHp(-1000);
    Roster().AddMountHP(mount->soloID, 20);
    // The feed raised health from 0 to 20, which is 10 % and too little to revive. A blow that
    // still counted would leave 10.
    mount->SetHp(-10);
    EXPECT_EQ(mount->hp, 20);
    EXPECT_EQ(mount->mountAIState, MountAIState::Die);
    EXPECT_EQ(OnDisk().MountSaveDataList[0]->hp, 20);
}

TEST_F(MountFightTest, AWildRaptorBitesTheRiddenMountNotTheRiderAndLeavesItDead) {
    MountAI* brain = RaptorAt({2, 0, 0});
    auto* mount = brain->GetComponent<MountCtrl>();
    mount->InitRideState();
    ASSERT_TRUE(mount->isRide);
    EnemyAI* wild = Spawn(PropID::Z_Velociraptor, brain->GetTransform()->Position() + Vector3(0, 0, 6));
    const int playerHp = Save().hpValue;
    for (int frame = 0; frame < 10 * 60 && brain->hp == 200; ++frame)
        engine::Engine::Frame();
    EXPECT_LT(brain->hp, 200);
    EXPECT_EQ(Save().hpValue, playerHp);
    EXPECT_EQ(wild->attackTarget.Get(), brain->GetGameObject());
    // Killed under the rider: the rider is off, and the wild raptor gives up on the dead mount.
    brain->SetHp(-1000);
    EXPECT_FALSE(mount->isRide);
    // Target and attack flag are set by hand, so that Attack() has to judge the dead mount now,
    // whatever the creature was doing before.
    wild->attackTarget = brain->GetGameObject();
    wild->isAttack = false;
    wild->Attack();
    EXPECT_EQ(wild->aiState, AIState::Patrol);
}

} // namespace
