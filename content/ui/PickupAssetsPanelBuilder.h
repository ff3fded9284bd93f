#pragma once

namespace engine {
class GameObject;
}

// "UIPanel/PickupAssetsPanel": the loot window, the source list on the left and the pocket on the right.
engine::GameObject* BuildPickupAssetsPanel();
