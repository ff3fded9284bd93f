#pragma once

namespace engine {
class GameObject;
}

class GamePanel;

// The weapon in hand, the second weapon and the quick consumable: their faces on the HUD and the
// two presses that swap the weapons and use the consumable.
class HudMainButtons {
public:
    explicit HudMainButtons(GamePanel& hud) : hud(hud) {}

    void UpdateGameCtrlMainButton();
    void SwitchViceWeapon();
    void UseConsumable();

private:
    void UpdateMainWeapon();
    void UpdateSlotButton(engine::GameObject* button, int slotIndex, bool showCount);

    GamePanel& hud;
};
