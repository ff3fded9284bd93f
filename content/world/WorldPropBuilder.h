#pragma once

#include "content/world/IslandLayout.h"

#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace castaway {

// Builds one world resource from its placement: the object is named after its PropID enumerator and
// tagged "Prop", carries a trigger box (where the player can gather it) and the children gathering
// works on: trees a falling "body_top" (kinematic rigid body, solid trunk, constant force switched
// off) and an "effectPoint"; ores and pickaxe rocks an "effectPoint"; plants, nests and honeycombs a
// "hideNode"; rocks, ores, buckets and packages draw on the object itself so that they can fade.
class WorldPropBuilder {
public:
    // Nullptr (and an error log) for a kind that is not a world object.
    static engine::GameObject* Build(const PropPlacement& placement, engine::Transform* parent);
    static bool IsKnownKind(std::string_view kind);
    // Where each kind is filed under "Prop3D": "Tree", "Mineral", "Plant" or "Pickup".
    static std::string_view GroupOf(std::string_view kind);
};

} // namespace castaway
