#pragma once

namespace engine {
class GameObject;
}

// "UIPanel/MenuPanel": the start menu over the island's sunset.
engine::GameObject* BuildMenuPanel();
// Registers the menu's sprites and its panel.
void InstallMenuPanelContent();
