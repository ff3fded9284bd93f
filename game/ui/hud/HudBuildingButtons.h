#pragma once

class GamePanel;

// The building-mode controls of the HUD: which buttons show in building and delete mode, and the
// interact button that opens the screen of the building the player stands at.
class HudBuildingButtons {
public:
    explicit HudBuildingButtons(GamePanel& hud) : hud(hud) {}

    void SwtichBuildModel(bool isBuildingModel);
    // Building mode on or off, with the buttons that trade places with it.
    void SwitchBuildingModel(bool on);
    void SwitchDeleteModel(bool on);
    void UpdateBuldingBtns(bool isBuilding);
    void Interact();

private:
    GamePanel& hud;
};
