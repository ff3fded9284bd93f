// EnemyAI: attacks, damage, hurt reactions, stun and burning, death, loot and rebirth.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/core/TableLookup.h"
#include "game/core/TimeManager.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/Dissolve.h"
#include "game/creatures/EnemyAI.h"
#include "game/creatures/EnemyBorn.h"
#include "game/creatures/HeadHPPanel.h"
#include "game/creatures/ModelBounds.h"
#include "game/items/KnapsackManager.h"
#include "game/items/MaterialUtils.h"
#include "game/missions/MissonGuide.h"
#include "game/mounts/MountAI.h"
#include "game/player/PlayerCtrl.h"

#include <algorithm>

using engine::GameObject;
using engine::Vector3;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

// Centimetres of extra reach for each unit of the target's model height; see AttackEvent.
constexpr float kBodyAllowance = 50;
constexpr float kBookDelay = 3;
constexpr float kBurnInterval = 1;
constexpr int kBurnHits = 3;
constexpr const char* kStunEffect = "Tornado_FX (1)";
constexpr const char* kFireEffect = "FireFieldHR 1";

// A weapon without a table row counts as 0. SetHp then gets no negative change, so no hurt
// reaction follows.
int WeaponAttack(PropID weapon) {
    const auto* row = FirstRow(PropData::WeaponJsonData(), &JsonDataModule::WeaponJsonData::propID, weapon);
    return row ? row->atkValue : 0;
}

} // namespace

PropID EnemyAI::WeaponInHand() const {
    const PlayerCtrl* ctrl = Player();
    return ctrl && ctrl->currentWeaponProp ? ctrl->currentWeaponProp->propID : PropID::Null;
}

// The flags must fall together with the routines: if isAttack stayed set after its routine was
// stopped, Attack would refuse every later swing. It also cancels a pending RebornRoutine, so
// anyone calling it on a dead creature must start that again.
void EnemyAI::StopAllActions() {
    StopAllRoutines();
    isAttack = false;
    isBorn = false;
}

void EnemyAI::Attack() {
    const PlayerCtrl* ctrl = Player();
    if (isAttack || !ctrl || ctrl->currentState == PlayerState::Die) return;
    // A mount that has already fallen is no longer worth attacking, so the creature goes back to
    // patrolling.
    if (const auto* mount = attackTarget ? attackTarget->GetComponent<MountAI>() : nullptr;
        mount && mount->mountAIState == MountAIState::Die) {
        SetEnemyState(AIState::Patrol);
        return;
    }
    StartRoutine(AttackTime());
    // A hit taken during the swing will not interrupt it with the hurt clip; AttackOverEvent lifts
    // this again.
    canShowHurt = false;
    isAttack = true;
    if (!canFly) StopAgent();
    PlayAnim(CheckClipName("Atk_2") && engine::Random::Range(1, 3) == 2 ? "Atk_2" : "Atk_1");
    PlayCreatureSound(sound_atk, 1);
}

// Runs at the moment the clip strikes, not when the swing starts, so reach and facing are checked
// again and a target that has moved away in time takes no damage.
void EnemyAI::AttackEvent() {
    if (!attackTarget) return;
    const float d = GetDistanceWithTarget(DisUnit::CM, attackTarget.Get(), false);
    engine::Transform* targetModel =
        attackTarget->GetTransform()->ChildCount() > 1 ? attackTarget->GetTransform()->GetChild(1) : nullptr;
    const float h = targetModel ? ModelBounds::Height(targetModel) : 0;
    // A taller target is hit from farther off. With atkDis 160 and a model height of 2, the
    // allowance is 100 cm and the blow lands up to 260 cm away; without a model the allowance is
    // 0.
    if (atkDis < d - kBodyAllowance * h) return;
    if (!CheckTargetIsForword(attackTarget->GetTransform()->Position(), false)) return;
    PlayerCtrl* ctrl = Player();
    // Adds itself only to an empty list, so enemies already listed for the player are left alone.
    if (ctrl && ctrl->optionalEnemys.empty()) ctrl->optionalEnemys.emplace_back(GetGameObject());
    if (effectPosObj) {
        // Places the blood at the target in local units: d of 300 cm is 3 m, divided by scale 1.5
        // gives 2, and an effect point at local z 0.5 leaves 1.5.
        const Vector3 at =
            canFly ? Vector3::zero() : Vector3(0, 0, d / 100 / scale - effectPosObj->LocalPosition().z);
        SpawnBlood(effectPosObj.Get(), at, 0);
    }
    // The mount is tested first, so a blow against a ridden or standing mount costs its health and
    // not the player's.
    if (auto* mount = attackTarget->GetComponent<MountAI>()) {
        mount->SetHp(-atkValue);
    } else if (ctrl && attackTarget == ctrl->GetGameObject()) {
        ctrl->SetHp(-atkValue, true);
        EventListener::Dispatch(PathData::Event_ShowIndicator, GetTransform()->Position());
    }
}

