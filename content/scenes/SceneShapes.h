#pragma once

#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace SceneShapes {

// A solid box: its centre at the local position, `size` across.
engine::GameObject* MakeBlock(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                              engine::Vector3 size);
// A trigger box, as the portals have.
engine::GameObject* MakeTrigger(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                                engine::Vector3 size);
// An empty marker at a local position, turned by `yaw` degrees.
engine::GameObject* MakeMarker(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                               float yaw = 0);

} // namespace SceneShapes
