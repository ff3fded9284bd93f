#pragma once

#include "engine/core/Handle.h"
#include "game/ui/UI_Ctrl.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Joystick;
class Text;
class Transform;
} // namespace engine

// The in-game heads-up display: the movement joystick, the attack and pick buttons, the three vital
// bars, the gold count and the aim point. It reads the save record and follows the bus events; every
// button calls OnButtonClick with its own object name.
class GamePanel : public UI_Ctrl {
public:
    engine::Handle<engine::Joystick> joystick;
    // Vital bars, each with the children "value" (the fill), "progress" (the text) and
    // "property_hint_img" (the warning mark).
    engine::Handle<engine::Transform> hpProgress;
    engine::Handle<engine::Transform> foodProgress;
    engine::Handle<engine::Transform> moistrueProgress;
    engine::Handle<engine::GameObject> pickUpButton;
    engine::Handle<engine::GameObject> atk_bt;
    engine::Handle<engine::Text> goldText;
    engine::Handle<engine::Image> aimPoint;
    // Full width of a vital bar's fill, taken from the health bar at creation.
    float width = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnButtonClick(const std::string& buttonName);
    void UpdatePlayerProperty();
    void UpdateGoldText();

private:
    void ShowPickButton(bool show);
    void UpdateBar(engine::Transform* bar, int value, int maximum) const;

    bool subscribed = false;
};