// Returns to Chase even if isAttack is still set; UpdateChase then holds the creature in place
// until another swing is allowed.
void EnemyAI::AttackOverEvent() {
    canShowHurt = true;
    if (canFly)
        PlayAnim("Fly_01");
    else
        PlayIdle();
    ResumeAgent();
    SetEnemyState(AIState::Chase);
}

void EnemyAI::SpawnBlood(engine::Transform* parent, Vector3 localPos, float startSize) const {
    if (!AssetsManager::instance) return;
    GameObject* blood = AssetsManager::instance->GetEffect(PathData::Blood, parent, localPos);
    // A size of 0 or less still shows the effect, but with the size it was built with.
    if (!blood || startSize <= 0) return;
    if (auto* particles = blood->GetComponentInChildren<engine::ParticleSystem>())
        particles->main.startSize = startSize;
}

// value is a change, negative for damage. The first drop to zero leads through SetEnemyState to
// Die; later changes stop at the isDying or Die checks, so loot and the hunting reward are given
// once per life.
void EnemyAI::SetHp(int value) {
    hp += value;
    // A model height below 2 gives size 2, below 10 gives 5, and anything larger keeps the
    // effect's own size.
    SpawnBlood(bloodPoint.Get(), Vector3::zero(), boundSizeY < 2 ? 2.0f : boundSizeY < 10 ? 5.0f : 0.0f);
    // Any further change to a downed creature ends the chance to tame it.
    if (isDying) {
        EndTamingWindow();
        return;
    }
    if (aiState == AIState::Die) return;
    if (hpPanel) hpPanel->UpdateHeadPanel(this, true);
    if (hp > 0) {
        if (value >= 0) return;
        if (dissolve) dissolve->HurtFade();
        // The ice gun costs health but does not put the creature into its hurt reaction.
        if (WeaponInHand() == PropID::W_Ice_Gun) return;
        SetEnemyState(AIState::Hurt);
        return;
    }
    if (anim) anim->SetBool("isDying", true);
    isDying = true;
    SetEnemyState(AIState::Die);
}

void EnemyAI::EndTamingWindow() {
    PlayerCtrl* ctrl = Player();
    // The button is hidden only if it belongs to this creature; the player may be standing at
    // another one.
    if (ctrl && ctrl->currentEnemy == GetGameObject())
        EventListener::Dispatch(PathData::Event_UpdateTameButtonUpActive, false);
    isDying = false;
    // Stays off until RebornRoutine turns it on again.
    if (AICollider) AICollider->SetEnabled(false);
    if (anim) anim->SetBool("isDying", false);
    if (hpPanel && hpPanel->state) hpPanel->state->text = "已昏迷...";
    RemoveFromOptionalEnemys();
}

void EnemyAI::RemoveFromOptionalEnemys() {
    if (PlayerCtrl* ctrl = Player()) std::erase(ctrl->optionalEnemys, GetGameObject());
}

