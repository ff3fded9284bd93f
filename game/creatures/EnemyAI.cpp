// EnemyAI: creation, birth, the state switch and the per-step update.
#include "game/creatures/EnemyAI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/core/EventListener.h"
#include "game/core/GameWorld.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/core/TableLookup.h"
#include "game/creatures/Dissolve.h"
#include "game/creatures/HeadHPPanel.h"
#include "game/creatures/ModelBounds.h"
#include "game/player/PlayerCtrl.h"

#include <cmath>

using engine::GameObject;
using engine::Vector3;
using KnapsackModule::PropID;

namespace {

constexpr float kWalkSpeedFactor = 0.5f;
constexpr float kFlierScale = 1.7f;
constexpr float kDragonScorpionScale = 1.0f;
constexpr float kDefaultScale = 1.5f;
// In centimetres, like every atkDis: UpdateChase compares it with a CM distance, and EnterState
// divides it by 100 to get a stopping distance of 4.9.
constexpr float kDragonScorpionReach = 490;
// Added to the agent's baseOffset once per physics step, so a climb from 0 to kFlightHeight (10)
// takes about 200 steps.
constexpr float kClimbStep = 0.05f;
constexpr float kDiveStep = 0.05f;
constexpr float kDiveFloor = 1.3f;
constexpr float kDiveHeightGap = 0.5f;
constexpr float kSinkStep = 0.5f;
constexpr float kTurnLerp = 0.05f;
constexpr float kEscapeMin = 10;
constexpr float kEscapeMax = 20;
constexpr float kEscapeHomeReach = 10;
constexpr float kRunAnimDivisor = 1.5f;
constexpr float kGroundRay = 50;
constexpr float kReadyWait = 0.5f;
constexpr float kOverWait = 1;
// A chase follows its target once it has moved this far from the last destination.
constexpr float kRetargetDistance = 0.25f;

// Height is left out, so a flier's altitude or a slope does not count as distance from home.
float FlatDistance(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

// Gathers the handles the other methods rely on and registers the callbacks by name. The strings
// must match the ones used by senders, animation clips and Invoke.
void EnemyAI::Awake() {
    dissolve = GetComponent<Dissolve>();
    if (!dissolve) dissolve = GetGameObject()->AddComponent<Dissolve>();
    dissolve->GetMeterials();
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    anim = GetComponent<engine::Animator>();
    if (GameWorld::instance && GameWorld::instance->player)
        player = GameWorld::instance->player->GetGameObject();
    else
        player = GameObject::FindWithTag("Player");
    dieEnemys = GameObject::Find("DieEnemys");
    // Die moves the collider's centre to that of AITrigger; this saved value is what RebornRoutine
    // puts back.
    if (AICollider) colliderPos = AICollider->Center();
    engine::Transform* own = GetTransform();
    if (own->ChildCount() >= 2) bloodPoint = own->GetChild(own->ChildCount() - 2);

    // A message whose argument is not an int is ignored without an error.
    RegisterMethod(PlayerCtrl::kCreatureSetHp, [this](const engine::MessageArg& arg) {
        if (const int* value = std::get_if<int>(&arg)) SetHp(*value);
    });
    RegisterMethod("EnterDizzyState", std::function<void()>([this] { EnterDizzyState(); }));
    RegisterMethod("DizzyLifeTime", std::function<void()>([this] { DizzyLifeTime(); }));
    RegisterMethod("AttackEvent", std::function<void()>([this] { AttackEvent(); }));
    RegisterMethod("AttackOverEvent", std::function<void()>([this] { AttackOverEvent(); }));
    RegisterMethod("HurtAnimEvent", std::function<void()>([this] { HurtAnimEvent(); }));
    RegisterMethod("HurtAnimOverEvent", std::function<void()>([this] { HurtAnimOverEvent(); }));
    RegisterMethod("PlayRunSound", std::function<void()>([this] { PlayRunSound(); }));
}

void EnemyAI::FixedUpdate() {
    UpdateStateInfo();
}

// The order matters: the table row supplies the health and scale that the rest needs, PlaceAtBirth
// enables the agent, and only then can Idle pass on to Patrol. Without a row it returns early and
// leaves the creature as it was.
void EnemyAI::InitData(Vector3 pos) {
    const auto* row = ApplyTableRow();
    if (!row) return;
    atkTime = 1;
    // The reach grows with the model: a table value of 100 at scale 1.5 gives 100 * 1.6 = 160 cm.
    atkDis = prop == PropID::Z_DragonScorpion ? kDragonScorpionReach
                                              : static_cast<float>(row->atkDis) * (scale + 0.1f);
    PlaceAtBirth(pos);
    if (atkType != 0 && GetTransform()->ChildCount() > 2) effectPosObj = GetTransform()->GetChild(2);
    tamePercent = 0;
    if (hpPanel) hpPanel->ResetPanel();
    SetEnemyState(AIState::Idle);
}

const JsonDataModule::MapAssetsZooData* EnemyAI::ApplyTableRow() {
    const auto* row = FirstRow(PropData::MapAssetsZooData(), &JsonDataModule::MapAssetsZooData::prop, prop);
    if (!row) {
        engine::Log::Error("EnemyAI: no creature row for " + GetGameObject()->name);
        return nullptr;
    }
    // Set before the scale is chosen below, which depends on it.
    canFly = prop == PropID::Z_Pterosaur || prop == PropID::Z_FieryDragon;
    aiName = row->name;
    atkType = row->atkType;
    tamePoint = row->tamePoint;
    // Health must be above zero again before InitData asks for Idle, because SetEnemyState refuses
    // every state but Die at zero health.
    hp = maxHp = row->hp;
    lv = row->lv;
    resetTime = row->resetTime;
    propArr = row->propArr;
    countArr = row->countArr;
    territorialLimits = row->territorialLimits;
    safeDistance = row->safeDistance;
    atkValue = row->atkValue;
    walkSpeed = row->walkSpeed * kWalkSpeedFactor;
    runSpeed = row->runSpeed;
    likeFoods = row->liveFoods;
    message = row->message;
    sound_atk = row->sound_atk;
    sound_bellow = row->sound_bellow;
    sound_die = row->sound_die;
    sound_walk = row->sound_walk;
    sound_skill = row->sound_skill;

    // Born afresh: nothing of an earlier life (a pending rebirth, a cool-down, a stun) goes on.
    StopAllActions();
    CancelInvoke("DizzyLifeTime");
    if (anim) anim->SetBool("isDizzy", false);
    isDying = false;
    // A new object rather than a cleared one, so the loot of the earlier life is dropped and Die
    // can roll again.
    assetsKnapsackData = std::make_shared<KnapsackModule::KnapsackData>();

    scale = canFly ? kFlierScale : prop == PropID::Z_DragonScorpion ? kDragonScorpionScale : kDefaultScale;
    GetTransform()->SetLocalScale(Vector3::one() * scale);
    // Child 1 is the model. Its height times the scale is what SetHp later uses to pick the size
    // of the blood effect.
    if (GetTransform()->ChildCount() > 1)
        boundSizeY = ModelBounds::Height(GetTransform()->GetChild(1)) * scale;
    return row;
}

// A zero vector means "stay where you are", so the exact origin cannot be asked for as a birth
// place. Either way startPoint becomes the centre of the territory, from which the patrol, chase
// and escape limits are measured.
void EnemyAI::PlaceAtBirth(Vector3 pos) {
    if (pos != Vector3::zero()) {
        if (navMeshAgent && navMeshAgent->IsActiveAndEnabled())
            navMeshAgent->Warp(pos);
        else
            GetTransform()->SetPosition(pos);
        startPoint = pos;
        if (dissolve) dissolve->FadeIn();
    } else {
        startPoint = GetTransform()->Position();
    }
    // Die hangs the body under dieEnemys, and this kind is reborn in place through InitData, so it
    // has to be moved back to the live list here.
    if (prop == PropID::Z_Megalodon) {
        if (GameObject* list = GameObject::Find("EnemyList")) GetTransform()->SetParent(list->GetTransform());
    }
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
}

// Every change of state goes through here. At zero health only Die is accepted, so a late
// animation event or timer cannot bring a corpse back to life. EnterState may call this method
// again, so the state on return can differ from the one requested; callers that go on working must
// check aiState.
void EnemyAI::SetEnemyState(AIState state) {
    if (hp <= 0) {
        if (state != AIState::Die) return;
        aiState = AIState::Die;
        Die();
        return;
    }
    aiState = state;
    // The old state's timed wait ends with it: after a hit the hurt reaction decides what follows.
    StopRoutine(phaseRoutine);
    EnterState(state);
}

// Overwrites the handle without stopping the previous routine. It relies on SetEnemyState having
// done that just before EnterState.
void EnemyAI::StartPhase(engine::Routine routine) {
    phaseRoutine = StartRoutine(std::move(routine));
}

// Does the work needed once on entering a state; UpdateStateInfo does the work repeated each step.
void EnemyAI::EnterState(AIState state) {
    switch (state) {
    case AIState::Idle:
        PlayAnim(canFly ? "Fly_01" : "Idle_1");
        // Idle is normally passed through within the same call. It lasts only when the agent is
        // not ready, which also ends the Patrol-to-Idle fallback below instead of letting the two
        // call each other endlessly.
        if (AgentReady()) SetEnemyState(AIState::Patrol);
        break;
    case AIState::Patrol: {
        // The first leg after an abandoned chase leads home; the flag is used up here, so later
        // legs are random again.
        const Vector3 target = isChaseOver ? startPoint : GetRandomPos();
        isChaseOver = false;
        if (!AgentReady()) {
            engine::Log::Info("====网格外=====");
            SetEnemyState(AIState::Idle);
            break;
        }
        ResumeAgent();
        navMeshAgent->speed = walkSpeed;
        navMeshAgent->stoppingDistance = 0;
        HeadTo(target);
        break;
    }
    case AIState::ReadyToChase:
        if (!canFly) PlayAnim("Idle_1");
        StartPhase(ReadyToChaseRoutine());
        break;
    case AIState::Chase:
        // Cleared so that the next ReadyToChase stands still for its first half before it starts
        // turning.
        isCanTrun = false;
        SetAgentSpeed(static_cast<float>(runSpeed));
        // Converts centimetres to metres: a reach of 160 stops the agent 1.6 from its destination.
        if (navMeshAgent) navMeshAgent->stoppingDistance = atkDis / 100;
        ResumeAgent();
        break;
    case AIState::ChaseOver:
        StartPhase(ChaseOverRoutine());
        break;
    case AIState::Escape: {
        SetAgentSpeed(static_cast<float>(runSpeed));
        // The same r serves both axes, so the flight starts along the +x/+z diagonal, between
        // about 14 and 28 units away.
        const float r = engine::Random::Range(kEscapeMin, kEscapeMax);
        HeadTo(GetTransform()->Position() + Vector3(r, 0, r));
        if (CheckClipName("Run_1")) {
            PlayAnim("Run_1");
        } else {
            PlayAnim("Walk_1");
            // Without a run clip the walk is played faster to match the speed: runSpeed 6 gives 6
            // / 1.5 = 4 times. UpdateEscape sets the rate back to 1 when the flight ends.
            if (anim) anim->SetSpeed(static_cast<float>(runSpeed) / kRunAnimDivisor);
        }
        break;
    }
    case AIState::ReadyToEscape:
        PlayAnim("Idle_1");
        StartPhase(ReadyToEscapeRoutine());
        break;
    case AIState::EscapeOver:
        StartPhase(EscapeOverRoutine());
        break;
    case AIState::Hurt:
        PlayHurtAnim();
        break;
    // SetEnemyState calls Die itself at zero health, so this case serves a request made while
    // health is still above zero.
    case AIState::Die:
        Die();
        break;
    default:
        break;
    }
}

// Lasts one second in all: half a second standing, then half a second in which isCanTrun lets
// UpdateStateInfo turn the creature towards the player.
engine::Routine EnemyAI::ReadyToChaseRoutine() {
    SetAgentSpeed(0);
    co_await engine::WaitForSeconds(kReadyWait);
    if (!canFly && anim) anim->CrossFade("Walk_1", 0);
    isCanTrun = true;
    co_await engine::WaitForSeconds(kReadyWait);
    // This stops phaseRoutine, which is this very routine, so it has to stay the last statement.
    // The same holds for the other phase routines.
    SetEnemyState(AIState::Chase);
}

engine::Routine EnemyAI::ChaseOverRoutine() {
    EventListener::Dispatch(PathData::Event_HideZooHpProgress);
    co_await engine::WaitForSeconds(kOverWait);
    // Must be set before the state change, because EnterState reads it at once to choose the way
    // home.
    isChaseOver = true;
    SetEnemyState(AIState::Patrol);
}

engine::Routine EnemyAI::ReadyToEscapeRoutine() {
    SetAgentSpeed(0);
    co_await engine::WaitForSeconds(kReadyWait);
    SetEnemyState(AIState::Escape);
}

engine::Routine EnemyAI::EscapeOverRoutine() {
    co_await engine::WaitForSeconds(kOverWait);
    SetEnemyState(AIState::Patrol);
}

// States without a case here move on by other means: Hurt through animation events or the end of a
// stun, the ready and over states through their phase routines.
void EnemyAI::UpdateStateInfo() {
    switch (aiState) {
    case AIState::Patrol:
        UpdatePatrol();
        break;
    case AIState::ReadyToChase:
        if (isCanTrun && player) {
            engine::Transform* own = GetTransform();
            Vector3 look = player->GetTransform()->Position() - own->Position();
            // Flattened so the creature turns about the vertical axis only and does not tilt
            // towards a higher or lower player.
            look.y = 0;
            own->SetLocalRotation(engine::Quaternion::Lerp(
                own->LocalRotation(), engine::Quaternion::LookRotation(look), StepShare(kTurnLerp)));
        }
        break;
    case AIState::Chase:
        UpdateChase();
        break;
    case AIState::Attack:
        // Called on every step of the state; the isAttack check inside keeps it to one swing at a
        // time.
        Attack();
        break;
    case AIState::Escape:
        UpdateEscape();
        break;
    case AIState::Die:
        UpdateDie();
        break;
    default:
        break;
    }
}

void EnemyAI::UpdatePatrol() {
    if (!AgentReady()) return;
    // isWalking limits this to the start of a leg; it is cleared when the leg ends.
    if (!navMeshAgent->PathPending() && navMeshAgent->HasPath() && !isWalking) {
        isWalking = true;
        if (!canFly) PlayAnim("Walk_1");
    }
    if (navMeshAgent->HasPath()) PlayAnim(canFly ? "Fly_01" : "Walk_1");
    const Vector3 position = GetTransform()->Position();
    // Beyond 0.8 of the territory it turns home: with a limit of 50, from 40 units on. The test on
    // point keeps it from sending the same destination again on every step.
    if (FlatDistance(position, startPoint) >= kHomeReturnFactor * static_cast<float>(territorialLimits) &&
        point != startPoint)
        HeadTo(startPoint);
    if (!navMeshAgent->HasPath() && !navMeshAgent->PathPending()) {
        // The leg is walked (or its point could not be reached): start the next one.
        isWalking = false;
        SetEnemyState(AIState::Idle);
        // Idle has normally led straight back to Patrol with a new leg. If it did not, the agent
        // is unusable and looking for a target would be pointless.
        if (aiState != AIState::Patrol) return;
    }
    if (canFly && navMeshAgent->baseOffset < kFlightHeight) navMeshAgent->baseOffset += kClimbStep;

    attackTarget = GetNearTarget();
    if (!attackTarget) return;
    if (GetDistanceWithTarget(DisUnit::M, attackTarget.Get(), true) > static_cast<float>(safeDistance))
        return;
    // Type 2 attacks on sight, but only a target still inside the chase limit, since otherwise the
    // chase would end as soon as it began. Type 0 flees, and type 1 keeps patrolling until it is
    // hit.
    if (atkType == 2 && !IsChaseOver())
        SetEnemyState(AIState::ReadyToChase);
    else if (atkType == 0)
        SetEnemyState(AIState::ReadyToEscape);
}

// Measures how far the target, not the creature, is from home: with a limit of 50 the chase ends
// at 60. Having no target counts as over.
bool EnemyAI::IsChaseOver() const {
    if (!attackTarget) return true;
    return Vector3::Distance(attackTarget->GetTransform()->Position(), startPoint) >=
           kChaseLimitFactor * static_cast<float>(territorialLimits);
}

// Both d and atkDis are in centimetres. With no target the step is skipped and the state stays
// Chase.
void EnemyAI::UpdateChase() {
    attackTarget = GetNearTarget();
    if (!attackTarget) return;
    const float d = GetDistanceWithTarget(DisUnit::CM, attackTarget.Get(), false);
    const Vector3 targetPos = attackTarget->GetTransform()->Position();
    if (d <= atkDis && CheckTargetIsForword(targetPos, true) && !isAttack) {
        SetEnemyState(AIState::Attack);
        return;
    }
    // The last swing is still cooling down and the target is in reach, so it waits in place rather
    // than pushing into the target.
    if (isAttack && d <= atkDis) {
        if (AgentReady()) navMeshAgent->SetVelocity(Vector3::zero());
        PlayIdle();
    } else if (IsChaseOver()) {
        // The state is changed first, and the creature is then halted for the one-second wait of
        // ChaseOverRoutine. Entering Patrol gives it its walking speed again.
        SetEnemyState(AIState::ChaseOver);
        if (!canFly) PlayIdle();
        SetAgentSpeed(0);
        if (AgentReady()) navMeshAgent->SetVelocity(Vector3::zero());
    } else {
        // Avoids a new path request on every step. A target moving 0.1 per step gets a new
        // destination on the third, when the gap of 0.3 passes 0.25.
        if (Vector3::Distance(point, targetPos) > kRetargetDistance || !navMeshAgent->HasPath())
            HeadTo(targetPos);
        if (canFly) {
            // A flier comes down gradually, stopping near an offset of 1.3 or once it is within
            // 0.5 of the target's height.
            if (navMeshAgent->baseOffset > kDiveFloor &&
                GetTransform()->Position().y - targetPos.y > kDiveHeightGap)
                navMeshAgent->baseOffset -= kDiveStep;
            PlayAnim("Fly_01");
        } else {
            PlayAnim(CheckClipName("Run_1") ? "Run_1" : "Walk_1");
        }
    }
}

void EnemyAI::UpdateEscape() {
    if (!attackTarget) return;
    const Vector3 position = GetTransform()->Position();
    // The flight ends farther out than the distance that set it off: with a safeDistance of 10 it
    // starts within 10 and ends at 12, so the creature does not flicker between the two at the
    // edge.
    if (GetDistanceWithTarget(DisUnit::M, attackTarget.Get(), false) >=
            kChaseLimitFactor * static_cast<float>(safeDistance) &&
        !isHurtting) {
        if (anim) anim->SetSpeed(1);
        EventListener::Dispatch(PathData::Event_HideZooHpProgress);
        SetEnemyState(AIState::EscapeOver);
        PlayIdle();
        SetAgentSpeed(0);
        if (AgentReady()) navMeshAgent->SetVelocity(Vector3::zero());
        return;
    }
    // isEscapeBack latches the turn for home, so the destination is sent once and not on every
    // step past the limit. It is released within 10 units of home, where a new random point is
    // taken.
    if (!isEscapeBack && Vector3::Distance(position, startPoint) >=
                             kChaseLimitFactor * static_cast<float>(territorialLimits)) {
        isEscapeBack = true;
        HeadTo(startPoint);
    }
    if (isEscapeBack && Vector3::Distance(position, startPoint) <= kEscapeHomeReach) {
        isEscapeBack = false;
        HeadTo(GetRandomPos());
    }
}

// Only fliers sink. Die leaves their agent enabled for this; from an offset of 10 the fall takes
// 20 steps, and disabling the agent at the ground ends it.
void EnemyAI::UpdateDie() {
    if (!canFly || !navMeshAgent || !navMeshAgent->Enabled()) return;
    navMeshAgent->baseOffset -= kSinkStep;
    if (navMeshAgent->baseOffset <= 0) {
        navMeshAgent->baseOffset = 0;
        navMeshAgent->SetEnabled(false);
    }
}

// point is recorded even when the agent cannot take the destination, since the patrol and chase
// steps compare against it.
void EnemyAI::HeadTo(Vector3 target) {
    point = target;
    if (AgentReady()) navMeshAgent->SetDestination(target);
}

// Picks around the current position, not around home; the check in UpdatePatrol is what pulls a
// wandering creature back. A limit of 50 gives offsets of up to 40 on each axis.
Vector3 EnemyAI::GetRandomPos() const {
    const Vector3 position = GetTransform()->Position();
    const int dx = engine::Random::Range(-territorialLimits, territorialLimits);
    const int dz = engine::Random::Range(-territorialLimits, territorialLimits);
    Vector3 result = position + Vector3(kHomeReturnFactor * static_cast<float>(dx), 0,
                                        kHomeReturnFactor * static_cast<float>(dz));
    engine::RaycastHit hit;
    // Drops the point onto the terrain. If nothing is hit within 50 units below, it keeps the
    // creature's own height.
    if (engine::Physics::Raycast(result, Vector3::down(), hit, kGroundRay,
                                 1u << engine::LayerMask::NameToLayer("Terrain"),
                                 engine::Physics::Trigger::Ignore))
        result.y = hit.point.y;
    return result;
}

PlayerCtrl* EnemyAI::Player() const {
    return player ? player->GetComponent<PlayerCtrl>() : nullptr;
}

// Static, so a kind can be tested by its id without a live creature.
bool EnemyAI::IsBossKind(PropID id) {
    return id == PropID::Z_FieryDragon || id == PropID::Z_Scorpion || id == PropID::Z_Gorilla;
}

bool EnemyAI::IsBoss() const {
    return IsBossKind(prop);
}
