#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class KnapsackList;
class MaterialPanel;
class PropMsgPanel;

// Builders of the item slot and the inventory, crafting, split and developer screens, laid out for a
// 1920 x 1080 landscape screen.
namespace InventoryPrefabs {

// Frame sprites of a slot.
inline constexpr const char* kUnlockSprite = "UI/item_unlock";
inline constexpr const char* kLockSprite = "UI/item_lock";
inline constexpr const char* kCheckedSprite = "UI/item_checked";

// The side of a slot as built, and as laid out in the inventory's pocket grid.
inline constexpr float kSlotSize = 150;
inline constexpr float kPocketSlotSize = 128;

void RegisterSprites();
// A list object with its slot holder `group`. With a scroll view the group is a grid of five columns
// of cellSize slots that grows downward and scrolls inside the list's rectangle.
KnapsackList* MakeList(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                       engine::Vector2 size, bool scrolls, float cellSize = kSlotSize);
// The details panel: icon, name, count, description, where to get it and three property lines.
PropMsgPanel* MakePropMsgPanel(engine::Transform* parent, engine::Vector2 position, engine::Vector2 size);
// The four material cells of a MaterialPanel ("materialGraup" with "cell0".."cell3", each an icon over its
// "progress" count), `step` apart, in a row `width` wide centred at `position`.
void MakeMaterialCells(MaterialPanel* materials, engine::Vector2 position, float width,
                       engine::Vector2 cellSize, float step, float iconSize, int fontSize,
                       engine::Color cellColor);
// "UI/item": a 150 x 150 frame with the children "img", "count", "hp"/"value" and "tag".
engine::GameObject* BuildItemSlot(engine::Transform* parent = nullptr);
engine::GameObject* BuildKnapsackPanel();
engine::GameObject* BuildMakePanel();
engine::GameObject* BuildSeparatePanel();
engine::GameObject* BuildDebugPanel();

} // namespace InventoryPrefabs
