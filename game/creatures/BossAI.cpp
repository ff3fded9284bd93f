// BossAI: birth, the fight clock, the state switch, the per-step update and the circling path.
#include "game/creatures/BossAI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/GameWorld.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/HeadHPPanel.h"
#include "game/creatures/ModelBounds.h"
#include "game/creatures/SkillIndicator.h"
#include "game/mounts/MountCtrl.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"

#include <algorithm>
#include <cmath>

using engine::GameObject;
using engine::Vector3;
using KnapsackModule::PropID;

namespace {

// Reaches are in centimetres, so 500 is 5 m; distances taken in metres are multiplied by
// kCentimetres before they are compared with atkDis.
constexpr float kDragonReach = 500;
constexpr float kBossReach = 400;
constexpr int kBossRunSpeed = 10;
// Height and radius steps apply once per physics step, not per second: at 0.1 a step the climb
// past 9 takes about 90 steps.
constexpr float kRiseStep = 0.1f;
constexpr float kDescendStep = 0.05f;
constexpr float kSinkStep = 0.1f;
constexpr float kRadiusStep = 0.1f;
constexpr float kFlightRadius = 0.5f;
constexpr float kGroundRadius = 2;
constexpr float kLandReachFactor = 1.5f;
// Half the target's size in centimetres: a size of 2 m adds 100 to the reach.
constexpr float kBodyAllowance = 50;
constexpr float kFacingDot = 0.98f;
constexpr float kDashRadius = 10;
constexpr float kSkillRadius = 15;
constexpr float kCircleStep = 15;
constexpr float kArrived = 1.5f;
constexpr float kTurnRate = 2;
constexpr float kCentimetres = 100;
constexpr float kStrikeHeight = 1;
constexpr float kStrikeInset = 1.5f;
constexpr const char* kSkillArea = "Effect/SkillArea";

Vector3 Flat(Vector3 v) {
    return {v.x, 0, v.z};
}

} // namespace

void BossAI::Awake() {
    EnemyAI::Awake();
    // The boss's own handlers take over the creature's.
    RegisterMethod("AttackEvent", std::function<void()>([this] { AttackEvent(); }));
    RegisterMethod("AttackOverEvent", std::function<void()>([this] { AttackOverEvent(); }));
    RegisterMethod("ShotBall", std::function<void()>([this] { ShotBall(); }));
    // Inside the class the bare name is the method; the projectile type of the same name has to be
    // written ::ThrowProp.
    RegisterMethod("ThrowProp", std::function<void()>([this] { ThrowProp(); }));
    RegisterMethod("Rise", std::function<void()>([this] { Rise(); }));
    RegisterMethod("Land", std::function<void()>([this] { Land(); }));
    RegisterMethod("LandOver", std::function<void()>([this] { LandOver(); }));
    RegisterMethod("Bellow", std::function<void()>([this] { Bellow(); }));
}

void BossAI::OnEnable() {
    RestartFightClock();
    EndClipsCutShort();
}

// A blow ends as its clip would have ended it, through AttackOverEvent. A cast has lastState
// Skill: a flier goes back through FlyIdle to its next pass, the cut one still counting because
// Attack raises skillCount at the start, and a walker returns to Chase, which clears isSkillTime.
void BossAI::EndClipsCutShort() {
    if (isBellow) {
        Bellow();
        return;
    }
    if (bossState != AIState::Attack) return;
    if (lastState != AIState::Skill) {
        isAttack = false;
        AttackOverEvent();
    } else {
        SetBossState(canFly ? AIState::FlyIdle : AIState::Chase);
    }
}

void BossAI::OnDisable() {
    // The marker and its strike belong to the fight on show.
    if (skillIndicator) skillIndicator->GetGameObject()->SetActive(false);
}

void BossAI::RestartFightClock() {
    // The old routine is stopped first, since two clocks would advance fightTime twice a second.
    // fightTime itself is kept.
    StopRoutine(fightClock);
    if (GetGameObject()->ActiveInHierarchy()) fightClock = StartRoutine(FightClock());
}

// fightTime moves in whole seconds, so limits compared with it take effect on a tick. A stun begun
// at 40 gives 1 at tick 41, not above 1.5, and 2 at tick 42, which ends it: between one and two
// seconds of real time.
engine::Routine BossAI::FightClock() {
    for (;;) {
        co_await engine::WaitForSeconds(1);
        fightTime += 1;
        if (bossState == AIState::Dizzy && fightTime - startDizzyTime > kStunLength) {
            SetAnimBool("isDizzy", false);
            SetBossState(AIState::Idle);
        }
    }
}

