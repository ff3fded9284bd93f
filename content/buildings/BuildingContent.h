#pragma once

namespace engine {
class Transform;
}

namespace castaway {

// Registers every "Building/<name>" model and the free-building panel's button sprites. Call once at
// start-up (again after Engine::Reset in tests).
void InstallBuildingContent();

// The scene's building manager "BuildMananger" over the scene's parents, with its hidden pool of
// ready-made buildings and the panel's sprites.
void CreateBuildMananger(engine::Transform* buildings, engine::Transform* croplands,
                         engine::Transform* nativeBuildings);

} // namespace castaway
