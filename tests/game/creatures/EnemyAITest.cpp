/*
 * Drives single creatures through their states and checks what each change leaves behind in
 * health, flags, colliders, parent objects, saved data and the pool. A test usually spawns a
 * creature, places the player, then hits it through SetHp or stuns it through EnterDizzyState, and
 * lets simulated time pass until a state is reached. The weapon held at that moment decides how a
 * hit or stun acts, so Hold comes before the blow. Timed effects are checked shortly before and
 * shortly after they are due.
 */
#include "tests/game/creatures/CreatureFixture.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/Outline.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/core/JsonMangaer.h"
#include "game/core/PathData.h"
#include "game/creatures/ModelBounds.h"
#include "game/items/MaterialUtils.h"

using engine::Vector3;
using KnapsackModule::PropID;

class EnemyAITest : public CreatureFixture {};

TEST_F(EnemyAITest, BirthTakesTheTableRowScalesAndPatrolsOnTheMesh) {
    EnemyAI* raptor = Spawn(PropID::Z_Velociraptor, {20, 0, 20});
    ASSERT_NE(raptor, nullptr);
    EXPECT_EQ(raptor->aiName, "迅猛龙");
    EXPECT_EQ(raptor->hp, 200);
    EXPECT_EQ(raptor->maxHp, 200);
    EXPECT_FLOAT_EQ(raptor->walkSpeed, 2.0f);
    EXPECT_FLOAT_EQ(raptor->scale, 1.5f);
    // The reach is 320 centimetres: the factor here is 1.6, not the scale of 1.5 checked above.
    EXPECT_FLOAT_EQ(raptor->atkDis, 200 * 1.6f);
    // At birth the loot record has no valid id; it gets one of zero or more when the creature goes
    // down.
    EXPECT_EQ(raptor->assetsKnapsackData->id, -1);
    EXPECT_TRUE(raptor->navMeshAgent->IsOnNavMesh());
    EXPECT_EQ(raptor->aiState, AIState::Patrol);
    EXPECT_GT(raptor->boundSizeY, 1.0f);
    EXPECT_EQ(raptor->GetGameObject()->name, "Z_Velociraptor");
}

TEST_F(EnemyAITest, TimidCreatureFleesTowardGrowingXAndZAndPatrolsAgainAtOnePointTwoSafeDistances) {
    EnemyAI* dodo = Spawn(PropID::Z_DODO, {0, 0, 0});
    ASSERT_NE(dodo, nullptr);
    const Vector3 start = dodo->GetTransform()->Position();
    // The player stands three units off along x but only one along z. Running straight away would
    // give an offset in that 3 to 1 ratio, so the nearly equal x and z below show that the flight
    // direction does not depend on where the player is.
    PlacePlayer(start + Vector3(-3, 0, -1));
    ASSERT_TRUE(RunUntil(dodo, AIState::Escape, 2));
    const Vector3 offset = dodo->point - dodo->GetTransform()->Position();
    EXPECT_NEAR(offset.x, offset.z, 0.3f);
    EXPECT_GE(offset.x, 9.5f);
    EXPECT_LE(offset.x, 20.5f);
    ASSERT_TRUE(RunUntil(dodo, AIState::EscapeOver, 10));
    // With a safe distance of 10, say, the flight may end only once the two are 12 apart; the 0.01
    // absorbs rounding.
    EXPECT_GE(Vector3::Distance(dodo->GetTransform()->Position(), player->GetTransform()->Position()),
              1.2f * static_cast<float>(dodo->safeDistance) - 0.01f);
    EXPECT_TRUE(RunUntil(dodo, AIState::Patrol, 1.5f));
}

TEST_F(EnemyAITest, NeutralCreatureIgnoresThePlayerUntilHitThenChasesAndBites) {
    EnemyAI* cow = Spawn(PropID::Z_Cow, {10, 0, 10});
    ASSERT_NE(cow, nullptr);
    PlacePlayer(cow->GetTransform()->Position() + Vector3(0, 0, -2.5f));
    RunSeconds(2);
    EXPECT_EQ(cow->aiState, AIState::Patrol);
    // Read after two quiet seconds beside the cow, so that a later drop can only be put down to
    // the fight that the hit begins.
    const int before = Save().hpValue;
    cow->SetHp(-10);
    EXPECT_EQ(cow->aiState, AIState::Hurt);
    ASSERT_TRUE(RunUntil(cow, AIState::Chase, 2));
    ASSERT_TRUE(RunUntil(cow, AIState::Attack, 6));
    RunSeconds(1.5f);
    EXPECT_LT(Save().hpValue, before);
}