void BossAI::FixedUpdate() {
    // State first, then facing: a state that sets isFocusPlayer already turns the body in the same
    // step.
    UpdateStateInfo();
    if (isFocusPlayer) FocusPlayer();
}

void BossAI::InitData(Vector3 pos) {
    if (GameWorld::instance && GameWorld::instance->player)
        player = GameWorld::instance->player->GetGameObject();
    // Without a table row nothing below runs: the boss keeps its old fight fields and is neither
    // placed nor listed.
    if (!ApplyTableRow()) return;
    // The dragon's figure is built at full size: scaled as a flier its body would outgrow its reach.
    if (prop == PropID::Z_FieryDragon) {
        scale = 1;
        GetTransform()->SetLocalScale(Vector3::one());
        if (GetTransform()->ChildCount() > 1) boundSizeY = ModelBounds::Height(GetTransform()->GetChild(1));
    }
    // Written after ApplyTableRow, so these values stand whatever the row gave.
    atkDis = prop == PropID::Z_FieryDragon ? kDragonReach : kBossReach;
    runSpeed = kBossRunSpeed;
    // For a boss this holds the fightTime of its last blow, which Attack writes, not the length of
    // an attack.
    atkTime = 0;
    if (GetTransform()->ChildCount() > 2) effectPosObj = GetTransform()->GetChild(2);
    // Its blows land at the front of its reach, at body height.
    if (effectPosObj)
        effectPosObj->SetLocalPosition(Vector3(0, kStrikeHeight, atkDis / kCentimetres - kStrikeInset) /
                                       scale);
    PlaceAtBirth(pos);
    SetAgentSpeed(walkSpeed);

    // A boss taken again from the pool fights from the start.
    bossState = lastState = aiState = AIState::Idle;
    isFirst = true;
    isFocusPlayer = isSkillTime = isWalk = isBellow = false;
    fightTime = lastAtkTime = randomMoveTime = recordTime = 0;
    // One full gap in the past, so the first stun need not wait for kStunGap: at the first tick 1
    // - (-20) = 21 already exceeds 20.
    startDizzyTime = -kStunGap;
    normalAtkCount = skillCount = 0;
    atkCount = 0;
    bossStep = 1;
    // GetFlyPoint flips the sign before using it, so the first pass goes in front of the player.
    theNum = -1;
    // An ang of 0 tells GetRandomMovePoint that no circle is under way.
    ang = startAng = 0;
    throwProp.Reset();
    for (const char* flag : {"isWalk", "isHurt", "isDizzy", "isDying", "takeOff", "land"})
        SetAnimBool(flag, false);
    SetHeightOffset(0);
    if (hpPanel) hpPanel->ResetPanel();
    PlayIdle();

    // This works after a death because bossState was set straight to Idle above; SetBossState
    // refuses to leave Die. With isFirst set and isSkillTime clear, entering Idle stops the agent
    // and goes no further.
    SetBossState(AIState::Idle);
    RestartFightClock();
    if (GameWorld::instance) {
        auto& bosses = GameWorld::instance->bossList;
        // A boss born again may already be listed; adding it once more would give bossList a
        // duplicate.
        if (std::find(bosses.begin(), bosses.end(), GetGameObject()) == bosses.end()) {
            if (GameWorld::instance->enemyList)
                GetTransform()->SetParent(GameWorld::instance->enemyList.Get());
            bosses.emplace_back(GetGameObject());
        }
    }
    if (player) chaseTarget = player->GetTransform();
    if (!skillIndicator)
        if (GameObject* marker = engine::Resources::Instantiate(kSkillArea)) {
            marker->name = "SkillArea";
            skillIndicator = marker->GetComponent<SkillIndicator>();
            marker->SetActive(false);
        }
}

// Die is final here; InitData leaves it by writing bossState directly. Entering a state may call
// this again at once, so the boss can end up in another state than the one asked for: after a
// dragon's blow Idle is requested, lastState becomes Attack, and EnterBossState moves on to Chase
// with lastState Idle.
void BossAI::SetBossState(AIState state) {
    if (bossState == AIState::Die) return;
    // Whatever ends a roar or a stun clears its flag.
    isBellow = false;
    if (bossState == AIState::Dizzy && state != AIState::Dizzy) SetAnimBool("isDizzy", false);
    lastState = bossState;
    bossState = aiState = state;
    EnterBossState(state);
}

