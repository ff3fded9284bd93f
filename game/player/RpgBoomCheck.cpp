/*
 * Applies blast damage from particle collisions, using the list of creature roots already hit to
 * skip repeats until OnDisable empties it.
 */
#include "game/player/RpgBoomCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/creatures/AssetsManager.h"
#include "game/items/WeaponProp.h"
#include "game/player/PlayerCtrl.h"

#include <algorithm>

void RpgBoomCheck::OnParticleCollision(engine::GameObject* other) {
    if (!other) return;
    // Particles may strike different parts of one creature; comparing roots makes them count as
    // the same target.
    engine::GameObject* creature = AssetsManager::GetParentNode(other->GetTransform())->GetGameObject();
    if (std::find(enemyAIList.begin(), enemyAIList.end(), creature) != enemyAIList.end()) {
        engine::Log::Info("=======已受伤=======");
        return;
    }
    // Negative because SetHp takes a change, not a new value. A creature is listed only if the
    // message was answered.
    const int damage = -KnapsackModule::WeaponProp(KnapsackModule::PropID::W_Small_RPG).atkValue;
    // Only creatures answer; anything else the blast touches is ignored.
    if (creature->SendMessage(PlayerCtrl::kCreatureSetHp, damage)) enemyAIList.emplace_back(creature);
}

void RpgBoomCheck::OnDisable() {
    engine::Log::Info("已清除列表");
    enemyAIList.clear();
}
