#pragma once

#include <string>

class GamePanel;

// The HUD's gift bags: the ad-timed material bag, the goods-pack buttons taken today, and opening a
// bag from its button.
class HudGiftBags {
public:
    explicit HudGiftBags(GamePanel& hud) : hud(hud) {}

    // Per frame: on the ad types that time it, counts down to the next material bag.
    void CountDownGiftBag();
    void UpdateGiftBagBts();
    // "weapon_bt", "food_bt" or "material_bt".
    static void OpenGiftBag(const std::string& buttonName);

private:
    GamePanel& hud;
};
