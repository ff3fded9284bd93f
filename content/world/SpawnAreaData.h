#pragma once

#include "content/world/IslandLayout.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace castaway {

// What a spawn area under "EnemyBornPointList" keeps: the creature kinds with their numbers and the
// radius they roam in. The spawning code reads it to set up the area's spawner.
class SpawnAreaData : public engine::Component {
public:
    std::string habitat;
    float radius = 0;
    std::vector<SpawnCreature> creatures;
};

} // namespace castaway
