/*
 * Measures the flight limit from the player's present position rather than from the firing point,
 * so a moving player shifts it.
 */
#include "game/player/ProjectileRange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/items/WeaponProp.h"

namespace {
constexpr int kMillimetresPerMetre = 1000;
}

int ProjectileRange::Metres() {
    // Integer division drops the fraction: a reach of 1999 would give 1 metre.
    return KnapsackModule::WeaponProp(KnapsackModule::PropID::W_Big_RPG).atkDis / kMillimetresPerMetre;
}

bool ProjectileRange::IsBeyond(const engine::Transform& transform) {
    const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    if (!player) return false;
    return engine::Vector3::Distance(transform.Position(), player->GetTransform()->Position()) >
           static_cast<float>(Metres());
}
