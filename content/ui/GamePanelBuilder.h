#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// "UIPanel/GamePanel": the HUD with the vital bars, the gold count, the aim point and the attack and
// pick buttons.
engine::GameObject* BuildGamePanel();

// The movement stick "Joystick" in the lower left of the canvas.
engine::GameObject* BuildJoystick(engine::Transform* canvas);
