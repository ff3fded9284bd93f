#pragma once

namespace engine {

// Hooks navigation into the engine loop once: after the Updates, moved obstacles re-cut the mesh,
// changed tiles are rebuilt and the agents move. Engine::Reset drops the mesh.
class NavMeshSystem {
public:
    static void Install();
};

} // namespace engine
