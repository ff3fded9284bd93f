#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class KnapsackList;

// Builders of the item slot and the inventory, crafting, split and developer screens, laid out for a
// 1920 x 1080 landscape screen.
namespace InventoryPrefabs {

// Frame sprites of a slot.
inline constexpr const char* kUnlockSprite = "UI/item_unlock";
inline constexpr const char* kLockSprite = "UI/item_lock";
inline constexpr const char* kCheckedSprite = "UI/item_checked";

void RegisterSprites();
// A list object with its slot holder `group`. With a scroll view the group is a grid of five columns
// that grows downward and scrolls inside the list's rectangle.
KnapsackList* MakeList(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                       engine::Vector2 size, bool scrolls);
// "UI/item": a 150 x 150 frame with the children "img", "count", "hp"/"value" and "tag".
engine::GameObject* BuildItemSlot(engine::Transform* parent = nullptr);
engine::GameObject* BuildKnapsackPanel();
engine::GameObject* BuildMakePanel();
engine::GameObject* BuildSeparatePanel();
engine::GameObject* BuildDebugPanel();

} // namespace InventoryPrefabs
