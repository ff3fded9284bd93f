#pragma once

namespace engine {
class GameObject;
}

class GamePanel;

// The HUD's list of current missions with their progress, its fold button, and the reward panel it
// opens when the mission bookkeeping says a mission's reward is due.
class HudMissionLines {
public:
    explicit HudMissionLines(GamePanel& hud) : hud(hud) {}

    void UpdateMissionLines();
    void FoldMissionList();
    // Chain mission m reached its target: report it once and offer its rewards.
    void OfferReward(int m);
    // The rewards of chain mission m were taken from the reward panel.
    void OnMissionRewardTaken(int m);

private:
    // Line i, cloning the template when there are not enough lines; none when it cannot be made.
    engine::GameObject* Line(int i);
    // Stacks the shown lines under the header and sizes the list to them, while unfolded.
    void FitMissionList();

    GamePanel& hud;
};
