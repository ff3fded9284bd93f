/*
 * Handles the fighting side of a mount: choosing to join the player's fight, chasing, biting and
 * returning to follow. UpdateChase closes in and switches to Attack once the prey is in reach and
 * in front; Attack starts the clip, AttackEvent deals the damage, and AttackOverEvent ends the
 * bite. The last two also serve a ridden mount, which bites without a target of its own. target
 * and enemyAI are set on entering Chase and cleared together by DropTarget.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/core/PathData.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/EnemyAI.h"
#include "game/creatures/ModelBounds.h"
#include "game/mounts/MountAI.h"
#include "game/mounts/MountCtrl.h"
#include "game/player/PlayerCtrl.h"

#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

std::vector<engine::Collider*> EnemiesAround(const engine::Transform* point, float radius) {
    // Trigger colliders are included, so creatures whose collider is a trigger can be bitten too.
    return engine::Physics::OverlapSphere(point->Position(), radius, engine::LayerMask::GetMask({"Enemy"}),
                                          engine::QueryTriggerInteraction::Collide);
}

} // namespace

EnemyAI* MountAI::FightToJoin(float reach) const {
    if (!playerCtrl || playerCtrl->optionalEnemys.empty()) return nullptr;
    const GameObject* enemy = playerCtrl->optionalEnemys.front().Get();
    if (!enemy || !enemy->ActiveInHierarchy()) return nullptr;
    auto* brain = enemy->GetComponent<EnemyAI>();
    if (!brain || brain->aiState == AIState::Die) return nullptr;
    const Vector3 at = playerCtrl->GetTransform()->Position();
    // Both distances are measured from the player, even while the player rides another mount.
    // Exactly 10 m already counts as too far.
    if (Vector3::Distance(GetTransform()->Position(), at) >= kJoinFight) return nullptr;
    if (Vector3::Distance(enemy->GetTransform()->Position(), at) >= reach) return nullptr;
    return brain;
}

void MountAI::DropTarget() {
    target.Reset();
    enemyAI.Reset();
}

EnemyAI* MountAI::LiveTarget() {
    // A creature taken back into the pool is gone too.
    if (target && target->ActiveInHierarchy() && enemyAI && enemyAI->aiState != AIState::Die)
        return enemyAI.Get();
    DropTarget();
    return nullptr;
}

void MountAI::UpdateChase() {
    EnemyAI* enemy = LiveTarget();
    if (!enemy) {
        SetMountState(MountAIState::Follow);
        return;
    }
    const engine::Transform* prey = target->GetTransform();
    // A flyer comes down by 0.05 a step until its offset no longer exceeds the z size of the
    // prey's second child.
    if (canFly && navMeshAgent && prey->ChildCount() > 1 &&
        navMeshAgent->baseOffset > ModelBounds::Size(prey->GetChild(1)).z)
        navMeshAgent->baseOffset -= 0.05f;
    if (AgentReady()) navMeshAgent->SetDestination(prey->Position());
    // Being in reach is not enough: until the prey is also in front, the mount goes on moving.
    if (FlatCentimetres(prey->Position(), GetTransform()->Position()) <= atkDis &&
        CheckTargetIsForword(prey->Position(), true)) {
        SetMountState(MountAIState::Attack);
        return;
    }
    PlayMove();
    // The leash of 15 m is longer than the 10 m for joining a fight, so a mount that has just
    // given up does not take the same chase up again at once.
    if (playerCtrl && GetDistanceWithTarget(DisUnit::M, playerCtrl->GetGameObject(), false) >= kLeash) {
        // Must come before Follow, which does not settle into Idle while a target is held.
        DropTarget();
        SetMountState(MountAIState::Follow);
    }
}

void MountAI::Attack() {
    if (!LiveTarget()) {
        ResumeAgent();
        SetMountState(MountAIState::Follow);
        return;
    }
    // Called each step in this state; isAttack holds back the next bite until the cool-down is
    // over.
    if (isAttack) return;
    StartRoutine(AttackTime());
    // Hits taken from here on do not play the hurt clip, which would cut the bite short.
    // AttackOverEvent lifts this.
    canShowHurt = false;
    if (!canFly) StopAgent();
    PlayAnim(CheckClipName("Atk_2") ? "Atk_" + std::to_string(engine::Random::Range(1, 3)) : "Atk_1");
    PlayCreatureSound(sound_atk, 1);
}

void MountAI::AttackEvent() {
    if (!effectPosObj || (!isRide && !target)) return;
    const std::vector<engine::Collider*> hits =
        EnemiesAround(effectPosObj.Get(), isRide ? kRiddenBite : kBite);
    // One bite hurts one creature, the first collider found, which need not be the one being
    // chased.
    if (hits.empty() || !hits.front()) return;
    engine::Transform* root = AssetsManager::GetParentNode(hits.front()->GetTransform());
    // With no fight going on, the bitten creature becomes the player's candidate enemy, which lets
    // following mounts join through FightToJoin.
    if (isRide && playerCtrl && playerCtrl->optionalEnemys.empty())
        playerCtrl->optionalEnemys.emplace_back(root->GetGameObject());
    // Negative because the receiver adds the value to its health.
    root->GetGameObject()->SendMessage(PlayerCtrl::kCreatureSetHp, -atkValue);
    if (AssetsManager::instance)
        AssetsManager::instance->GetEffect(PathData::Blood, effectPosObj.Get(), Vector3::zero());
}

void MountAI::AttackOverEvent() {
    // Reset ahead of the returns below, so hurt clips work again even if the bite was interrupted
    // by another state.
    canShowHurt = true;
    if (isRide) {
        // The clip holds its last frame until the riding plays the next one.
        if (auto* ctrl = GetComponent<MountCtrl>()) {
            ctrl->isAttack = false;
            ctrl->SetStickSpeed(MountCtrl::kRideSpeed);
        }
        return;
    }
    if (mountAIState != MountAIState::Attack) return;
    PlayStand();
    ResumeAgent();
    DropTarget();
    // Entering Chase picks the player's first candidate enemy afresh. If there is none, the next
    // UpdateChase finds no live target and goes to Follow.
    SetMountState(lastState == MountAIState::Follow ? MountAIState::Follow : MountAIState::Chase);
}