TEST_F(EnemyAITest, AggressiveCreatureDoesNotChaseWhenThePlayerIsBeyondItsTerritoryFromHome) {
    EnemyAI* raptor = Spawn(PropID::Z_Velociraptor, {-30, 0, -30});
    ASSERT_NE(raptor, nullptr);
    // Home far away; the creature itself stands next to the player.
    raptor->startPoint = {40, 0, 40};
    raptor->navMeshAgent->Warp({5, 0, 5});
    PlacePlayer({5, 0, 1});
    RunSeconds(1);
    EXPECT_NE(raptor->aiState, AIState::ReadyToChase);
    EXPECT_NE(raptor->aiState, AIState::Chase);
    // Home near: it turns and chases.
    raptor->startPoint = raptor->GetTransform()->Position();
    EXPECT_TRUE(RunUntil(raptor, AIState::ReadyToChase, 1));
    EXPECT_TRUE(RunUntil(raptor, AIState::Chase, 2));
}

TEST_F(EnemyAITest, BiteReachAllowsForTheTargetsBodyHeight) {
    EnemyAI* raptor = Spawn(PropID::Z_Velociraptor, {0, 0, 0});
    ASSERT_NE(raptor, nullptr);
    // Without the agent the raptor stays where it is, and with the identity rotation it faces
    // along positive z. The offsets along z below are then exact distances in front of it or, when
    // negative, behind it.
    raptor->navMeshAgent->SetEnabled(false);
    raptor->GetTransform()->SetRotation(engine::Quaternion::identity());
    const Vector3 at = raptor->GetTransform()->Position();
    // A target whose child 1 is a one-metre cube.
    auto* target = engine::GameObject::Create("Target");
    // Exists only to push the body to index 1, the child whose height is measured.
    engine::GameObject::Create("child0", target->GetTransform());
    auto* body = engine::GameObject::Create("body", target->GetTransform());
    body->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube);
    body->AddComponent<engine::MeshRenderer>();
    struct Case {
        float beyondReachCm;
        bool lands;
    };
    // The one-metre cube adds half its height, 50 centimetres, to the reach of 320. A target at
    // 369 is therefore bitten and one at 371 is missed; the two cases at 49 and 51 close in on
    // that limit from both sides.
    for (const Case& c : {Case{-10, true}, Case{49, true}, Case{51, false}, Case{120, false}}) {
        // An opponent left over from the case before would make a miss look like a landed bite.
        player->optionalEnemys.clear();
        // atkDis is in centimetres and positions are in metres: (320 + 49) / 100 puts the target
        // 3.69 ahead.
        target->GetTransform()->SetPosition(at + Vector3(0, 0, (raptor->atkDis + c.beyondReachCm) / 100));
        raptor->attackTarget = target;
        raptor->AttackEvent();
        // A landed bite marks the creature as the player's opponent.
        EXPECT_EQ(player->optionalEnemys.size(), c.lands ? 1u : 0u) << c.beyondReachCm;
    }
    // Within reach but behind it: a miss.
    player->optionalEnemys.clear();
    target->GetTransform()->SetPosition(at + Vector3(0, 0, -1));
    raptor->AttackEvent();
    EXPECT_TRUE(player->optionalEnemys.empty());
}

TEST_F(EnemyAITest, BiteOnThePlayerCostsHealthAndShowsTheIndicator) {
    EnemyAI* raptor = Spawn(PropID::Z_Velociraptor, {0, 0, 0});
    ASSERT_NE(raptor, nullptr);
    raptor->navMeshAgent->SetEnabled(false);
    raptor->GetTransform()->SetRotation(engine::Quaternion::identity());
    player->GetTransform()->SetPosition(raptor->GetTransform()->Position() + Vector3(0, 0, 1.5f));
    raptor->attackTarget = player->GetGameObject();
    int shown = 0;
    EventListener::On<Vector3>(PathData::Event_ShowIndicator, [&shown](Vector3) { ++shown; });
    const int before = Save().hpValue;
    raptor->AttackEvent();
    // Damage is a negative change throughout, so the armoured value is added to the health before
    // the bite; the second argument of 0 means no armour.
    EXPECT_EQ(Save().hpValue, before + PlayerCtrl::ArmouredDamage(-raptor->atkValue, 0));
    EXPECT_EQ(shown, 1);
}

