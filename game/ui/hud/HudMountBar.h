#pragma once

#include <string>

class GamePanel;

// The current mount's health bar and icon on the HUD.
class HudMountBar {
public:
    explicit HudMountBar(GamePanel& hud) : hud(hud) {}

    void UpdateMountProgress(float currentHp, float maxHp);
    void UpdateMountIcon(const std::string& path);
    void ShowMountPanel(bool show);

private:
    GamePanel& hud;
};