void BossAI::EnterBossState(AIState state) {
    switch (state) {
    case AIState::Idle:
        SetAnimBool("isWalk", false);
        StopAgent();
        // Idle lasts when the player has not been noticed yet, or when Chase sent the boss here to
        // wait between blows. A flier in skill time takes off instead, and after a stun, a blow or
        // a landing Idle passes straight on to Chase.
        if (isSkillTime && canFly)
            SetBossState(AIState::TakeOff);
        else if (!isFirst && !isSkillTime && lastState != AIState::Chase)
            SetBossState(AIState::Chase);
        break;
    case AIState::Chase:
        // Chase closes skill time. The flag is tested before it is cleared, so the walk clip is
        // forced just when the boss comes out of a skill or roar.
        if (isSkillTime) {
            PlayAnim("Walk_1");
            isSkillTime = false;
        }
        ResumeAgent();
        break;
    case AIState::Attack:
        Attack();
        break;
    case AIState::Hurt:
        SetAnimBool("isHurt", true);
        break;
    case AIState::Die:
        Die();
        break;
    case AIState::Dizzy:
        // Marks both the start of the stun's length and the start of the gap before hits can stun
        // again.
        startDizzyTime = fightTime;
        atkCount = 0;
        StopAgent();
        SetAnimBool("isDizzy", true);
        SetAnimBool("isWalk", false);
        if (AssetsManager::instance && headEffect)
            if (GameObject* stars =
                    AssetsManager::instance->GetEffect("Dizzy", headEffect.Get(), Vector3::zero()))
                stars->GetTransform()->SetLocalEulerAngles({0, 0, -90});
        PlayAnim("Dizzy");
        break;
    case AIState::FlyIdle:
        // A pass-through state: it moves on to Skill at once, so UpdateStateInfo has no work for
        // it.
        isWalk = false;
        SetBossState(AIState::Skill);
        break;
    case AIState::TakeOff:
        // Skill time stays on for the whole flight and keeps stuns out until UpdateLand clears it.
        isSkillTime = true;
        StopAgent();
        SetAgentSpeed(static_cast<float>(runSpeed));
        SetAnimBool("takeOff", true);
        break;
    case AIState::Land:
        SetAgentSpeed(walkSpeed);
        if (player) HeadFor(player->GetTransform()->Position());
        ResumeAgent();
        break;
    case AIState::Move:
        SetAnimBool("isWalk", true);
        isSkillTime = true;
        // On the whole-second clock a roll of 3.4 ends the dash at the fourth tick.
        randomMoveTime = engine::Random::Range(3.0f, 5.0f);
        SetAgentSpeed(static_cast<float>(runSpeed));
        recordTime = fightTime;
        HeadFor(NextCirclePoint(kDashRadius));
        ResumeAgent();
        break;
    case AIState::Skill:
        ResumeAgent();
        if (player) chaseTarget = player->GetTransform();
        // Attack raises skillCount for fliers alone. Their passes start at counts 0, 1 and 2, and
        // the fourth entry lands. The break keeps the landing destination, which HeadFor below
        // would replace.
        if (skillCount >= kPasses) {
            if (canFly) SetBossState(AIState::Land);
            skillCount = 0;
            break;
        }
        isWalk = false;
        if (canFly) {
            HeadFor(GetFlyPoint());
        } else {
            SetAnimBool("isWalk", true);
            normalAtkCount = 0;
            HeadFor(NextCirclePoint(kSkillRadius));
        }
        // Facing is off while the agent travels; UpdateSkill turns it on again at arrival.
        isFocusPlayer = false;
        break;
    default:
        break;
    }
}

// Attack and Dizzy have no case here: clip events end a blow and the fight clock ends a stun.
void BossAI::UpdateStateInfo() {
    switch (bossState) {
    case AIState::Idle:
        UpdateIdle();
        break;
    case AIState::Chase:
        UpdateChase();
        break;
    case AIState::Die:
        // A boss killed in the air sinks step by step; the max stops the last step at 0 rather
        // than below the ground.
        if (HeightOffset() > 0) SetHeightOffset(std::max(0.0f, HeightOffset() - kSinkStep));
        break;
    case AIState::TakeOff:
        UpdateTakeOff();
        break;
    case AIState::Land:
        UpdateLand();
        break;
    case AIState::Move:
        UpdateMove();
        break;
    case AIState::Skill:
        UpdateSkill();
        break;
    default:
        break;
    }
}

