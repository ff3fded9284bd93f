#pragma once

namespace engine {
class GameObject;
} // namespace engine

// The navigation mesh of the area the player is in (the island or a boss area), built from the
// navigation sources below the area's root. One area has a mesh at a time.
class AreaNavMesh {
public:
    // False, with an error in the log, when the area has nothing walkable. The time it took goes to
    // the log.
    static bool Build(const engine::GameObject& area);
};
