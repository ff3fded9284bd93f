// BossAI: melee, skill casting, damage, phases, stuns and death.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/BossAI.h"
#include "game/creatures/Dissolve.h"
#include "game/creatures/HeadHPPanel.h"
#include "game/creatures/SkillIndicator.h"
#include "game/creatures/ThrowProp.h"
#include "game/mounts/MountAI.h"
#include "game/mounts/MountCtrl.h"
#include "game/player/PlayerCtrl.h"

using engine::GameObject;
using engine::Vector3;
using KnapsackModule::PropID;

namespace {

// Radius of the blow's sphere around effectPosObj: centred 3.5 m ahead, the dragon's covers 1 to 6
// m in front of it.
constexpr float kMeleeReach = 2.5f;
constexpr float kDragonMarker = 10;
constexpr float kMarkerSize = 5;
constexpr float kMarkerTime = 20;
// A random share of normalAtkCount must exceed this, so no skill can come before the third blow;
// at 3 blows the chance is one in three, at 4 one in two.
constexpr float kSkillRoll = 2;
constexpr const char* kStunEffect = "Tornado_FX (1)";

const char* ProjectileOf(PropID boss) {
    switch (boss) {
    case PropID::Z_Gorilla:
        return "RockCubicA";
    case PropID::Z_FieryDragon:
        return "FireHR";
    default:
        return "Poisonous";
    }
}

} // namespace

void BossAI::Attack() {
    StopAgent();
    // lastState tells a cast from a blow. A cast leaves isAttack and atkTime alone, so it does not
    // delay the next melee.
    if (lastState == AIState::Skill) {
        PlayAnim("Skill");
        float dis = kMarkerSize;
        if (canFly) {
            dis = kDragonMarker;
            // Counted when the cast starts, so a pass whose clip is cut short still brings the
            // landing nearer.
            ++skillCount;
        }
        if (skillIndicator)
            skillIndicator->ShowSkillArea(skillIndicator->GetSkillPos(), dis, kMarkerTime, this);
        return;
    }
    // The body holds its direction during a blow; AttackOverEvent lets it turn again.
    isFocusPlayer = false;
    isAttack = true;
    if (!isSkillTime) {
        PlayAnim(GetAtkClip());
        PlayCreatureSound(sound_atk, 1);
    }
    // Read by UpdateChase and UpdateIdle to space the blows.
    atkTime = fightTime;
}

std::string BossAI::GetAtkClip() const {
    if (CheckClipName("Atk_2") && engine::Random::Range(0, 2) == 1) return "Atk_2";
    return "Atk_1";
}

// Damage falls at this moment of the clip, not when Attack starts, so a target that has left the
// sphere by now is not hit.
void BossAI::AttackEvent() {
    PlayerCtrl* ctrl = Player();
    if (ctrl && ctrl->optionalEnemys.empty()) ctrl->optionalEnemys.emplace_back(GetGameObject());
    if (!effectPosObj) return;
    const auto colliders = engine::Physics::OverlapSphere(effectPosObj->Position(), kMeleeReach,
                                                          engine::LayerMask::GetMask({"Player", "Mount"}));
    // Comes before the empty check, so the ape's blow raises smoke even when it hits nothing.
    if (prop == PropID::Z_Gorilla && AssetsManager::instance && smokePoint)
        AssetsManager::instance->GetEffect("Smoke", smokePoint.Get(), Vector3::zero());
    if (colliders.empty()) return;
    // With a rider, one Player or Mount collider in the sphere is enough for the mount to take the
    // damage; the player takes none here.
    if (ctrl && ctrl->currentMount && ctrl->currentMount->isRide) {
        if (auto* mount = ctrl->currentMount->GetComponent<MountAI>()) mount->SetHp(-atkValue);
        return;
    }
    GameObject* nearest = GetNearTarget(colliders);
    if (!nearest) return;
    if (nearest->CompareTag("Player")) {
        if (!ctrl) return;
        if (AssetsManager::instance)
            if (GameObject* blood =
                    AssetsManager::instance->GetEffect(PathData::Blood, nullptr, Vector3::zero()))
                blood->GetTransform()->SetPosition(ctrl->GetTransform()->Position() + Vector3(0, 0.9f, 0));
        ctrl->SetHp(-atkValue, true);
    } else if (nearest->CompareTag("Mount")) {
        // The collider may sit on a child of the mount, so MountAI is looked up through its
        // parents.
        if (auto* mount = nearest->GetComponentInParent<MountAI>()) mount->SetHp(-atkValue);
    }
}

void BossAI::AttackOverEvent() {
    isFocusPlayer = true;
    isAttack = false;
    // Raised before the roll in GetRandomBossState, so the blow just finished counts toward it.
    ++normalAtkCount;
    // A stunned boss must stay in Dizzy until the clock ends it, and in skill time the skill
    // states decide what follows.
    if ((anim && anim->GetBool("isDizzy")) || isSkillTime) return;
    SetBossState(prop == PropID::Z_Gorilla ? GetRandomBossState() : AIState::Idle);
}

