/*
 * Runs an owned mount as a state machine: FixedUpdate steps the current state while nobody rides
 * it, and SetMountState does the one-time work of entering a state. InitData has to run before
 * SetData, because saved health is clamped to the maximum read from the creature table. Damage and
 * feeding both arrive in SetHp as a signed change, which can push the mount into Hurt or Die or
 * bring it back through Revive. Idle, Follow and Chase hand over to one another by distance and by
 * the player's first candidate enemy.
 */
#include "game/mounts/MountAI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ads/ADManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/GameWorld.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/core/TableLookup.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/Dissolve.h"
#include "game/creatures/EnemyAI.h"
#include "game/creatures/HeadHPPanel.h"
#include "game/creatures/ModelBounds.h"
#include "game/mounts/MountCtrl.h"
#include "game/mounts/MountManager.h"
#include "game/player/PlayerCtrl.h"

#include <algorithm>
#include <cmath>

using engine::GameObject;
using engine::Vector3;
using KnapsackModule::PropID;

namespace {

constexpr float kWalkSpeedFactor = 0.5f;
constexpr float kFlierScale = 1.7f;
constexpr float kDefaultScale = 1.5f;
// Taken as it stands, in centimetres, without the scale factor that InitData applies to the
// table's reach.
constexpr float kDragonScorpionReach = 490;
constexpr float kHeightStep = 0.05f;
constexpr float kBodyFactor = 0.25f * 100;
constexpr float kBesideAnchor = 2;
constexpr float kChaseStop = 0.8f;
// A follower re-plans once the anchor has moved this far from the last destination.
constexpr float kRetargetDistance = 0.25f;

} // namespace

// Handlers are reached by these strings, so senders must spell them the same way. The health
// message carries a signed change and is ignored unless its argument is an int.
void MountAI::Awake() {
    InitData();
    RegisterMethod(PlayerCtrl::kCreatureSetHp, [this](const engine::MessageArg& arg) {
        if (const int* value = std::get_if<int>(&arg)) SetHp(*value);
    });
    RegisterMethod("AttackEvent", std::function<void()>([this] { AttackEvent(); }));
    RegisterMethod("AttackOverEvent", std::function<void()>([this] { AttackOverEvent(); }));
    RegisterMethod("HurtAnimEvent", std::function<void()>([this] { HurtAnimEvent(); }));
    RegisterMethod("HurtAnimOverEvent", std::function<void()>([this] { HurtAnimOverEvent(); }));
}

void MountAI::FixedUpdate() {
    if (!isRide) UpdateStateInfo();
}

void MountAI::InitData() {
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    anim = GetComponent<engine::Animator>();
    // The world's player is preferred; the tag search is the fallback when the world or its player
    // is not there yet.
    if (GameWorld::instance && GameWorld::instance->player)
        playerCtrl = GameWorld::instance->player;
    else if (GameObject* body = GameObject::FindWithTag("Player"))
        playerCtrl = body->GetComponent<PlayerCtrl>();
    if (playerCtrl) player = playerCtrl->GetGameObject();
    dissolve = GetComponent<Dissolve>();
    if (!dissolve) dissolve = GetGameObject()->AddComponent<Dissolve>();
    dissolve->GetMeterials();

    // Without a row the health, attack and speed fields keep the values they had, and the scale is
    // not applied.
    const auto* row = FirstRow(PropData::MapAssetsZooData(), &JsonDataModule::MapAssetsZooData::prop, prop);
    if (!row) {
        engine::Log::Error("MountAI: no creature row for " + GetGameObject()->name);
        return;
    }
    aiName = row->name;
    hp = maxHp = row->hp;
    atkValue = row->atkValue;
    walkSpeed = row->walkSpeed * kWalkSpeedFactor;
    runSpeed = row->runSpeed;
    icon = row->skin;
    sound_atk = row->sound_atk;
    sound_bellow = row->sound_bellow;
    sound_die = row->sound_die;
    sound_skill = row->sound_skill;
    sound_walk = row->sound_walk;
    canFly = prop == PropID::Z_Pterosaur;
    // The scale must be settled before the reach, which depends on it: a table reach of 200
    // becomes 200 x 1.6 = 320 cm for a walker and 200 x 1.8 = 360 cm for a flyer.
    scale = canFly ? kFlierScale : kDefaultScale;
    GetTransform()->SetLocalScale(Vector3::one() * scale);
    atkDis = prop == PropID::Z_DragonScorpion ? kDragonScorpionReach
                                              : static_cast<float>(row->atkDis) * (scale + 0.1f);
    // The third child is the bite point. A model with fewer children leaves it unset, and
    // AttackEvent then does nothing.
    if (GetTransform()->ChildCount() > 2) effectPosObj = GetTransform()->GetChild(2);
    atkTime = 1;
}

