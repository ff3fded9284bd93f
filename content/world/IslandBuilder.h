#pragma once

#include "content/world/IslandLayout.h"
#include "engine/render/TerrainMesh.h"

#include <optional>

namespace engine {
class Transform;
} // namespace engine

namespace castaway {

class IslandTerrain;

// The island's layout from the text resource "world/island"; nullopt (and an error log) when it is
// missing or unreadable.
std::optional<IslandLayout> LoadIslandLayout();

// The ground's colours: sand up to just under the beach's height, grass above, rock on steep slopes.
engine::TerrainPalette GroundPalette(const IslandTerrain& terrain);

// Fills "BigScene": "Terrain" (layer "Terrain", height-field collider, a navigation source, the ground
// in tiles), the sea and the lake as "Water" (layer "Water", trigger boxes at the surface), the invisible
// "Boundary" walls at the island's border and "Prop3D" with every world resource under "Tree",
// "Mineral", "Plant" and "Pickup". False (nothing built) when the layout cannot be loaded.
bool BuildIsland(engine::Transform* bigScene);
void BuildIsland(engine::Transform* bigScene, const IslandLayout& layout);

// One child per spawn area under "EnemyBornPointList", grouped by habitat ("Grassland/Z_DODO"), each
// carrying its SpawnAreaData.
bool BuildSpawnAreas(engine::Transform* enemyBornPointList);
void BuildSpawnAreas(engine::Transform* enemyBornPointList, const IslandLayout& layout);

} // namespace castaway
