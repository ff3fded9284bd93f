#pragma once

#include <string>

class GamePanel;

// The HUD's entries into the menu screens that open inside the system panel.
class HudMenuButtons {
public:
    explicit HudMenuButtons(GamePanel& hud) : hud(hud) {}

    // The inventory; it also ends the half building view and counts the opening for the ad service.
    void OpenKnapsack();
    static void OpenSystemPanel(const std::string& panelName, bool hideNativeAd);

private:
    GamePanel& hud;
};