// More than a roll: it also sets the agent moving and, when a skill is chosen, opens skill time
// before the caller changes state.
AIState BossAI::GetRandomBossState() {
    const float x = engine::Random::Range(0.0f, 1.0f);
    ResumeAgent();
    if (x * static_cast<float>(normalAtkCount) > kSkillRoll) {
        isSkillTime = true;
        return AIState::Skill;
    }
    return AIState::Chase;
}

void BossAI::ShotBall() {
    if (!AssetsManager::instance || !shotPoint) return;
    GameObject* ball =
        AssetsManager::instance->GetEffect(ProjectileOf(prop), shotPoint.Get(), Vector3::zero());
    // The projectile waits in throwProp until the clip's ThrowProp event; the scorpion throws it
    // at once below.
    throwProp = ball ? ball->GetComponent<::ThrowProp>() : nullptr;
    if (prop != PropID::Z_Scorpion) return;
    PlayCreatureSound(sound_skill, 1);
    ThrowProp();
}

void BossAI::ThrowProp() {
    if (!throwProp || !skillIndicator) return;
    throwProp->ShotBall(skillIndicator.Get());
    // Letting go of the handle makes a repeated event do nothing until ShotBall supplies another
    // projectile.
    throwProp.Reset();
}

void BossAI::Rise() {
    SetAnimBool("takeOff", false);
}

void BossAI::Land() {
    SetHeightOffset(0);
}

void BossAI::LandOver() {
    SetBossState(AIState::Idle);
    SetAnimBool("land", false);
    // Runs last, with the height at 0 and skill time over, so a stun held back by the flight can
    // start now if its hits still fall in the window.
    CheckDizzyState();
}

void BossAI::Bellow() {
    StopAgent();
    isBellow = false;
    // Set so that Chase, if it follows, restarts the walk clip and clears the flag. With no blows
    // counted yet the roll cannot reach a skill, so the first roar leads to Chase.
    isSkillTime = true;
    SetBossState(GetRandomBossState());
}

void BossAI::SetHp(int value) {
    // Dead and no longer downed: it takes nothing more.
    if (bossState == AIState::Die && !isDying) return;
    // value is a change, negative for damage.
    hp += value;
    // On a fallen boss the bar shows the rebirth countdown, which a hit must not hide.
    if (isDying) {
        EndTamingWindow();
        if (hpPanel && hpPanel->state) hpPanel->state->text = "已死亡...";
        return;
    }
    if (hpPanel) hpPanel->UpdateHeadPanel(this, true);
    if (hp < 0) {
        // The return below keeps phase changes and hit stuns away from a boss that has just
        // fallen.
        SetAnimBool("isDying", true);
        isDying = true;
        SetBossState(AIState::Die);
        return;
    }
    if (value < 0 && dissolve && WeaponInHand() == PropID::W_Ice_Gun) dissolve->SpecialEffect();
    // With maxHp 1000 the phases change below 500 and then below 250. One hit moves one phase at
    // most: falling from 600 to 200 gives step 2, and the next hit gives step 3. Such a hit is not
    // counted toward a stun, and for a flier just the step changes.
    if ((bossStep == 1 || bossStep == 2) && hp < maxHp / (2 * bossStep) && prop != PropID::Z_Gorilla) {
        ++bossStep;
        if (!canFly) SetBossState(AIState::Move);
        return;
    }
    CheckDizzyState();
}

// lastAtkTime marks the first hit of a window and is not renewed by later ones. Hits at 10, 11, 12
// and 13 count 1 to 4, and 4 exceeds kHitsToStun. A hit at 26 is 16 seconds after the first, so
// the count returns to 0 and the following hit opens a new window.
void BossAI::CheckDizzyState() {
    if (atkCount == 0) lastAtkTime = fightTime;
    if (fightTime - lastAtkTime <= kHitWindow)
        atkCount += 1;
    else
        atkCount = 0;
    if (atkCount > kHitsToStun && !isSkillTime && HeightOffset() == 0 &&
        fightTime - startDizzyTime > kStunGap)
        SetBossState(AIState::Dizzy);
}

void BossAI::EnterDizzyState() {
    if (bossState == AIState::Die || isSkillTime || HeightOffset() > 0) return;
    const PropID weapon = WeaponInHand();
    if (weapon == PropID::W_Stun_Gun) {
        // Entering Dizzy again would renew startDizzyTime and prolong the stun. The stun gun needs
        // neither the hit count nor kStunGap, but its stun does start the gap for later hits.
        if (anim && anim->GetBool("isDizzy")) return;
        SetBossState(AIState::Dizzy);
        if (AssetsManager::instance)
            AssetsManager::instance->GetEffect(kStunEffect, GetTransform(), Vector3::zero());
    } else if (weapon == PropID::W_Flamethrower) {
        StartBurning();
    }
}

void BossAI::SetEffect(Vector3 at) {
    if (!hurtPoint || !AssetsManager::instance) return;
    // The point is moved first because the blood is attached to it with no offset.
    hurtPoint->SetPosition(at);
    AssetsManager::instance->GetEffect(PathData::Blood, hurtPoint.Get(), Vector3::zero());
}

void BossAI::Die() {
    StopAgent();
    isFocusPlayer = false;
    EnemyAI::Die();
    // fightTime runs on from its present value; InitData is what sets it back to 0.
    RestartFightClock();
}