// Relies on maxHp from InitData: while that is still 0, the clamp turns saved health into 0 and
// the mount enters Die.
void MountAI::SetData(const KnapsackModule::MountSaveData& data) {
    hp = std::clamp(data.hp, 0, maxHp);
    lv = data.lv;
    soloID = data.soleID;
    if (auto* ctrl = GetComponent<MountCtrl>()) ctrl->soloID = soloID;
    if (hpPanel) hpPanel->UpdateHeadPanel(this);
    // A mount saved dead lies where it is until fed back to health.
    if (hp == 0) SetMountState(MountAIState::Die);
}

void MountAI::UpdatePos() {
    if (!player) return;
    const engine::Transform* body = player->GetTransform();
    Teleport(body->Position() - body->Forward() * kBehindPlayer);
}

void MountAI::Teleport(Vector3 position) {
    // Warp moves agent and body together. The path is cleared afterwards so the mount does not set
    // off for its earlier destination.
    if (navMeshAgent && navMeshAgent->IsActiveAndEnabled() && navMeshAgent->Warp(position)) {
        navMeshAgent->ResetPath();
        return;
    }
    GetTransform()->SetPosition(position);
}

GameObject* MountAI::Anchor() const {
    if (playerCtrl && playerCtrl->currentState == PlayerState::Ride && playerCtrl->currentMount)
        return playerCtrl->currentMount->GetGameObject();
    return player.Get();
}

float MountAI::FlatCentimetres(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz) * 100;
}

// The limit itself counts as injured: 30 of 100 is, 31 is not. The maxHp test comes first to keep
// the division from running on zero.
bool MountAI::IsInjured() const {
    return maxHp <= 0 || static_cast<float>(hp) / static_cast<float>(maxHp) <= kInjuredShare;
}

float MountAI::BodyTerm() const {
    const engine::Transform* own = GetTransform();
    if (own->ChildCount() < 2) return 0;
    return ModelBounds::Height(own->GetChild(1)) * scale * kBodyFactor;
}

// A walker with reach 320 and body term 75 stops within 75 + 320 + 75 = 470 cm and starts beyond
// 100 + 320 + 75 = 495 cm. The gap keeps it from flickering between Idle and Follow at one
// distance.
float MountAI::FollowStopDistance() const {
    return (canFly ? kFlierStop : kWalkerStop) + atkDis + BodyTerm();
}

float MountAI::FollowStartDistance() const {
    // The flyer's stop distance lies beyond the walkers' start distance; it starts the same margin out.
    return canFly ? FollowStopDistance() + kFollowMargin : kFollowStart + atkDis + BodyTerm();
}

void MountAI::PlayStand() {
    PlayAnim(canFly ? "Fly_01" : "Idle_1");
}

void MountAI::PlayMove() {
    PlayAnim(canFly ? "Fly_01" : CheckClipName("Run_1") ? "Run_1" : "Walk_1");
}

void MountAI::SetMountOrder(Order order) {
    currentOrder = order;
    if (order == Order::Follow) {
        isFollow = true;
        SetMountState(MountAIState::Follow);
    } else {
        SetMountState(MountAIState::Idle);
    }
}

void MountAI::SetMountState(MountAIState state) {
    // Hurt uses lastState to find its way back, so it is recorded before the new state's work,
    // which may itself change state again.
    lastState = mountAIState;
    mountAIState = state;
    switch (state) {
    case MountAIState::Idle:
        PlayStand();
        SetAgentSpeed(0);
        if (AgentReady()) navMeshAgent->SetVelocity(Vector3::zero());
        break;
    case MountAIState::Follow:
        JoinFollowers();
        SetAgentSpeed(kFollowSpeed);
        if (navMeshAgent) {
            // Clears the halting distance a chase has set; UpdateFollow decides by its own
            // distances when to stop.
            navMeshAgent->stoppingDistance = 0;
            // Death may have disabled the agent, so it is enabled before being resumed.
            navMeshAgent->SetEnabled(true);
        }
        ResumeAgent();
        PlayMove();
        break;
    case MountAIState::Hurt: {
        engine::Transform* own = GetTransform();
        if (AssetsManager::instance && own->ChildCount() > 0)
            AssetsManager::instance->GetEffect(PathData::Blood, own->GetChild(own->ChildCount() - 1),
                                               Vector3::zero());
        PlayHurtAnim();
        break;
    }
    case MountAIState::Die:
        // The rider is put off before the death clip starts and before the mount leaves the follow
        // list.
        if (auto* ctrl = GetComponent<MountCtrl>(); ctrl && ctrl->isRide) ctrl->ExitRideState(true);
        PlayAnim("Die");
        // A flyer keeps its agent for now, because UpdateDie lowers it through the agent's
        // baseOffset.
        if (!canFly && navMeshAgent) navMeshAgent->SetEnabled(false);
        LeaveFollowers();
        PlayCreatureSound(sound_die, 1);
        break;
    case MountAIState::Home:
        BackHome();
        break;
    case MountAIState::Chase:
        SetAgentSpeed(static_cast<float>(runSpeed));
        // It halts a little inside its reach, so a halted mount can bite.
        if (navMeshAgent) navMeshAgent->stoppingDistance = atkDis / 100 * kChaseStop;
        // With no candidate enemy the earlier target stays; UpdateChase returns to Follow if that
        // one is no longer alive.
        if (playerCtrl && !playerCtrl->optionalEnemys.empty() && playerCtrl->optionalEnemys.front()) {
            target = playerCtrl->optionalEnemys.front();
            enemyAI = target->GetComponent<EnemyAI>();
        }
        break;
    case MountAIState::Attack:
        break;
    }
}

