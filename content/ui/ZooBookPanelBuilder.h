#pragma once

namespace engine {
class GameObject;
}

// "UIPanel/ZooItemBookPanel" (the creature book shown in the system frame) with its cell
// "UI/zoo_book_item", and "UIPanel/ZooMsgPanel" (the pop-up for a kind met for the first time).
namespace ZooBookPanelBuilder {

void Install();
engine::GameObject* BuildBookPanel();
engine::GameObject* BuildBookCell();
engine::GameObject* BuildMsgPanel();

} // namespace ZooBookPanelBuilder