void EnemyAI::PlayHurtAnim() {
    // In mid-swing the clip is skipped and the creature reacts at once. A stun gun breaks through,
    // since its victim has to reel.
    if (!canShowHurt && WeaponInHand() != PropID::W_Stun_Gun) {
        FightBackOrFlee();
        return;
    }
    // Starting at time 0 restarts the clip when hits follow each other quickly. HurtAnimOverEvent
    // then leads out of the Hurt state.
    if (anim) anim->Play("Hurt", -1, 0.0f);
}

void EnemyAI::FightBackOrFlee() {
    SetEnemyState(atkType != 0 ? AIState::Chase : AIState::Escape);
}

void EnemyAI::HurtAnimEvent() {
    if (canFly) return;
    isHurtting = true;
    StopAgent();
}

void EnemyAI::HurtAnimOverEvent() {
    // The clip may end before the stun does; DizzyLifeTime calls this again when the stun is over.
    if (anim && anim->GetBool("isDizzy")) return;
    if (!canFly && hp > 0) ResumeAgent();
    FightBackOrFlee();
    isHurtting = false;
}

// The weapon in the player's hand at this moment decides the effect; other weapons do nothing
// here.
void EnemyAI::EnterDizzyState() {
    // A corpse neither reels nor burns: stopping its routines would also cancel its rebirth.
    if (hp <= 0) return;
    const PropID weapon = WeaponInHand();
    if (weapon == PropID::W_Stun_Gun) {
        // A second stun during the first is ignored, so it does not lengthen it.
        if (anim && anim->GetBool("isDizzy")) return;
        StopAllActions();
        if (AssetsManager::instance)
            AssetsManager::instance->GetEffect(kStunEffect, GetTransform(), Vector3::zero());
        // Must come before the change to Hurt, so that the end of the hurt clip already finds the
        // creature dizzy.
        if (anim) anim->SetBool("isDizzy", true);
        // It reels where it stands (its hurt reaction holds while dizzy), whatever it was doing.
        if (aiState != AIState::Hurt) SetEnemyState(AIState::Hurt);
        CancelInvoke("DizzyLifeTime");
        Invoke("DizzyLifeTime", kStunSeconds);
    } else if (weapon == PropID::W_Flamethrower) {
        StartBurning();
    }
}

void EnemyAI::StartBurning() {
    isBorn = true;
    if (AssetsManager::instance) {
        fireEffectObj = AssetsManager::instance->GetEffect(kFireEffect, GetTransform(), Vector3::zero());
        if (fireEffectObj) fireEffectObj->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
    }
    StartRoutine(BurnRoutine());
}

void EnemyAI::DizzyLifeTime() {
    // Cleared first, because HurtAnimOverEvent returns at once while the flag is set.
    if (anim) anim->SetBool("isDizzy", false);
    HurtAnimOverEvent();
}

// The first hit falls without a wait and the next two at one-second intervals, so an attack value
// of 10 costs 30 health in all. The value is read once, at the start.
engine::Routine EnemyAI::BurnRoutine() {
    const int damage = WeaponAttack(PropID::W_Flamethrower);
    for (int hit = 0; hit < kBurnHits; ++hit) {
        if (hit > 0) co_await engine::WaitForSecondsRealtime(kBurnInterval);
        // A lethal hit reaches StopAllActions through Die, which ends the burning and clears
        // isBorn in place of the line below the loop.
        SetHp(-damage);
    }
    isBorn = false;
}

