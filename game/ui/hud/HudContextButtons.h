#pragma once

#include <string>

class GamePanel;

// The buttons that show only where they apply (pick-up, ride, follow, rest, fly) and what their
// presses do, with the view switch.
class HudContextButtons {
public:
    explicit HudContextButtons(GamePanel& hud) : hud(hud) {}

    // The pick-up button, never while riding.
    void ShowPickButton(bool show);
    // The ride button; its last child marks riding.
    void SetRideButton(bool show, bool riding);
    void Ride();
    void FollowMount();
    void RestMount();
    void SwitchView();
    // Press and release of "flyRise_bt" and "flyFall_bt".
    void FlyDown(const std::string& name);
    void FlyUp(const std::string& name);

private:
    GamePanel& hud;
};