void MountAI::UpdateStateInfo() {
    switch (mountAIState) {
    case MountAIState::Idle:
        UpdateIdle();
        break;
    case MountAIState::Follow:
        UpdateFollow();
        break;
    case MountAIState::Chase:
        UpdateChase();
        break;
    case MountAIState::Attack:
        Attack();
        break;
    case MountAIState::Die:
        UpdateDie();
        break;
    case MountAIState::Home:
        UpdateHome();
        break;
    // Hurt has no step of its own: HurtAnimOverEvent ends it, so the hurt clip must fire that
    // event.
    default:
        break;
    }
}

// Under a Stay order the mount neither follows nor joins a fight. The fight is tested last, so
// Chase wins when both conditions hold in the same step.
void MountAI::UpdateIdle() {
    if (currentOrder == Order::Stay) return;
    PlayStand();
    if (const GameObject* anchor = Anchor();
        anchor && FlatCentimetres(anchor->GetTransform()->Position(), GetTransform()->Position()) >
                      FollowStartDistance())
        SetMountState(MountAIState::Follow);
    if (FightToJoin(kIdleEnemyReach)) SetMountState(MountAIState::Chase);
}

void MountAI::UpdateFollow() {
    const GameObject* anchor = Anchor();
    if (!anchor) return;
    const engine::Transform* at = anchor->GetTransform();
    const Vector3 destination = at->Position() + at->Right() * kBesideAnchor;
    // SetDestination is called again only without a path or after a real shift of the anchor,
    // which spares a new path search on each physics step.
    if (AgentReady() && (!navMeshAgent->HasPath() ||
                         Vector3::Distance(navMeshAgent->Destination(), destination) > kRetargetDistance))
        navMeshAgent->SetDestination(destination);
    if (canFly && navMeshAgent && navMeshAgent->baseOffset < kFlightHeight)
        navMeshAgent->baseOffset += kHeightStep;
    // A mount that still holds a target does not settle into Idle, even beside its anchor.
    if (FlatCentimetres(at->Position(), GetTransform()->Position()) <= FollowStopDistance() && !target)
        SetMountState(MountAIState::Idle);
    // A creature knocked down for taming is left alone by a follower.
    if (const EnemyAI* enemy = FightToJoin(kFollowEnemyReach); enemy && !enemy->isDying)
        SetMountState(MountAIState::Chase);
}

// Sinks a dead flyer by 0.05 a step, about 70 steps from the full 3.5, then disables the agent.
// Walkers lost theirs on entering Die, so they return at once.
void MountAI::UpdateDie() {
    if (!canFly || !navMeshAgent || !navMeshAgent->Enabled()) return;
    if (navMeshAgent->baseOffset > 0)
        navMeshAgent->baseOffset -= kHeightStep;
    else
        navMeshAgent->SetEnabled(false);
}

void MountAI::UpdateHome() {
    // A path still being computed does not count as HasPath yet; without the PathPending test the
    // mount would be taken as arrived right after setting out.
    if (navMeshAgent && navMeshAgent->IsActiveAndEnabled() &&
        (navMeshAgent->HasPath() || navMeshAgent->PathPending()))
        return;
    currentOrder = Order::Stay;
    SetMountState(MountAIState::Idle);
}

