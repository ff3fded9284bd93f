#pragma once

namespace engine {
class GameObject;
}

// "UIPanel/MountPanel": the roster screen, hosted by the system frame: the grid of nine cells, the
// selected mount's details and materials, and its liked foods.
engine::GameObject* BuildMountPanel();