TEST_F(EnemyAITest, DownedAtZeroThenAFurtherHitEndsTheTamingWindow) {
    EnemyAI* raptor = Spawn(PropID::Z_Velociraptor, {0, 0, 0});
    ASSERT_NE(raptor, nullptr);
    // Set directly, so that the next hit of 5 takes the raptor past zero whatever health its table
    // row gives. Being downed is still the Die state, with isDying marking the time in which it
    // can be tamed.
    raptor->hp = 1;
    raptor->SetHp(-5);
    EXPECT_TRUE(raptor->isDying);
    EXPECT_TRUE(raptor->anim->GetBool("isDying"));
    EXPECT_EQ(raptor->aiState, AIState::Die);
    // Corpses hang under their own parent object, apart from the living ones, and spawning moves
    // them back.
    EXPECT_EQ(raptor->GetTransform()->Parent(), dieEnemys->GetTransform());
    EXPECT_GE(raptor->assetsKnapsackData->id, 0);
    EXPECT_TRUE(raptor->AITrigger->Enabled());
    player->currentEnemy = raptor->GetGameObject();
    // Starts as true so that false can only come from the event.
    bool tameShown = true;
    EventListener::On<bool>(PathData::Event_UpdateTameButtonUpActive,
                            [&tameShown](bool show) { tameShown = show; });
    // A hit on a downed creature does not kill it a second time: it clears isDying, withdraws the
    // tame button and turns off the solid collider, while the state and the loot stay.
    raptor->SetHp(-5);
    EXPECT_FALSE(raptor->isDying);
    EXPECT_FALSE(raptor->anim->GetBool("isDying"));
    EXPECT_FALSE(tameShown);
    EXPECT_EQ(raptor->hpPanel->state->text, "已昏迷...");
    EXPECT_FALSE(raptor->AICollider->Enabled());
    // Still dead, its loot kept.
    EXPECT_EQ(raptor->aiState, AIState::Die);
    EXPECT_TRUE(raptor->CheckZooKnapsack());
}

TEST_F(EnemyAITest, WalkingUpToADownedRaptorOffersItsLootAndTamingAndWalkingAwayWithdrawsThem) {
    EnemyAI* raptor = Spawn(PropID::Z_Velociraptor, {10, 0, 10});
    ASSERT_NE(raptor, nullptr);
    raptor->SetEnabled(false); // lies where it falls
    raptor->hp = 1;
    raptor->SetHp(-5);
    ASSERT_TRUE(raptor->isDying);
    bool pick = false, tame = false;
    EventListener::On<bool>(PathData::Event_UpdatePickButtonUpActive, [&pick](bool show) { pick = show; });
    EventListener::On<bool>(PathData::Event_UpdateTameButtonUpActive, [&tame](bool show) { tame = show; });

    MovePlayer(raptor->GetTransform()->Position() + Vector3(0, 0, -1));
    EXPECT_EQ(player->currentEnemy.Get(), raptor->GetGameObject());
    EXPECT_TRUE(pick);
    EXPECT_TRUE(tame);

    MovePlayer({-40, 0, -40});
    EXPECT_FALSE(pick);
    EXPECT_FALSE(tame);
}

TEST_F(EnemyAITest, DeathCountsTheHuntRecordsTheBookAndReportsTheKill) {
    EnemyAI* dodo = Spawn(PropID::Z_DODO, {0, 0, 0});
    ASSERT_NE(dodo, nullptr);
    const int hunted = KnapsackModule::KnapsackManager::GetPropTypeSumCount(
        PropID::Z_DODO, KnapsackModule::PropGetType::Hunting);
    // Taken right before the blow, so that saves made while spawning do not count.
    const int writes = JsonMangaer::WriteCount(PathData::json_saveModuleData);
    dodo->SetHp(-1000);
    EXPECT_EQ(JsonMangaer::WriteCount(PathData::json_saveModuleData) - writes, 1)
        << "loot and count in one save";
    EXPECT_EQ(KnapsackModule::KnapsackManager::GetPropTypeSumCount(PropID::Z_DODO,
                                                                   KnapsackModule::PropGetType::Hunting),
              hunted + 1);
    RunSeconds(3.2f);
    // The book already has it: a second record is refused.
    EXPECT_FALSE(dataManager->UpdateZooItemBookData(PropID::Z_DODO));
}

