/*
 * Exercises boss fights from birth through phases, stuns, skills and death to rebirth, in the
 * world that BossFixture sets up. Damage goes in through SetHp with negative amounts, and its
 * effect is read from bossState, bossStep and isDying. Skills run through the boss's
 * SkillIndicator: ShowSkillArea places and sizes the marker, then CheckDamage(0) strikes and sends
 * the boss into its next state. Time passes only when a test runs the engine, so the order of hits
 * and waits is part of each case. PoisonTest adds a scorpion whose strike slows the player's
 * joystick.
 */
#include "tests/game/creatures/BossFixture.h"

#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/render/Projector.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "game/creatures/HeadHPPanel.h"
#include "game/mounts/MountCtrl.h"

#include <cmath>
#include <string>
#include <vector>

using engine::Vector3;
using KnapsackModule::PropID;

namespace {

class BossAITest : public BossFixture {};

TEST_F(BossAITest, BirthTakesTheBossValuesAndListsItOnceUnderTheEnemyList) {
    PlacePlayer({40, 0, 40});
    struct Case {
        PropID kind;
        float reach;
        bool flies;
    };
    for (const Case& c : {Case{PropID::Z_Scorpion, 400, false}, Case{PropID::Z_Gorilla, 400, false},
                          Case{PropID::Z_FieryDragon, 500, true}}) {
        BossAI* boss = SpawnBoss(c.kind, {-20, 0, -20});
        ASSERT_NE(boss, nullptr);
        EXPECT_FLOAT_EQ(boss->atkDis, c.reach);
        EXPECT_EQ(boss->canFly, c.flies);
        EXPECT_EQ(boss->runSpeed, 10);
        EXPECT_FLOAT_EQ(boss->atkTime, 0);
        EXPECT_EQ(boss->bossState, AIState::Idle);
        EXPECT_TRUE(boss->isFirst);
        EXPECT_EQ(boss->bossStep, 1);
        // Puts the last stun 20 s before the fight, so that a new boss does not have to wait out a
        // whole pause between stuns.
        EXPECT_FLOAT_EQ(boss->startDizzyTime, -20);
        EXPECT_EQ(boss->effectPosObj.Get(), boss->GetTransform()->GetChild(2));
        EXPECT_EQ(boss->chaseTarget.Get(), player->GetTransform());
        ASSERT_TRUE(boss->skillIndicator);
        EXPECT_EQ(boss->skillIndicator->GetGameObject()->name, "SkillArea");
        EXPECT_EQ(std::count(scene->bossList.begin(), scene->bossList.end(), boss->GetGameObject()), 1);
        EXPECT_EQ(boss->GetTransform()->Parent(), enemyList->GetTransform());
    }
    // The fight clock counts whole seconds.
    BossAI* boss = SpawnBoss(PropID::Z_Gorilla, {-20, 0, 20});
    RunSeconds(3.5f);
    // After 3.5 s the clock reads 3, not 3.5. Limits measured with it can therefore be off from
    // real time by up to a second.
    EXPECT_FLOAT_EQ(boss->fightTime, 3);
}

TEST_F(BossAITest, PhasesChangeBelowHalfAndBelowAQuarterOnceEach) {
    PlacePlayer({50, 0, 50});
    struct Case {
        const char* name;
        std::vector<int> hits;
        std::vector<int> steps;
    };
    // Health starts at 1000, so the limits are 500 and 250 and must be passed, not just met. Step
    // by step it goes 501, 499, 498, 250, 249, 149, and the exact quarter of 250 still belongs to
    // phase 2. A hit moves the boss by one phase at most: dropping from 600 to 200 gives phase 2,
    // and only the next hit gives phase 3.
    const Case cases[] = {
        {"step by step", {-499, -2, -1, -248, -1, -100}, {1, 2, 2, 2, 3, 3}},
        {"one hit 600 to 200", {-400, -400, -1}, {1, 2, 3}},
        {"from full to one", {-999, -1}, {2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossAI* boss = SpawnBoss(PropID::Z_Scorpion, {-20, 0, -20});
        boss->maxHp = boss->hp = 1000;
        for (size_t i = 0; i < c.hits.size(); ++i) {
            const int before = boss->bossStep;
            boss->SetHp(c.hits[i]);
            EXPECT_EQ(boss->bossStep, c.steps[i]) << "hit " << i;
            // Every change of phase sends the walker on a dash, which a skill follows.
            if (boss->bossStep != before) {
                EXPECT_EQ(boss->bossState, AIState::Move);
                EXPECT_TRUE(boss->isSkillTime);
            }
        }
    }
    // The ape king has no phases.
    BossAI* ape = SpawnBoss(PropID::Z_Gorilla, {20, 0, -20});
    ape->maxHp = ape->hp = 1000;
    // Leaves 200 of 1000, which is below both limits for the scorpion.
    ape->SetHp(-800);
    EXPECT_EQ(ape->bossStep, 1);
}

TEST_F(BossAITest, FourHitsWithinFifteenSecondsStunAGroundedBossForTwoClockTicks) {
    PlacePlayer({50, 0, 50});
    struct Case {
        const char* name;
        float gap;
        bool stunned;
    };
    for (const Case& c : {Case{"at once", 0, true}, Case{"four seconds apart", 4, true},
                          Case{"six seconds apart", 6, false}}) {
        SCOPED_TRACE(c.name);
        BossAI* boss = SpawnBoss(PropID::Z_Gorilla, {-20, 0, -20});
        // Born with its last stun 20 s before the fight began: none in the first second.
        RunSeconds(1.5f);
        // With 4 s between hits the first and the fourth are 3 × 4 = 12 s apart and fall within
        // the window. With 6 s they are 18 s apart and do not.
        Hits(boss, 3, c.gap);
        EXPECT_NE(boss->bossState, AIState::Dizzy);
        if (c.gap > 0) RunSeconds(c.gap);
        boss->SetHp(-1);
        EXPECT_EQ(boss->bossState == AIState::Dizzy, c.stunned);
        if (!c.stunned) continue;
        EXPECT_TRUE(boss->anim->GetBool("isDizzy"));
        // The stun clears the hit count, so the next one needs a full set of hits again.
        EXPECT_FLOAT_EQ(boss->atkCount, 0);
        // The clock ticks once a second and a stun can begin between two ticks, so its end is
        // bracketed and not exact: still on after 1.2 s, over by 2.4 s.
        RunSeconds(1.2f);
        EXPECT_EQ(boss->bossState, AIState::Dizzy);
        EXPECT_TRUE(RunUntilState(boss, AIState::Idle, 1.2f));
        EXPECT_FALSE(boss->anim->GetBool("isDizzy"));
    }
}

TEST_F(BossAITest, NoSecondStunWithinTwentySecondsNorDuringASkillOrInFlight) {
    PlacePlayer({50, 0, 50});
    BossAI* boss = SpawnBoss(PropID::Z_Gorilla, {-20, 0, -20});
    // At fight time 0 the last stun counts as exactly 20 s ago, which is not enough yet. After the
    // 1.5 s below the clock reads 1, the distance is 21 s, and the same four hits stun.
    Hits(boss, 4, 0);
    EXPECT_NE(boss->bossState, AIState::Dizzy);
    RunSeconds(1.5f);
    Hits(boss, 4, 0);
    ASSERT_EQ(boss->bossState, AIState::Dizzy);
    RunSeconds(3);
    // Four more within 20 s of the stun: none.
    Hits(boss, 4, 1);
    EXPECT_NE(boss->bossState, AIState::Dizzy);
    RunSeconds(18);
    // The first hit after the 15 s window only closes it; four more stun again.
    Hits(boss, 4, 0);
    EXPECT_NE(boss->bossState, AIState::Dizzy);
    boss->SetHp(-1);
    EXPECT_EQ(boss->bossState, AIState::Dizzy);

    BossAI* caster = SpawnBoss(PropID::Z_Gorilla, {20, 0, -20});
    caster->isSkillTime = true;
    Hits(caster, 6, 0);
    EXPECT_NE(caster->bossState, AIState::Dizzy);
    caster->isSkillTime = false;
    // Raising the agent off the ground counts as being in the air, even for the ape king, which is
    // born with canFly false.
    caster->navMeshAgent->baseOffset = 2;
    Hits(caster, 6, 0);
    EXPECT_NE(caster->bossState, AIState::Dizzy);
    // The stun gun is refused in the air too.
    Equip(0, PropID::W_Stun_Gun);
    HoldMainWeapon();
    // Calls the stun directly instead of counting hits, so the refusal in the air has to sit in
    // EnterDizzyState itself.
    caster->EnterDizzyState();
    EXPECT_NE(caster->bossState, AIState::Dizzy);
    caster->navMeshAgent->baseOffset = 0;
    caster->EnterDizzyState();
    EXPECT_EQ(caster->bossState, AIState::Dizzy);
}

TEST_F(BossAITest, HealthExactlyZeroFightsOnTheNextHitKillsAndADeadBossIgnoresEverything) {
    PlacePlayer({50, 0, 50});
    BossAI* boss = SpawnBoss(PropID::Z_Scorpion, {-20, 0, -20});
    boss->hp = 10;
    // Brings health to exactly 0. Death needs a value below 0, so the boss stays alive and can
    // still change state.
    boss->SetHp(-10);
    EXPECT_EQ(boss->hp, 0);
    EXPECT_NE(boss->bossState, AIState::Die);
    boss->SetBossState(AIState::Chase);
    EXPECT_EQ(boss->bossState, AIState::Chase);
    boss->SetHp(-1);
    EXPECT_EQ(boss->bossState, AIState::Die);
    // Both state fields must say Die, since the boss keeps its own bossState next to aiState.
    EXPECT_EQ(boss->aiState, AIState::Die);
    EXPECT_TRUE(boss->isDying);
    EXPECT_TRUE(boss->anim->GetBool("isDying"));
    // The kill is in the hunting record.
    EXPECT_TRUE(
        std::any_of(Save().propTypeDataList.begin(), Save().propTypeDataList.end(), [](const auto& d) {
            // The count is 1 after the killing blow, before the further hits below are dealt.
            return d.propID == PropID::Z_Scorpion && d.propGetTyp == KnapsackModule::PropGetType::Hunting &&
                   d.count == 1;
        }));
    // One more hit ends the lying window; after that nothing changes it.
    boss->SetHp(-5);
    EXPECT_FALSE(boss->isDying);
    const int hp = boss->hp;
    // Once the lying window is closed, hits no longer lower health, so five more leave the number
    // as it was.
    for (int i = 0; i < 5; ++i)
        boss->SetHp(-5);
    EXPECT_EQ(boss->hp, hp);
    EXPECT_FALSE(boss->isDying);
    // Death cannot be left through SetBossState, so a late order to chase does not revive the
    // boss.
    boss->SetBossState(AIState::Chase);
    EXPECT_EQ(boss->bossState, AIState::Die);
}

TEST_F(BossAITest, ADeadBossShowsTheRebirthCountdownUnderTheDeadUntilItIsBorn) {
    PlacePlayer({50, 0, 50});
    BossAI* boss = SpawnBoss(PropID::Z_Gorilla, {-20, 0, -20});
    boss->resetTime = 30;
    boss->SetHp(-100000);
    ASSERT_EQ(boss->bossState, AIState::Die);
    ASSERT_NE(boss->GetTransform()->Parent(), nullptr);
    EXPECT_EQ(boss->GetTransform()->Parent()->GetGameObject()->name, "DieEnemys");
    HeadHPPanel* bar = boss->hpPanel.Get();
    // Checks the bar, its second child and the text together, because the right text on a hidden
    // bar would not be seen by the player.
    const auto counting = [bar](const std::string& text) {
        return bar->Shown() && bar->GetTransform()->GetChild(1)->GetGameObject()->ActiveInHierarchy() &&
               bar->timeText->text == text;
    };
    EXPECT_TRUE(counting("30 秒后重置"));
    // Hits on the fallen boss (the first ends its lying window) leave the countdown on show.
    boss->SetHp(-5);
    // Just over one second, so that one tick of the countdown has surely passed and a second one
    // has not.
    RunSeconds(1.05f);
    boss->SetHp(-5);
    EXPECT_TRUE(counting("29 秒后重置"));
    RunSeconds(5);
    EXPECT_TRUE(counting("24 秒后重置"));
}

TEST_F(BossAITest, ABossTakenAgainFromThePoolStartsFromPhaseOne) {
    PlacePlayer({50, 0, 50});
    BossAI* boss = SpawnBoss(PropID::Z_Scorpion, {-20, 0, -20});
    boss->maxHp = boss->hp = 1000;
    // From 1000 this leaves 400, which is phase 2, and the next hit leaves 100, which is phase 3.
    // Two hits are needed because each one moves the boss by a single phase. The later hit of 200
    // takes it to -100 and kills it.
    boss->SetHp(-600);
    boss->SetHp(-300);
    ASSERT_EQ(boss->bossStep, 3);
    // Has to be set before the killing blow, so that the 1.5 s wait below outlasts the rebirth
    // time.
    boss->resetTime = 1;
    boss->SetHp(-200);
    ASSERT_EQ(boss->bossState, AIState::Die);
    RunSeconds(1.5f);
    BossAI* again = SpawnBoss(PropID::Z_Scorpion, {-10, 0, -10});
    // The pool returns the very same object, so the checks that follow look for anything left over
    // from the first fight.
    ASSERT_EQ(again, boss);
    EXPECT_EQ(again->bossState, AIState::Idle);
    EXPECT_EQ(again->bossStep, 1);
    EXPECT_EQ(again->hp, again->maxHp);
    EXPECT_TRUE(again->isFirst);
    EXPECT_FALSE(again->isDying);
    EXPECT_FLOAT_EQ(again->fightTime, 0);
    // The second birth must not enter the same object in the list again.
    EXPECT_EQ(std::count(scene->bossList.begin(), scene->bossList.end(), boss->GetGameObject()), 1);
    again->SetBossState(AIState::Chase);
    EXPECT_EQ(again->bossState, AIState::Chase);
}

TEST_F(BossAITest, TheCirclingPathSteps15DegreesAndEndsAfterAFullTurn) {
    PlacePlayer({0, 0, 0});
    BossAI* boss = SpawnBoss(PropID::Z_Scorpion, {-30, 0, -30});
    // The origin lies about 7.1 from this centre and the radius is 10, so no point on the circle
    // can be mistaken for the zero vector that marks the end of the path.
    const Vector3 center(5, 0, 5);
    std::vector<float> angles;
    for (;;) {
        const Vector3 p = boss->GetRandomMovePoint(center, 10);
        if (p == Vector3::zero()) break;
        ASSERT_NEAR(Vector3::Distance(p, center), 10, 1e-3f);
        angles.push_back(std::atan2(p.z - center.z, p.x - center.x) * engine::Mathf::Rad2Deg);
        // Stops the test if the path never reports its end.
        ASSERT_LT(angles.size(), 40u);
    }
    // A full turn has 360 / 15 = 24 steps, and the starting direction is returned again at the
    // end, which makes 25 points.
    EXPECT_EQ(angles.size(), 25u);
    for (size_t i = 1; i < angles.size(); ++i) {
        // atan2 jumps from 180 to -180 degrees, so a raw difference can be negative. Going from
        // 170 to -175 gives -345; adding 720 makes 375, and the remainder is 15.
        const float step = std::fmod(angles[i] - angles[i - 1] + 720, 360.0f);
        EXPECT_NEAR(step, 15, 1e-2f);
    }
    // Both angles are back at 0, so the next path begins from scratch instead of going on from
    // this one.
    EXPECT_FLOAT_EQ(boss->ang, 0);
    EXPECT_FLOAT_EQ(boss->startAng, 0);
}

TEST_F(BossAITest, FlyPointsAlternateInFrontOfAndBehindThePlayer) {
    PlacePlayer({0, 0, 0});
    BossAI* dragon = SpawnBoss(PropID::Z_FieryDragon, {-30, 0, -30});
    const Vector3 forward = player->GetTransform()->Forward();
    for (int i = 0; i < 4; ++i) {
        const Vector3 offset = dragon->GetFlyPoint() - player->GetTransform()->Position();
        // The sign tells front from back and the size tells how far along the player's facing the
        // point lies, whatever its sideways offset.
        const float along = Vector3::Dot(offset, forward);
        EXPECT_EQ(along > 0, i % 2 == 0) << i;
        EXPECT_GE(std::fabs(along), 10 - 1e-3f);
        EXPECT_LE(std::fabs(along), 20 + 1e-3f);
    }
}

TEST_F(BossAITest, ASkillStrikesThePlayerAndTwoMountsOnceEach) {
    PlacePlayer({0, 0, 0});
    MountAI* first = MountBeside(PropID::Z_Velociraptor, {1.5f, 0, 0});
    MountAI* second = MountBeside(PropID::Z_Velociraptor, {-1.5f, 0, 1});
    RunSeconds(0.2f);
    BossAI* ape = SpawnBoss(PropID::Z_Gorilla, {30, 0, 30});
    ape->isFirst = false;
    const int playerHp = Save().hpValue;
    const int firstHp = first->hp;
    const int secondHp = second->hp;
    SkillIndicator* marker = ape->skillIndicator.Get();
    // The marker lands under the player at the origin with a radius of 2.5. The mounts are placed
    // about 1.5 and 1.8 away, so all three stand inside it.
    marker->ShowSkillArea(marker->GetSkillPos(), 5, 20, ape);
    EXPECT_TRUE(marker->GetGameObject()->ActiveSelf());
    marker->CheckDamage(0);
    EXPECT_FALSE(marker->GetGameObject()->ActiveSelf());
    // Each victim loses atkValue exactly once. A body found twice by the same strike would lose
    // double.
    EXPECT_EQ(Save().hpValue, playerHp - ape->atkValue);
    EXPECT_EQ(first->hp, firstHp - ape->atkValue);
    EXPECT_EQ(second->hp, secondHp - ape->atkValue);
    // The ape king chases after its throw.
    EXPECT_EQ(ape->bossState, AIState::Chase);
}

TEST_F(BossAITest, TheMarkerIsAsWideAsItsSizeAndFillsInForThreeSeconds) {
    PlacePlayer({0, 0, 0});
    BossAI* ape = SpawnBoss(PropID::Z_Gorilla, {30, 0, 30});
    // Keeps the ape's own updates from starting anything while the marker is watched over time.
    ape->SetEnabled(false);
    SkillIndicator* marker = ape->skillIndicator.Get();
    marker->ShowSkillArea({0, 0, 0}, 5, 20, ape);
    // The size passed in is the full width, so a size of 5 gives a radius of 2.5.
    EXPECT_FLOAT_EQ(marker->radius, 2.5f);
    EXPECT_FLOAT_EQ(marker->GetTransform()->LocalScale().x, 5);
    EXPECT_FLOAT_EQ(marker->GetTransform()->LocalScale().z, 5);
    EXPECT_FLOAT_EQ(marker->projector->orthographicSize, 3);
    EXPECT_NEAR(marker->material->GetColor().a, 0.1f, 1e-4f);
    RunSeconds(1.55f);
    // The alpha climbs from 0.1 to 0.7 in 3 s, which is 0.2 a second. After 1.55 s that makes
    // about 0.41, within the tolerance, and after 3 s it stays at 0.7.
    EXPECT_NEAR(marker->material->GetColor().a, 0.4f, 0.021f);
    RunSeconds(2);
    EXPECT_NEAR(marker->material->GetColor().a, 0.7f, 1e-3f);
    // A body 4 m off the middle of a 5-wide marker is not struck; one of 10 wide strikes it.
    PlacePlayer({4, 0, 0});
    const int hp = Save().hpValue;
    marker->CheckDamage(0);
    EXPECT_EQ(Save().hpValue, hp);
    marker->ShowSkillArea({0, 0, 0}, 10, 20, ape);
    EXPECT_FLOAT_EQ(marker->radius, 5);
    marker->CheckDamage(0);
    EXPECT_EQ(Save().hpValue, hp - ape->atkValue);
}

TEST_F(BossAITest, AMissLogsAndSendsTheScorpionOnAnotherDash) {
    PlacePlayer({0, 0, 0});
    BossAI* scorpion = SpawnBoss(PropID::Z_Scorpion, {30, 0, 30});
    scorpion->isFirst = false;
    SkillIndicator* marker = scorpion->skillIndicator.Get();
    // Placed over 40 units from the player at the origin, so the strike has nobody to hit.
    marker->ShowSkillArea({-30, 0, 30}, 5, 20, scorpion);
    engine::Log::ClearCapture();
    marker->CheckDamage(0);
    EXPECT_TRUE(std::any_of(engine::Log::Captured().begin(), engine::Log::Captured().end(),
                            [](const engine::LogLine& l) { return l.text == "不在技能范围"; }));
    EXPECT_EQ(scorpion->bossState, AIState::Move);
    // The speed is still the walking speed of 4, so a miss does not poison.
    EXPECT_FLOAT_EQ(joystick->Speed(), 4);
}

TEST_F(BossAITest, WithNoGroundBelowThePlayerTheMarkerGoesWhereThePlayerIs) {
    BossAI* scorpion = SpawnBoss(PropID::Z_Scorpion, {30, 0, 30});
    PlacePlayer({0, 0, 0});
    const Vector3 ground = scorpion->skillIndicator->GetSkillPos();
    EXPECT_NEAR(ground.y, 0, 0.05f);
    // Moves the player out beyond the ground and 30 up. With nothing to land on, the marker takes
    // the player's position as it is, height included.
    player->GetTransform()->SetPosition({150, 30, 150});
    EXPECT_EQ(scorpion->skillIndicator->GetSkillPos(), Vector3(150, 30, 150));
}

class PoisonTest : public BossAITest {
protected:
    // Strikes at once where the player stands, without waiting for the marker to fill in.
    void Poison() {
        SkillIndicator* marker = scorpion->skillIndicator.Get();
        marker->ShowSkillArea(marker->GetSkillPos(), 5, 20, scorpion);
        marker->CheckDamage(0);
    }
    void SetUp() override {
        BossAITest::SetUp();
        PlacePlayer({0, 0, 0});
        scorpion = SpawnBoss(PropID::Z_Scorpion, {30, 0, 30});
        scorpion->isFirst = false;
        // Costs the player one point per strike, so that repeated poisoning in a test does not
        // turn into a question of health.
        scorpion->atkValue = 1;
        // The tests read the speed from the fixture's joystick, which tells them nothing unless
        // the player uses the same one.
        ASSERT_EQ(player->joystick.Get(), joystick);
    }
    BossAI* scorpion = nullptr;
};

TEST_F(PoisonTest, PoisonIsExactlyThreeSecondsAtAQuarterSpeed) {
    Poison();
    EXPECT_FLOAT_EQ(joystick->Speed(), 1);
    EXPECT_EQ(scorpion->bossState, AIState::Chase);
    // Checks at 2.95 s and 3.05 s enclose the three-second end closely without depending on a
    // single frame.
    RunSeconds(2.95f);
    EXPECT_FLOAT_EQ(joystick->Speed(), 1);
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(joystick->Speed(), 4);
}

TEST_F(PoisonTest, ASecondPoisonExtendsTheSlowAndTheFirstSpeedComesBack) {
    Poison();
    RunSeconds(2);
    // The speed is already 1 at this point. Slowing it again would give 0.25, and remembering it
    // as the normal speed would leave the player slow for good. The slow now ends 3 s after this
    // strike: still on 2 s later, gone after 3.1 s.
    Poison();
    EXPECT_FLOAT_EQ(joystick->Speed(), 1);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(joystick->Speed(), 1);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(joystick->Speed(), 4);
}

TEST_F(PoisonTest, PoisonThenMountingRestoresTheRidingSpeedAndDismountingTheWalkingOne) {
    MountAI* raptor = MountBeside(PropID::Z_Velociraptor, {2, 0, 0});
    RunSeconds(0.2f);
    Poison();
    WaitForAction();
    auto* ride = raptor->GetComponent<MountCtrl>();
    // Mounting changes the normal speed while the poison runs. When it ends, the riding speed must
    // come back and not the walking speed that was in force at the strike.
    ride->InitRideState();
    ASSERT_TRUE(ride->isRide);
    RunSeconds(3.1f);
    EXPECT_FLOAT_EQ(joystick->Speed(), MountCtrl::kRideSpeed);
    // Poisoned riding, then down on foot: the walking speed.
    Poison();
    EXPECT_FLOAT_EQ(joystick->Speed(), MountCtrl::kRideSpeed / 4);
    RunSeconds(1);
    // Dismounts one second into the slow, so the speed to restore is again not the one that was in
    // use when the poison struck.
    ride->ExitRideState(false);
    RunSeconds(3.1f);
    EXPECT_FLOAT_EQ(joystick->Speed(), 4);
}

} // namespace
