#pragma once

#include "game/core/records/PropID.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace castaway {

// A creature of the kind, as "Enemy/<kind name>" builds it. Children: 0 the head bar, 1 "Model" (the
// figure), 2 "HitPoint" (where its attacks' effects appear), 3 "AICollider" (solid), 4 "BloodPoint",
// 5 "AITrigger" (the body lying fallen).
engine::GameObject* BuildCreature(KnapsackModule::PropID kind);
// Registers "Enemy/<name>" for every creature kind.
void InstallCreatureContent();
// Gives every spawn area under the list (objects carrying SpawnAreaData) its spawner.
void InstallSpawners(engine::Transform* enemyBornPointList);

} // namespace castaway
