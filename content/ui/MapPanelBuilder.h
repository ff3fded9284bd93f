#pragma once

namespace engine {
class GameObject;
}

// "UIPanel/MapPanel": the full map, the island's picture with the player's marker and a key of the
// grounds, in a window centred on the 1920 x 1080 reference screen.
engine::GameObject* BuildMapPanel();
