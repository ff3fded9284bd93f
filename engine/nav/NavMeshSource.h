#pragma once

#include "engine/core/Component.h"

namespace engine {

// Marks an object whose solid colliders (its own and its children's) the navigation mesh is built on.
class NavMeshSource : public Component {};

} // namespace engine