TEST_F(EnemyAITest, PterosaurIsScaledClimbsToTenAndSinksHalfAMetreAStepWhenDead) {
    // About 99 units from the flier's spawn point, so it keeps patrolling while it climbs.
    PlacePlayer({-50, 0, -50});
    EnemyAI* flier = Spawn(PropID::Z_Pterosaur, {20, 0, 20});
    ASSERT_NE(flier, nullptr);
    EXPECT_TRUE(flier->canFly);
    EXPECT_FLOAT_EQ(flier->GetTransform()->LocalScale().x, 1.7f);
    RunSeconds(5);
    EXPECT_EQ(flier->aiState, AIState::Patrol);
    // The climb stops at the first step that reaches 10, which is why a small overshoot, below
    // 0.1, is accepted.
    EXPECT_GE(flier->navMeshAgent->baseOffset, 10.0f);
    EXPECT_LT(flier->navMeshAgent->baseOffset, 10.1f);
    flier->SetHp(-10000);
    const float start = flier->navMeshAgent->baseOffset;
    // No frame runs after the killing hit, so these direct calls are the only sinking steps and
    // each can be measured exactly.
    flier->UpdateStateInfo();
    EXPECT_FLOAT_EQ(flier->navMeshAgent->baseOffset, start - 0.5f);
    // From just over 10, about 21 steps of 0.5 reach the ground. The 30 here go past that on
    // purpose: the agent must be off by then and the offset must not fall below zero.
    for (int i = 0; i < 30; ++i)
        flier->UpdateStateInfo();
    EXPECT_FALSE(flier->navMeshAgent->Enabled());
    EXPECT_GE(flier->navMeshAgent->baseOffset, 0.0f);
}

TEST_F(EnemyAITest, IceGunHitNeverSwitchesToHurt) {
    EnemyAI* cow = Spawn(PropID::Z_Cow, {0, 0, 0});
    ASSERT_NE(cow, nullptr);
    Hold(PropID::W_Ice_Gun);
    cow->SetHp(-5);
    EXPECT_EQ(cow->aiState, AIState::Patrol);
    EXPECT_FLOAT_EQ(cow->anim->Speed(), Dissolve::kFrozenAnimSpeed);
    // The second hit lands on a creature that is already slowed, and that must not let the hurt
    // reaction through either.
    cow->SetHp(-5);
    EXPECT_NE(cow->aiState, AIState::Hurt);
}

TEST_F(EnemyAITest, StunHoldsTheCreatureOnePointFiveSecondsThenItFightsBack) {
    EnemyAI* cow = Spawn(PropID::Z_Cow, {0, 0, 0});
    ASSERT_NE(cow, nullptr);
    PlacePlayer(cow->GetTransform()->Position() + Vector3(0, 0, -6));
    Hold(PropID::W_Stun_Gun);
    // The hit comes first and puts the cow in Hurt; the stun then holds it there. The checks at
    // 1.3 and 1.6 seconds lie on either side of the end at 1.5.
    cow->SetHp(-5);
    cow->EnterDizzyState();
    EXPECT_TRUE(cow->anim->GetBool("isDizzy"));
    RunSeconds(1.3f);
    EXPECT_EQ(cow->aiState, AIState::Hurt);
    EXPECT_TRUE(cow->anim->GetBool("isDizzy"));
    RunSeconds(0.3f);
    EXPECT_FALSE(cow->anim->GetBool("isDizzy"));
    EXPECT_EQ(cow->aiState, AIState::Chase);
}

TEST_F(EnemyAITest, StunningACorpseKeepsItsRebirth) {
    EnemyAI* dodo = Spawn(PropID::Z_DODO, {0, 0, 0});
    ASSERT_NE(dodo, nullptr);
    dodo->SetHp(-1000);
    Hold(PropID::W_Stun_Gun);
    // The rebirth timer is already running on the corpse, and a stun that stopped it would keep
    // the creature out of the pool for good.
    dodo->EnterDizzyState();
    RunSeconds(static_cast<float>(dodo->resetTime) + 0.5f);
    // Its rebirth ran: it waits in the pool for its next spawn.
    EXPECT_EQ(AssetsManager::instance->enemyDic["Z_DODO"].size(), 1u);
}

