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
// "Mount/<name>" builds a mount of a kind that can be owned: children 0 the blue head bar, 1 "Model" (the
// figure with a saddle), 2 "AttackPoint", 3 "RidePoint" (with the foot targets "LeftFoot" and
// "RightFoot"), 4 "BloodPoint"; a trigger box on the root, tag and layer "Mount".
// Registers "Enemy/<name>" and "Mount/<name>" for every creature kind.
void InstallCreatureContent();
// Gives every spawn area under the list (objects carrying SpawnAreaData) its spawner.
void InstallSpawners(engine::Transform* enemyBornPointList);

} // namespace castaway