void BossAI::UpdateIdle() {
    if (!player) return;
    const float distance = FlatDistanceToPlayer();
    // Happens once per birth. The ape stays in Idle with isBellow set until its clip calls Bellow;
    // the others change state at once.
    if (isFirst && distance < kNoticeDistance) {
        isFirst = false;
        PlayCreatureSound(sound_bellow, 1);
        if (prop == PropID::Z_FieryDragon) {
            SetBossState(AIState::TakeOff);
        } else if (prop == PropID::Z_Gorilla) {
            isBellow = true;
            PlayAnim("Bellow");
        } else {
            SetBossState(AIState::Move);
        }
        return;
    }
    // Waiting between blows: Chase resumes as soon as the player leaves the reach, or else when
    // more than 3 seconds have passed. After a blow at 10 that is tick 14, and UpdateChase can
    // then strike, as 4 exceeds kMeleeSpacing.
    if (isBellow || lastState != AIState::Chase) return;
    if (distance * kCentimetres > atkDis || fightTime - atkTime > kIdleChaseDelay)
        SetBossState(AIState::Chase);
}

void BossAI::UpdateChase() {
    GameObject* target = GetNearTarget();
    PlayerCtrl* ctrl = Player();
    // While the player rides, the mount is the target; AttackEvent sends its damage there too.
    if (ctrl && ctrl->currentMount && ctrl->currentMount->isRide) {
        target = ctrl->currentMount->GetGameObject();
        if (skillIndicator) skillIndicator->nearObj = player;
    } else if (skillIndicator && skillIndicator->nearObj && skillIndicator->nearObj->CompareTag("Mount")) {
        if (ctrl && ctrl->currentMount) target = ctrl->currentMount->GetGameObject();
        skillIndicator->nearObj = player;
    }
    if (!target) return;
    // FocusPlayer turns toward chaseTarget, so during melee the boss may face a mount or follower
    // instead of the player.
    chaseTarget = target->GetTransform();

    const Vector3 targetPos = target->GetTransform()->Position();
    // c is the cosine between the target's forward and the direction to the boss. Near 1 or -1 the
    // boss stands in front of or behind it, within about 11.5 degrees, and size.y counts;
    // otherwise size.x does. With a size of 2 and a reach of 400 the blow starts inside 500 cm.
    const Vector3 toBoss = Flat(GetTransform()->Position() - targetPos).Normalized();
    const float c = Vector3::Dot(target->GetTransform()->Forward(), toBoss);
    const Vector3 size = BodySize(target);
    const float bodySize = std::fabs(c) > kFacingDot ? size.y : size.x;
    if (GetDistanceWithTarget(DisUnit::CM, target, true) < kBodyAllowance * bodySize + atkDis &&
        CheckTargetIsForword(targetPos, false)) {
        // In reach but too soon after the last blow, the boss goes to Idle, where lastState Chase
        // lets UpdateIdle do the waiting.
        SetBossState(fightTime - atkTime > kMeleeSpacing ? AIState::Attack : AIState::Idle);
        return;
    }
    SetAnimBool("isWalk", true);
    HeadFor(targetPos);
}

Vector3 BossAI::BodySize(GameObject* target) {
    // Measuring is skipped while the target stays the same. A target without a second child gets
    // size zero, which leaves the plain reach.
    if (sizedTarget != target) {
        sizedTarget = target;
        const engine::Transform* t = target->GetTransform();
        sizedBody = t->ChildCount() > 1 ? ModelBounds::Size(t->GetChild(1)) : Vector3::zero();
    }
    return sizedBody;
}

void BossAI::UpdateTakeOff() {
    const bool dizzy = anim && anim->GetBool("isDizzy");
    // A stun or a running blow holds the climb. The agent's radius shrinks alongside, from 2 to
    // about 0.5 in some 15 steps.
    if (!dizzy && !isAttack) {
        SetHeightOffset(HeightOffset() + kRiseStep);
        if (navMeshAgent && navMeshAgent->radius > kFlightRadius) navMeshAgent->radius -= kRadiusStep;
    }
    isFocusPlayer = true;
    if (HeightOffset() > kTakeOffHeight) SetBossState(AIState::FlyIdle);
}

void BossAI::UpdateLand() {
    // Descent stops at height 3 and the clip takes over: its Land event sets the height to 0 and
    // LandOver leaves the state. isSkillTime must be off by then, or the Idle entered in LandOver
    // would send a flier up again.
    if (HeightOffset() <= kLandHeight) {
        SetAnimBool("land", true);
        isSkillTime = false;
    } else {
        SetHeightOffset(HeightOffset() - kDescendStep);
    }
    if (navMeshAgent && navMeshAgent->radius < kGroundRadius) navMeshAgent->radius += kRadiusStep;
    // Within 1.5 times the reach, 7.5 m for the dragon, it stops travelling and turns to its
    // target while still coming down.
    if (FlatDistanceToPlayer() * kCentimetres < kLandReachFactor * atkDis) {
        StopAgent();
        isFocusPlayer = true;
    }
}

