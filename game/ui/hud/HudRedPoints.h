#pragma once

class GamePanel;

// The badges on the HUD's mail, mystery-box, sign-in and task buttons.
class HudRedPoints {
public:
    explicit HudRedPoints(GamePanel& hud) : hud(hud) {}

    void UpdateRedPointState();

private:
    GamePanel& hud;
};