TEST_F(EnemyAITest, FlamesBurnThreeTimesASecondApart) {
    EnemyAI* cow = Spawn(PropID::Z_Cow, {0, 0, 0});
    ASSERT_NE(cow, nullptr);
    Hold(PropID::W_Flamethrower);
    const int full = cow->hp;
    // With the flamethrower in hand this call burns instead of stunning. The first 15 points go at
    // once and the next two portions after one and two seconds, so 2.2 seconds cost 45. isBorn is
    // true while the burning lasts.
    cow->EnterDizzyState();
    EXPECT_TRUE(cow->isBorn);
    EXPECT_EQ(cow->hp, full - 15);
    RunSeconds(2.2f);
    EXPECT_EQ(cow->hp, full - 45);
    EXPECT_FALSE(cow->isBorn);
}

TEST_F(EnemyAITest, RebornAfterItsResetTimeWithFullHealth) {
    EnemyAI* dodo = Spawn(PropID::Z_DODO, {0, 0, 0});
    ASSERT_NE(dodo, nullptr);
    dodo->SetHp(-1000);
    ASSERT_EQ(dodo->aiState, AIState::Die);
    // One second short of the rebirth; the 1.5 seconds that follow carry it half a second past.
    RunSeconds(static_cast<float>(dodo->resetTime) - 1);
    EXPECT_EQ(dodo->aiState, AIState::Die);
    // No area to go back to: it waits in the pool.
    RunSeconds(1.5f);
    EXPECT_EQ(AssetsManager::instance->enemyDic["Z_DODO"].size(), 1u);
    EnemyAI* again = Spawn(PropID::Z_DODO, {5, 0, 5});
    // The same object comes back, so everything death changed has to be undone: health, parent,
    // the trigger that was turned on and the solid collider.
    EXPECT_EQ(again, dodo);
    EXPECT_EQ(again->hp, again->maxHp);
    EXPECT_EQ(again->GetTransform()->Parent(), enemyList->GetTransform());
    EXPECT_FALSE(again->AITrigger->Enabled());
    EXPECT_TRUE(again->AICollider->Enabled());
    EXPECT_EQ(again->aiState, AIState::Patrol);
}

TEST_F(EnemyAITest, AStunStopsAChasingCreatureWhereItStandsUntilItEnds) {
    EnemyAI* raptor = Spawn(PropID::Z_Velociraptor, {0, 0, 0});
    ASSERT_NE(raptor, nullptr);
    PlacePlayer(raptor->GetTransform()->Position() + Vector3(0, 0, -12));
    ASSERT_TRUE(RunUntil(raptor, AIState::Chase, 3));
    // Lets the raptor get going, so that the stun has real movement to stop.
    RunSeconds(0.3f);
    Hold(PropID::W_Stun_Gun);
    // Beam particles stun without a hit.
    raptor->EnterDizzyState();
    RunSeconds(0.1f);
    const Vector3 stunnedAt = raptor->GetTransform()->Position();
    // Together with the 0.1 before it this makes 1.4 seconds, still inside the stun of 1.5. The
    // next 0.6 lead past its end, and the last half second must show the raptor moving again.
    RunSeconds(1.3f);
    EXPECT_LT(Vector3::Distance(raptor->GetTransform()->Position(), stunnedAt), 0.05f);
    RunSeconds(0.6f);
    EXPECT_EQ(raptor->aiState, AIState::Chase);
    RunSeconds(0.5f);
    EXPECT_GT(Vector3::Distance(raptor->GetTransform()->Position(), stunnedAt), 0.2f);
}

TEST_F(EnemyAITest, RebirthTakesTheOutlineOff) {
    auto* outlines = engine::GameObject::Create("MaterialUtils")->AddComponent<MaterialUtils>();
    EnemyAI* dodo = Spawn(PropID::Z_DODO, {0, 0, 0});
    ASSERT_NE(dodo, nullptr);
    engine::GameObject* model = dodo->GetTransform()->GetChild(1)->GetGameObject();
    outlines->Add3DOutline(model);
    // Counts only enabled outlines, as one that is switched off may stay on the model as a
    // component.
    const auto lit = [model] {
        int n = 0;
        for (auto* outline : model->GetComponentsInChildren<engine::Outline>())
            if (outline->Enabled()) ++n;
        return n;
    };
    // Without an outline to begin with, the zero expected after the rebirth would prove nothing.
    ASSERT_GT(lit(), 0);
    dodo->SetHp(-1000);
    RunSeconds(static_cast<float>(dodo->resetTime) + 0.5f);
    EXPECT_EQ(lit(), 0);
}