void BossAI::UpdateMove() {
    if (AgentReady() && !navMeshAgent->PathPending() && navMeshAgent->RemainingDistance() < kArrived &&
        player) {
        const Vector3 next = GetRandomMovePoint(player->GetTransform()->Position(), kDashRadius);
        // Zero means the circle is complete, not a place to go. Chase is entered while isSkillTime
        // is still set, because its entry needs the flag to restart the walk clip.
        if (next == Vector3::zero()) {
            SetBossState(AIState::Chase);
            isSkillTime = false;
            ang = 0;
            return;
        }
        HeadFor(next);
    }
    if (fightTime - recordTime > randomMoveTime) SetBossState(AIState::Skill);
}

void BossAI::UpdateSkill() {
    if (isWalk) return;
    // A path still being computed counts as travelling; without that check the cast could start
    // before the boss has moved. On arrival Attack sees lastState Skill and casts.
    if (navMeshAgent && (navMeshAgent->HasPath() || navMeshAgent->PathPending())) return;
    isFocusPlayer = true;
    SetBossState(AIState::Attack);
}

Vector3 BossAI::GetRandomMovePoint(Vector3 center, float radius) {
    // A new circle starts at a random angle in a quarter turn shifted by the camera's yaw: a yaw
    // of 30 gives 60 to 150 degrees.
    if (ang == 0) {
        float yaw = 0;
        if (const PlayerCtrl* ctrl = Player();
            ctrl && ctrl->cameraContrlos && ctrl->cameraContrlos->CameraPivot)
            yaw = ctrl->cameraContrlos->CameraPivot->GetTransform()->LocalEulerAngles().y;
        startAng = ang = engine::Random::Range(90 - yaw, 180 - yaw);
    } else {
        ang += kCircleStep;
    }
    // Starting at 100, the points run 115, 130 and so on up to 460; 475 exceeds 100 + 360, so the
    // circle ends. Callers must test for the zero vector returned here.
    if (ang > startAng + 360) {
        ang = startAng = 0;
        return Vector3::zero();
    }
    const float rad = ang * engine::Mathf::Deg2Rad;
    return center + Vector3(std::cos(rad) * radius, 0, std::sin(rad) * radius);
}

Vector3 BossAI::NextCirclePoint(float radius) {
    if (!player) return GetTransform()->Position();
    const Vector3 center = player->GetTransform()->Position();
    const Vector3 point = GetRandomMovePoint(center, radius);
    // The call that ended the circle also reset ang, so the second call begins a new one and
    // yields a real point.
    return point == Vector3::zero() ? GetRandomMovePoint(center, radius) : point;
}

Vector3 BossAI::GetFlyPoint() {
    if (!player) return GetTransform()->Position();
    const float r = engine::Random::Range(10.0f, 20.0f);
    // Flipping the sign sends successive passes to alternate sides, in front of and then behind
    // the player.
    theNum = -theNum;
    const engine::Transform* target = player->GetTransform();
    return target->Position() + target->Forward() * (r * static_cast<float>(theNum));
}

void BossAI::FocusPlayer() {
    if (!chaseTarget) return;
    engine::Transform* own = GetTransform();
    const Vector3 look = chaseTarget->Position() - own->Position();
    // With no distance between the two there is no direction to look in, so the rotation is left
    // alone.
    if (look.SqrMagnitude() < 1e-6f) return;
    // Each step covers a share of the remaining angle: at a delta of 0.02 s that is 0.04, so 90
    // degrees shrink by 3.6. The look direction keeps its height difference, so the body also
    // tilts toward a lower target.
    own->SetRotation(engine::Quaternion::Slerp(own->Rotation(),
                                               engine::Quaternion::LookRotation(look, Vector3::up()),
                                               kTurnRate * engine::Time::deltaTime));
}

void BossAI::StopNaviGation() {
    StopAgent();
}

void BossAI::ResuemNaviGation() {
    ResumeAgent();
}

void BossAI::HeadFor(Vector3 target) {
    // The target is recorded even when the agent cannot take the order.
    point = target;
    if (AgentReady()) navMeshAgent->SetDestination(target);
}

float BossAI::HeightOffset() const {
    // The agent's base offset serves as flying height, and 0 means grounded. A boss without an
    // agent counts as grounded.
    return navMeshAgent ? navMeshAgent->baseOffset : 0;
}

void BossAI::SetHeightOffset(float value) {
    if (navMeshAgent) navMeshAgent->baseOffset = value;
}

void BossAI::SetAnimBool(const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}

float BossAI::FlatDistanceToPlayer() const {
    return GetDistanceWithTarget(DisUnit::M, player.Get(), true);
}