void EnemyAI::Die() {
    DataManager::SaveScope saveOnce;
    // Rolled only if this life has no loot yet, so existing contents are kept.
    if (assetsKnapsackData->id < 0)
        assetsKnapsackData = KnapsackManager::CreateZooAssetsKnapsack(aiName, propArr, countArr);
    if (MissonGuide* guide = MissonGuide::instance.Get();
        guide && guide->currentMissonData &&
        guide->currentMissonData->propGetType == KnapsackModule::PropGetType::Hunting &&
        guide->currentMissonData->missionPropID == prop)
        guide->ExitGuide();
    KnapsackManager::SavePlayerPropData(prop, 1, KnapsackModule::PropGetType::Hunting);
    PlayAnim("Die");
    if (AITrigger) {
        AITrigger->SetEnabled(true);
        // The body collider takes over the trigger's centre while the creature lies down;
        // RebornRoutine restores the old one.
        if (AICollider) AICollider->SetCenter(AITrigger->Center());
    }
    RemoveFromOptionalEnemys();
    EventListener::Dispatch(PathData::Event_HideZooHpProgress);
    if (dieEnemys) GetTransform()->SetParent(dieEnemys->GetTransform());
    if (AgentReady()) navMeshAgent->SetVelocity(Vector3::zero());
    // A flier keeps its agent, because UpdateDie lowers the body through baseOffset.
    if (!canFly && navMeshAgent) navMeshAgent->SetEnabled(false);
    // Has to come before Reborn, or it would cancel the rebirth routine just started.
    StopAllActions();
    Reborn();
    PlayCreatureSound(sound_die, 1);
    if (hpPanel) hpPanel->ShowResetTimeCount();
    // The timer fires seconds later, so it captures a copy of the kind and not the creature
    // itself.
    const PropID kind = prop;
    if (TimeManager::instance)
        TimeManager::instance->StartTimer(kBookDelay, [kind] {
            if (DataManager::instance) DataManager::instance->UpdateZooItemBookData(kind);
        });
    if (ADManager::instance) ADManager::instance->onEvent("killAnimal_" + GetGameObject()->name);
    DetachFireEffect();
}

// Frees the flames from the body, so they no longer move or get put away with it.
void EnemyAI::DetachFireEffect() {
    if (!fireEffectObj) return;
    if (GameObject* list = GameObject::Find("EffectList"))
        fireEffectObj->GetTransform()->SetParent(list->GetTransform());
    else
        fireEffectObj->GetTransform()->SetParent(nullptr);
    fireEffectObj.Reset();
}

void EnemyAI::Reborn() {
    engine::Log::Info("重生");
    StartRoutine(RebornRoutine());
}

engine::Routine EnemyAI::RebornRoutine() {
    co_await engine::WaitForSeconds(static_cast<float>(resetTime));
    // Set directly: health is still at zero here, so SetEnemyState would refuse Idle.
    aiState = AIState::Idle;
    if (AITrigger) AITrigger->SetEnabled(false);
    if (AICollider) AICollider->SetEnabled(true);
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    // One handed back to the pool before it fell was counted out of its area already: it only waits
    // there, and the area brings its kind back on its next fill.
    const bool counted = AssetsManager::instance &&
                         AssetsManager::instance->RecycleEnemy(GetGameObject()->name, GetGameObject());
    if (MaterialUtils::instance && GetTransform()->ChildCount() > 1)
        MaterialUtils::instance->Remove3DOutline(GetTransform()->GetChild(1)->GetGameObject());
    EventListener::Dispatch(PathData::Event_UpdatePickButtonUpActive, false);
    EventListener::Dispatch(PathData::Event_UpdateTameButtonUpActive, false);
    // This kind starts again on the spot through InitData. Others are left to their spawn area,
    // and only if the pool counted them as returned just now.
    if (prop == PropID::Z_Megalodon)
        InitData(GetTransform()->Position());
    else if (enemyBornCtr && counted)
        enemyBornCtr->ReBorn(prop);
    if (hpPanel) hpPanel->ResetPanel();
    if (AICollider) AICollider->SetCenter(colliderPos);
}

// True while something is left to take; a slot counts only with both a real item and a count above
// zero.
bool EnemyAI::CheckZooKnapsack() const {
    return std::any_of(assetsKnapsackData->propDataList.begin(), assetsKnapsackData->propDataList.end(),
                       [](const KnapsackModule::ItemGridData& slot) {
                           return slot.propID != PropID::Null && slot.count > 0;
                       });
}