// The parent transform is the home point. The mount walks there while the big scene is active and
// a destination can be set, and is teleported otherwise; UpdateHome then finds no path and settles
// it under a Stay order.
void MountAI::BackHome() {
    SetAgentSpeed(static_cast<float>(runSpeed));
    isFollow = false;
    ResumeAgent();
    PlayMove();
    LeaveFollowers();
    const engine::Transform* point = GetTransform()->Parent();
    if (!point) return;
    const bool onIsland = GameWorld::instance && GameWorld::instance->bigScene &&
                          GameWorld::instance->bigScene->ActiveInHierarchy();
    if (onIsland && AgentReady() && navMeshAgent->SetDestination(point->Position())) return;
    Teleport(point->Position());
}

void MountAI::PlayHurtAnim() {
    if (canShowHurt) {
        if (anim) anim->Play("Hurt", -1, 0.0f);
        // Ridden, the clip's first event would come too late to keep the riding from replacing it.
        if (isRide) HurtAnimEvent();
    } else if (!isRide) {
        // A bite is under way, so the hurt clip is skipped and the interrupted state is entered
        // again.
        SetMountState(lastState);
    }
}

void MountAI::HurtAnimEvent() {
    if (isRide) {
        if (auto* ctrl = GetComponent<MountCtrl>()) {
            ctrl->isHurt = true;
            ctrl->SetStickSpeed(0);
        }
        return;
    }
    if (!canFly) StopAgent();
}

void MountAI::HurtAnimOverEvent() {
    if (isRide) {
        if (auto* ctrl = GetComponent<MountCtrl>()) {
            ctrl->isHurt = false;
            ctrl->SetStickSpeed(MountCtrl::kRideSpeed);
        }
        return;
    }
    // Death or a new order may have replaced Hurt while the clip played; that newer state must
    // stand.
    if (mountAIState != MountAIState::Hurt) return;
    if (!canFly) ResumeAgent();
    // A second hit during the clip makes lastState Hurt as well, and returning to it would replay
    // the clip, so Idle is used.
    SetMountState(lastState == MountAIState::Hurt ? MountAIState::Idle : lastState);
}

// The value is a change, not a new total: 20 of 100 with -50 ends at 0, and 90 with +50 ends at
// 100. A change of 0 still refreshes the display, the roster records and the save.
void MountAI::SetHp(int value) {
    // A dead mount is only healed.
    if (mountAIState == MountAIState::Die && value < 0) return;
    if (value < 0 && ADManager::instance && ADManager::instance->isDebug) value = 0;
    hp = std::max(std::min(hp + value, maxHp), 0);
    if (isRide)
        EventListener::Dispatch(PathData::Event_UpdateMountProgress, static_cast<float>(hp),
                                static_cast<float>(maxHp));
    else if (hpPanel)
        hpPanel->UpdateHeadPanel(this);
    StoreHp();
    if (hp == 0) {
        // Feeding 0 to a dead mount also gets here; the test keeps the death clip and sound from
        // starting again.
        if (mountAIState != MountAIState::Die) SetMountState(MountAIState::Die);
    } else {
        if (value < 0 && mountAIState != MountAIState::Die) {
            if (dissolve) dissolve->HurtFade();
            SetMountState(MountAIState::Hurt);
        }
        // Feeding adds up while the mount lies dead: at 20 of 100 it stays down, and 10 more
        // reaches 0.3 and revives it. Health above 0 implies maxHp above 0, so the division holds.
        if (mountAIState == MountAIState::Die &&
            static_cast<float>(hp) / static_cast<float>(maxHp) >= kInjuredShare)
            Revive();
    }
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveModuleData);
}

// The owned and the deployed list are looked up separately and both are updated; a record that is
// not found is skipped.
void MountAI::StoreHp() const {
    MountManager& roster = MountManager::Instance();
    if (auto owned = roster.GetMountSaveData(soloID)) owned->hp = hp;
    if (auto deployed = roster.GetCurrentMountSaveData(soloID)) deployed->hp = hp;
}

void MountAI::Revive() {
    // Enabled first, so that the teleport or walk below can go through the agent.
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    if (MountManager::Instance().FindInCurrentMounts(soloID)) {
        // Dying took it off the follow list, so a deployed mount is added again. Its order is
        // untouched, and under Follow it sets off from Idle by itself.
        JoinFollowers();
        UpdatePos();
        SetMountState(MountAIState::Idle);
        return;
    }
    // Not deployed: it goes back to its point and stays.
    currentOrder = Order::Stay;
    SetMountState(MountAIState::Home);
}

void MountAI::JoinFollowers() {
    if (!playerCtrl) return;
    auto& list = playerCtrl->followList;
    // Added once at most, since Follow is entered many times while the mount is already listed.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

void MountAI::LeaveFollowers() {
    if (playerCtrl) std::erase(playerCtrl->followList, engine::Handle<MountAI>(this));
}
