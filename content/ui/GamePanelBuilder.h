#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// Registers the HUD "UIPanel/GamePanel", its mission line "UI/GamePanelMissionLine", the screen
// marker "UI/UITrace" and the HUD's sprites.
void InstallGamePanelContent();

// "UIPanel/GamePanel": the landscape HUD laid out on the 1920 x 1080 reference screen, every control
// anchored to its screen corner so that wider screens spread out.
engine::GameObject* BuildGamePanel();

// The movement stick "Joystick" in the lower left of the canvas (the HUD takes it in when it opens).
engine::GameObject* BuildJoystick(engine::Transform* canvas);

// The small map "map_bt" with the island's picture, for the HUD's upper right corner.
engine::GameObject* BuildSmallMap(engine::Transform* hud);

// Registers the map flag "UI/flg", the small map's rim pointer "UI/navMarkIcon" and the full map
// "UIPanel/MapPanel".
void InstallMapContent();
