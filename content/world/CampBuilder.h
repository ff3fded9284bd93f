#pragma once

#include "content/world/IslandLayout.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace castaway {

// The fixed camp buildings, at the places the island layout gives them.
class CampBuilder {
public:
    // The mount pen at its level (1 to 3): an object named "B_Rail_Lv<level>" tagged "B_Rail", fenced,
    // holding "B_Rail_Upgrade" (layer "Building", tag "B_Rail_Upgrade", a trigger over the pen) that the
    // player touches to upgrade it. Levels 2 and 3 are the models "Building/B_Rail_Lv2" and "_Lv3".
    static engine::GameObject* BuildPen(int level, const CampLayout& camp,
                                        engine::Transform* parent = nullptr);
    // The six cropland plots under `croplands`, all untilled: named "B_Cropland_Notdp", tag "Cropland",
    // layer "Building", a soil slab drawn on the plot itself and the untilled look as its first child.
    // A plot lies in its local x/y plane with local z up, so crops sit at (x, y, lift).
    static void BuildCroplands(engine::Transform* croplands, const CampLayout& camp);
};

} // namespace castaway
