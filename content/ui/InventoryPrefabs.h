#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// Builders of the item slot and the inventory, crafting, split and developer screens, laid out for a
// 1920 x 1080 landscape screen.
namespace InventoryPrefabs {

// Frame sprites of a slot.
inline constexpr const char* kUnlockSprite = "UI/item_unlock";
inline constexpr const char* kLockSprite = "UI/item_lock";
inline constexpr const char* kCheckedSprite = "UI/item_checked";

void RegisterSprites();
// "UI/item": a 150 x 150 frame with the children "img", "count", "hp"/"value" and "tag".
engine::GameObject* BuildItemSlot(engine::Transform* parent = nullptr);
engine::GameObject* BuildKnapsackPanel();
engine::GameObject* BuildMakePanel();
engine::GameObject* BuildSeparatePanel();
engine::GameObject* BuildDebugPanel();

} // namespace InventoryPrefabs
