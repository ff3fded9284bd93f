/*
 * Turns the player toward what it is acting on: the item being picked up, or the first listed
 * enemy during an attack with a weapon of limited reach. Each update makes one step of the turn,
 * so the facing changes gradually.
 */
#include "game/player/EaseCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/items/Prop3D.h"
#include "game/player/PlayerCtrl.h"

namespace {
constexpr int kStrikeReach = 300;
}

void EaseCtrl::Awake() {
    playerCtrl = GetComponent<PlayerCtrl>();
}

void EaseCtrl::Update() {
    if (!playerCtrl) return;
    if (playerCtrl->currentState == PlayerState::Pickup && playerCtrl->currentProp3D)
        RotateToTarget(*playerCtrl->currentProp3D->GetTransform(), kGatherTurn);
    // The emptiness test must come before front(), which is undefined on an empty list. A reach of
    // 300 still turns the player; 301 does not.
    if (playerCtrl->currentState == PlayerState::Atk && !playerCtrl->optionalEnemys.empty() &&
        playerCtrl->optionalEnemys.front() && playerCtrl->currentWeaponProp->atkDis <= kStrikeReach)
        RotateToTarget(*playerCtrl->optionalEnemys.front()->GetTransform(), kStrikeTurn);
}

void EaseCtrl::RotateToTarget(const engine::Transform& node, float speed) {
    engine::Transform* own = GetTransform();
    const engine::Vector3 from = own->Position();
    const engine::Vector3 to = node.Position();
    // Height is dropped so the player turns level and does not tilt toward a target above or
    // below.
    const engine::Vector3 direction(to.x - from.x, 0, to.z - from.z);
    const engine::Vector3 turned =
        engine::Vector3::RotateTowards(own->Forward(), direction, speed * engine::Mathf::Rad2Deg, 1);
    own->LookAt(from + turned);
}
