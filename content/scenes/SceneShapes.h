#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace SceneShapes {

// A solid coloured box: its centre at the local position, `size` across.
engine::GameObject* MakeBlock(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                              engine::Vector3 size, engine::Color color);
// A trigger box, as the portals have, drawn as a coloured column.
engine::GameObject* MakeTrigger(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                                engine::Vector3 size, engine::Color color);
// A portal standing on the local position: a coloured trigger column with its "Tornado_FX" marker.
// Narrow enough that a traveller placed beside it, 1.7 m off on both sides, stands clear of it.
engine::GameObject* MakePortal(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                               engine::Color color);
// An empty marker at a local position, turned by `yaw` degrees.
engine::GameObject* MakeMarker(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                               float yaw = 0);
// A coloured shape without a collider (decoration, the player's body).
engine::GameObject* MakeShape(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                              engine::Vector3 scale, engine::Color color, bool cylinder = false);

} // namespace SceneShapes
