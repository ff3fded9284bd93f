#pragma once

#include "engine/core/Handle.h"
#include "game/creatures/BaseAI.h"
#include "game/creatures/Order.h"
#include "game/mounts/MountAIState.h"

#include <string>

namespace KnapsackModule {
struct MountSaveData;
}

class Dissolve;
class EnemyAI;
class HeadHPPanel;
class PlayerCtrl;

// The brain of an owned mount: it waits at its mount point, follows the player (or the mount the
// player rides), takes damage, dies and is revived by feeding, and walks home when rested. Stepped
// every physics step unless ridden; its hurt clip calls HurtAnimEvent and HurtAnimOverEvent.
class MountAI : public BaseAI {
public:
    // A mount at or below this share of its full health is injured.
    static constexpr float kInjuredShare = 0.3f;
    static constexpr float kFollowSpeed = 4;
    // Deploying puts it this far behind the player.
    static constexpr float kBehindPlayer = 10;
    // Horizontal centimetres beyond its reach and body at which it starts following, and within which
    // it stops; the stop distance stays this margin inside the start distance.
    static constexpr float kFollowStart = 100;
    static constexpr float kWalkerStop = 75;
    static constexpr float kFollowMargin = 25;
    static constexpr float kFlierStop = 225;
    // Flyers rise to this height above the mesh while following.
    static constexpr float kFlightHeight = 3.5f;
    // Metres from the player within which the mount takes up the player's fight, and within which the
    // candidate enemy must be (from idle, from following); beyond the leash a chase is given up.
    static constexpr float kJoinFight = 10;
    static constexpr float kIdleEnemyReach = 10;
    static constexpr float kFollowEnemyReach = 15;
    static constexpr float kLeash = 15;
    // Radius of its bite round the attack point: ridden, and on its own.
    static constexpr float kRiddenBite = 1.5f;
    static constexpr float kBite = 2;

    int currentLevel = 1;
    engine::Handle<engine::GameObject> target;
    engine::Handle<EnemyAI> enemyAI;
    engine::Handle<PlayerCtrl> playerCtrl;
    MountAIState mountAIState = MountAIState::Idle;
    bool canShowHurt = true;
    MountAIState lastState = MountAIState::Idle;
    // Set by the riding controller while the player rides it.
    bool isRide = false;
    int maxHp = 0;
    Order currentOrder = Order::Stay;
    bool isFollow = false;
    std::string icon;
    std::string soloID;
    engine::Handle<HeadHPPanel> hpPanel;
    engine::Handle<Dissolve> dissolve;
    float scale = 1.5f;

    void Awake() override;
    void FixedUpdate() override;

    // Fills the brain from the creature table.
    void InitData();
    // Health, level and key from the roster record.
    void SetData(const KnapsackModule::MountSaveData& data);
    // Teleports it 10 m behind the player.
    void UpdatePos();
    // Moves the agent there (the body, when off the mesh).
    void Teleport(engine::Vector3 position);
    void SetMountState(MountAIState state);
    void UpdateStateInfo();
    // Starts a bite when the cool-down allows; a dead or vanished target sends it back to follow.
    void Attack();
    void AttackEvent();
    void AttackOverEvent();
    void PlayHurtAnim();
    void HurtAnimEvent();
    void HurtAnimOverEvent();
    // The only way its health changes; writes it to the roster records and saves.
    void SetHp(int value);
    void SetMountOrder(Order order);
    void BackHome();

    bool IsInjured() const;
    // Horizontal centimetres from the anchor beyond which it starts to follow, and within which it stops.
    float FollowStartDistance() const;
    float FollowStopDistance() const;
    // The body term: its model's height x scale x 25.
    float BodyTerm() const;
    // What it keeps near: the player, or the mount the player rides.
    engine::GameObject* Anchor() const;

private:
    // Horizontal distance in centimetres.
    static float FlatCentimetres(engine::Vector3 a, engine::Vector3 b);
    void PlayStand();
    void PlayMove();
    void UpdateIdle();
    void UpdateFollow();
    void UpdateChase();
    // The first of the player's candidate enemies, when it is within `reach` metres of the player and
    // the mount within kJoinFight of the player.
    EnemyAI* FightToJoin(float reach) const;
    // The live wild creature being chased, or none (and the chase forgotten).
    EnemyAI* LiveTarget();
    void DropTarget();
    void UpdateHome();
    void UpdateDie();
    void JoinFollowers();
    void LeaveFollowers();
    void Revive();
    void StoreHp() const;
};
