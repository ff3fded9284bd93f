#pragma once

#include <string>

namespace engine {
class Transform;
}

class GamePanel;

// The HUD's three vital bars with their warnings, the icons over the player's head, the gold count,
// the damage flash and the refill of a vital for a watched video.
class HudVitals {
public:
    explicit HudVitals(GamePanel& hud) : hud(hud) {}

    // Takes the full width of a bar's fill from the health bar.
    void MeasureBars();
    void UpdatePlayerProperty();
    void UpdateGoldText();
    void UpdatePropertyImgsPos(bool isRide);
    void ShowHintImageAnim();
    // Refills "food", "water" or "HP" for a watched video.
    void WatchVideoToAddProperty(const std::string& type);

private:
    // Fill, text and warning of one bar; `last` is the value shown before and becomes `value`.
    void UpdateBar(engine::Transform* bar, int value, int maximum, int& last, int headIcon);

    GamePanel& hud;
};
