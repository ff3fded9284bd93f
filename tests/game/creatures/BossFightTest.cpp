/*
 * Plays boss fights frame by frame in a flat arena and checks the states, hit points, markers and
 * projectiles that result. A test places the player, spawns a boss, then steps frames until a
 * state or a loss of points appears, with asserts guarding the steps that later checks build on.
 * Where a single blow or shot is measured, the boss component is often switched off, so that only
 * the method called by hand acts. Damage is read from the save, so the starting points are stored
 * before anything can strike.
 */
#include "tests/game/creatures/BossFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/creatures/ThrowProp.h"
#include "game/mounts/MountCtrl.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::Vector3;
using KnapsackModule::PropID;

namespace {

// Whole fights, the bosses left to their own clock, clips and projectiles.
class BossFightTest : public BossFixture {
protected:
    // The states the boss enters over `seconds`, each change once.
    static std::vector<AIState> Watch(
        const BossAI* boss, float seconds, const std::function<bool()>& until = [] { return false; }) {
        // Seeded with the present state, so the list is never empty and back() is valid on the
        // first frame. That state counts as an entry too.
        std::vector<AIState> seen{boss->bossState};
        // States are sampled once after each frame, so one entered and left within a single frame
        // is not seen. RunUntil's result is dropped here: callers must check the boss's final
        // state to tell a finished watch from a timeout.
        RunUntil(until, seconds, [&] {
            if (boss->bossState != seen.back()) seen.push_back(boss->bossState);
        });
        return seen;
    }
    // Counts visits to a state, not frames spent in it: Chase, Attack, Chase gives 2 for Chase
    // however long each lasted.
    static int Count(const std::vector<AIState>& states, AIState state) {
        return static_cast<int>(std::count(states.begin(), states.end(), state));
    }
};

TEST_F(BossFightTest, TheDragonTakesOffOnceMakesThreePassesLandsAndFightsOnTheGround) {
    PlacePlayer({0, 0, 0});
    BossAI* dragon = SpawnBoss(PropID::Z_FieryDragon, {0, 0, 15});
    // One point per hit turns the points lost into a count of the fireballs that struck.
    dragon->atkValue = 1;
    const int hp = Save().hpValue;
    // Chase alone does not end the watch; isSkillTime must be down as well, so the whole air phase
    // is in the list. The limit of 60 s is 3600 frames.
    const auto states =
        Watch(dragon, 60, [dragon] { return !dragon->isSkillTime && dragon->bossState == AIState::Chase; });
    // The visited states as numbers, printed with a failure so that the point where the fight went
    // astray can be read off.
    std::string trail;
    for (AIState s : states)
        trail += std::to_string(static_cast<int>(s)) + " ";
    // An assert, because after a timeout the counts below would describe an unfinished air phase.
    ASSERT_EQ(dragon->bossState, AIState::Chase) << trail;
    SCOPED_TRACE(trail);
    EXPECT_EQ(Count(states, AIState::TakeOff), 1);
    EXPECT_EQ(Count(states, AIState::Land), 1);
    // Three passes: each a flight to its point and a fireball.
    EXPECT_EQ(Count(states, AIState::Skill), 3);
    EXPECT_EQ(Count(states, AIState::Attack), 3);
    EXPECT_FLOAT_EQ(dragon->HeightOffset(), 0);
    EXPECT_FALSE(dragon->anim->GetBool("land"));
    EXPECT_EQ(dragon->skillCount, 0);
    // Three fireballs struck the player.
    EXPECT_EQ(Save().hpValue, hp - 3);
    // On the ground for the rest of the fight.
    const auto later = Watch(dragon, 30);
    std::string after;
    for (AIState s : later)
        after += std::to_string(static_cast<int>(s)) + " ";
    SCOPED_TRACE(after);
    EXPECT_EQ(Count(later, AIState::TakeOff), 0);
    EXPECT_GE(Count(later, AIState::Attack), 1);
    EXPECT_FLOAT_EQ(dragon->HeightOffset(), 0);
}

TEST_F(BossFightTest, TheScorpionDashesRoundThePlayerThenPoisonsAndChases) {
    PlacePlayer({0, 0, 0});
    BossAI* scorpion = SpawnBoss(PropID::Z_Scorpion, {0, 0, 15});
    scorpion->atkValue = 1;
    const int hp = Save().hpValue;
    ASSERT_TRUE(RunUntilState(scorpion, AIState::Move, 1));
    EXPECT_FALSE(scorpion->isFirst);
    EXPECT_TRUE(scorpion->isSkillTime);
    // The dash follows the circle round the player at 10 m.
    EXPECT_NEAR(Vector3::Distance(scorpion->point, player->GetTransform()->Position()), 10, 0.1f);
    ASSERT_TRUE(RunUntilState(scorpion, AIState::Skill, 6));
    // This Attack is the cast, not a bite: it follows Skill, the marker is showing and the "Skill"
    // clip is playing.
    ASSERT_TRUE(RunUntilState(scorpion, AIState::Attack, 15));
    EXPECT_TRUE(scorpion->skillIndicator->GetGameObject()->ActiveSelf());
    EXPECT_EQ(scorpion->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "Skill");
    // The poison ball lands on the marker: the player is struck and slowed.
    ASSERT_TRUE(RunUntil([&] { return joystick->Speed() < 4; }, 5));
    EXPECT_FALSE(scorpion->skillIndicator->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Save().hpValue, hp - 1);
    EXPECT_EQ(scorpion->bossState, AIState::Chase);
    EXPECT_FALSE(scorpion->isSkillTime);
    // Then melee: it closes in and bites.
    ASSERT_TRUE(RunUntilState(scorpion, AIState::Attack, 15));
    // Compared with hp - 1 because the poison has already taken one point; only a further loss
    // proves the bite.
    EXPECT_TRUE(RunUntil([&] { return Save().hpValue < hp - 1; }, 3));
}

TEST_F(BossFightTest, TheApeKingRoarsFirstAndAStunMidRoarDoesNotLeaveItIdle) {
    PlacePlayer({0, 0, 0});
    BossAI* ape = SpawnBoss(PropID::Z_Gorilla, {0, 0, 12});
    RunSeconds(1.5f);
    ASSERT_FALSE(ape->isFirst);
    ASSERT_TRUE(ape->isBellow);
    EXPECT_EQ(ape->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "Bellow");
    // With a gap of 0 and the default damage of -1, the four hits land back to back, and the boss
    // is expected to be stunned at once.
    Hits(ape, 4, 0);
    ASSERT_EQ(ape->bossState, AIState::Dizzy);
    EXPECT_FALSE(ape->isBellow);
    // The stun must lead back into the fight by itself: first Chase, then a blow, with no further
    // hits to wake the boss.
    ASSERT_TRUE(RunUntilState(ape, AIState::Chase, 3));
    EXPECT_TRUE(RunUntilState(ape, AIState::Attack, 10));
}

TEST_F(BossFightTest, TheApeKingsRoarEndsInAChase) {
    PlacePlayer({0, 0, 0});
    BossAI* ape = SpawnBoss(PropID::Z_Gorilla, {0, 0, 12});
    // Nothing interrupts the roar here, so reaching Chase within 4 s shows that it ends by itself.
    const auto states = Watch(ape, 4, [ape] { return ape->bossState == AIState::Chase; });
    ASSERT_EQ(ape->bossState, AIState::Chase);
    EXPECT_FALSE(ape->isBellow);
    EXPECT_FALSE(ape->isSkillTime);
}

TEST_F(BossFightTest, EachOfTheApeKingsBlowsEndsWithItsClip) {
    PlacePlayer({0, 0, 0});
    BossAI* ape = SpawnBoss(PropID::Z_Gorilla, {0, 0, 6});
    // Blows without damage leave the player's points untouched through 40 s of fighting.
    ape->atkValue = 0;
    int blows = 0;
    float longest = 0;
    // Start time of the blow in progress; -1 means there is none.
    float blowStart = -1;
    // The condition never holds, so the run lasts all 2400 frames and the callback does the
    // measuring.
    RunUntil([] { return false; }, 40,
             [&] {
                 // An Attack that follows Skill is the cast and is left out. Two blows with no
                 // other state seen between them would be timed as one long blow and break the
                 // limit below.
                 const bool blow = ape->bossState == AIState::Attack && ape->lastState != AIState::Skill;
                 if (blow && blowStart < 0) {
                     blowStart = engine::Time::time;
                     ++blows;
                 }
                 // The first frame outside the blow closes it: a start at 10.0 s and an end at
                 // 11.2 s give 1.2 s.
                 if (!blow && blowStart >= 0) {
                     longest = std::max(longest, engine::Time::time - blowStart);
                     blowStart = -1;
                 }
             });
    // A blow still running when the time is up counts as well, so one that never ends cannot slip
    // past the limit.
    if (blowStart >= 0) longest = std::max(longest, engine::Time::time - blowStart);
    EXPECT_GE(blows, 4);
    // The longer attack clip lasts 1.2 s; its hand-back event ends the blow.
    EXPECT_LT(longest, 1.3f);
}

TEST_F(BossFightTest, LeavingAndReturningMidFightTheBossFightsOn) {
    PlacePlayer({0, 0, 0});
    BossAI* ape = SpawnBoss(PropID::Z_Gorilla, {0, 0, 12});
    ape->atkValue = 1;
    RunSeconds(1.5f);
    Hits(ape, 4, 0);
    ASSERT_EQ(ape->bossState, AIState::Dizzy);
    // The area is left mid-stun, as the island hides the bosses.
    ape->GetGameObject()->SetActive(false);
    RunSeconds(5);
    ape->GetGameObject()->SetActive(true);
    // Read after the return, so the later comparison proves that the fight clock runs again and
    // not only that the state changes.
    const float clock = ape->fightTime;
    ASSERT_TRUE(RunUntilState(ape, AIState::Chase, 3));
    EXPECT_GT(ape->fightTime, clock);
    const int hp = Save().hpValue;
    ASSERT_TRUE(RunUntilState(ape, AIState::Attack, 10));
    EXPECT_TRUE(RunUntil([&] { return Save().hpValue < hp; }, 3));
}

TEST_F(BossFightTest, LeavingMidRoarMidBlowOrMidCastTheBossFightsOnWhenBack) {
    // cutAt tells the frame on which the boss is hidden; name labels the case in a failure.
    struct Case {
        const char* name;
        PropID kind;
        std::function<bool(const BossAI*)> cutAt;
    };
    // Blow and cast share the Attack state and are told apart by lastState, which is Skill for the
    // cast.
    const Case cases[] = {
        {"roar", PropID::Z_Gorilla, [](const BossAI* b) { return b->isBellow; }},
        {"blow", PropID::Z_Gorilla,
         [](const BossAI* b) { return b->bossState == AIState::Attack && b->lastState != AIState::Skill; }},
        {"cast", PropID::Z_Scorpion,
         [](const BossAI* b) { return b->bossState == AIState::Attack && b->lastState == AIState::Skill; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacePlayer({0, 0, 0});
        BossAI* boss = SpawnBoss(c.kind, {0, 0, 12});
        boss->atkValue = 1;
        ASSERT_TRUE(RunUntil([&] { return c.cutAt(boss); }, 30));
        boss->GetGameObject()->SetActive(false);
        RunSeconds(3);
        boss->GetGameObject()->SetActive(true);
        // Holds for all three cases: a roar cut short must not leave its flag set when the boss
        // comes back.
        EXPECT_FALSE(boss->isBellow);
        const float clock = boss->fightTime;
        // Read anew in each round, since earlier rounds have already cost the player points.
        const int hp = Save().hpValue;
        EXPECT_TRUE(RunUntil([&] { return Save().hpValue < hp; }, 20));
        EXPECT_GT(boss->fightTime, clock);
        // Hidden before the next round, so that a loss of points there can only come from that
        // round's boss.
        boss->GetGameObject()->SetActive(false);
    }
}

TEST_F(BossFightTest, AGunShotOnABossBleedsWhereItHitAndHurtsIt) {
    PlacePlayer({0, 0, 0});
    BossAI* scorpion = SpawnBoss(PropID::Z_Scorpion, {0, 0, 30});
    scorpion->SetEnabled(false); // stands still
    Hold(PropID::W_Hand_Gun);
    const int full = scorpion->hp;
    const Vector3 body = scorpion->GetTransform()->Position() + Vector3(0, 1, 0);
    engine::Transform* camera = engine::Camera::main()->GetTransform();
    // With the boss at z = 30 the camera stands at (0, 2, 22), looking slightly down at a point 1
    // m above the boss's feet.
    camera->SetPosition(body + Vector3(0, 1, -8));
    camera->LookAt(body);
    player->GunRayMonitor();
    EXPECT_EQ(scorpion->hp, full - player->currentWeaponProp->atkValue);
    // The blood shows where the shot struck the body, not at the boss's feet.
    ASSERT_GT(scorpion->hurtPoint->ChildCount(), 0);
    EXPECT_EQ(scorpion->hurtPoint->GetChild(0)->name, "Blood");
    EXPECT_GT(scorpion->hurtPoint->Position().y, 0.3f);
    // The shot comes from the side of smaller z, so the struck surface lies in front of the boss's
    // centre.
    EXPECT_LT(scorpion->hurtPoint->Position().z, scorpion->GetTransform()->Position().z);
}

TEST_F(BossFightTest, APunchedBossBleedsAtItsOwnSize) {
    PlacePlayer({0, 0, 0});
    // Beyond the axe's pick of targets, its body within the swing.
    BossAI* ape = SpawnBoss(PropID::Z_Gorilla, {0, 0, 2.5f});
    ape->SetEnabled(false);
    Hold(PropID::W_Rock_Axe);
    RunSeconds(0.1f);
    const int full = ape->hp;
    // The swing's event is called directly, so the hit does not depend on the timing of a clip.
    player->AtkTakeEvent();
    EXPECT_EQ(ape->hp, full - player->currentWeaponProp->atkValue);
    engine::GameObject* blood = engine::GameObject::Find("Blood");
    ASSERT_NE(blood, nullptr);
    EXPECT_FLOAT_EQ(blood->GetComponentInChildren<engine::ParticleSystem>(true)->main.startSize, 10);
}

TEST_F(BossFightTest, ABlowStrikesTheNearestBodyOrTheRiddenMount) {
    PlacePlayer({0, 0, 0});
    MountAI* raptor = MountBeside(PropID::Z_Velociraptor, {2, 0, 0});
    RunSeconds(0.2f);
    BossAI* ape = SpawnBoss(PropID::Z_Gorilla, {0, 0, 3});
    ape->SetEnabled(false);
    ape->GetTransform()->LookAt(Vector3::zero());
    // Points of both player and mount are kept, since each blow must lower exactly one of them.
    const int hp = Save().hpValue;
    const int mountHp = raptor->hp;
    ape->AttackEvent();
    EXPECT_EQ(Save().hpValue, hp - ape->atkValue);
    EXPECT_EQ(raptor->hp, mountHp);
    // The raptor stands nearer, at 2 m against 3 m, yet only the ape is listed as a target.
    ASSERT_EQ(player->optionalEnemys.size(), 1u);
    EXPECT_EQ(player->optionalEnemys[0].Get(), ape->GetGameObject());
    WaitForAction();
    auto* ride = raptor->GetComponent<MountCtrl>();
    ride->InitRideState();
    ASSERT_TRUE(ride->isRide);
    ape->AttackEvent();
    // Still one atkValue below the start, not two: the second blow is taken by the mount alone and
    // the rider loses nothing more.
    EXPECT_EQ(Save().hpValue, hp - ape->atkValue);
    EXPECT_EQ(raptor->hp, mountHp - ape->atkValue);
}

TEST_F(BossFightTest, ABareProjectileFliesAtTwentyFiveAndStrikesWithoutAnEffect) {
    PlacePlayer({0, 0, 0});
    // The ape is far off and switched off; it only supplies the marker and the attack value for
    // the projectile.
    BossAI* ape = SpawnBoss(PropID::Z_Gorilla, {0, 0, 40});
    ape->SetEnabled(false);
    engine::GameObject* ball = engine::GameObject::Create("Bare");
    ball->GetTransform()->SetPosition({0, 1, 10});
    // The leading :: is needed: inside a gtest fixture plain Test would name testing::Test.
    auto* bare = ball->AddComponent<::Test>();
    ape->skillIndicator->ShowSkillArea(ape->skillIndicator->GetSkillPos(), 5, 20, ape);
    const int hp = Save().hpValue;
    bare->ShotBall(ape->skillIndicator.Get());
    // From (0, 1, 10) to the player is about 10.05 m, or 0.40 s at 25 m/s. The ball must therefore
    // still be flying after 0.3 s and have stopped by 0.6 s.
    RunSeconds(0.3f);
    EXPECT_TRUE(bare->move);
    ASSERT_TRUE(RunUntil([bare] { return !bare->move; }, 0.3f));
    EXPECT_EQ(Save().hpValue, hp - ape->atkValue);
    EXPECT_EQ(engine::GameObject::Find("Smoke"), nullptr);
}

TEST_F(BossFightTest, AFireballBurstsAndLeavesABurningPatchThenGoesBackToThePool) {
    PlacePlayer({0, 0, 0});
    BossAI* dragon = SpawnBoss(PropID::Z_FieryDragon, {0, 0, 40});
    dragon->isFirst = false;
    dragon->skillIndicator->ShowSkillArea({5, 0, 5}, 10, 20, dragon);
    dragon->ShotBall();
    ASSERT_TRUE(dragon->throwProp);
    // Kept as a separate pointer because the throw below empties dragon->throwProp, while the ball
    // is still followed to its landing.
    ThrowProp* ball = dragon->throwProp.Get();
    EXPECT_EQ(ball->skillType, SkillType::Fire);
    EXPECT_EQ(ball->GetTransform()->Parent(), dragon->shotPoint.Get());
    // The throw hands the ball over: the dragon's reference is cleared and the ball leaves the
    // shot point, so it no longer moves with the dragon.
    dragon->ThrowProp();
    EXPECT_FALSE(dragon->throwProp);
    EXPECT_EQ(ball->GetTransform()->Parent(), nullptr);
    ASSERT_TRUE(RunUntil([ball] { return !ball->move; }, 5));
    EXPECT_FALSE(ball->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(dragon->skillIndicator->GetGameObject()->ActiveSelf());
    // Both effects must lie at (5, 0, 5), the spot given to the marker, and not where the dragon
    // or the player stands.
    for (const char* effect : {"FireExplosionDirectionalHR", "FireFieldHR"}) {
        engine::GameObject* found = engine::GameObject::Find(effect);
        ASSERT_NE(found, nullptr) << effect;
        EXPECT_LT(Vector3::Distance(found->GetTransform()->Position(), {5, 0, 5}), 1e-3f);
    }
    // The pass is done: on to the next.
    EXPECT_EQ(dragon->bossState, AIState::Skill);
}

} // namespace
