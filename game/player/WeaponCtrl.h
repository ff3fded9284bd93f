#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/core/records/ItemGridData.h"
#include "game/core/records/PropID.h"

#include <string_view>

namespace engine {
class GameObject;
}

class PlayerCtrl;

// Beside PlayerCtrl: puts weapons and armour on the body and keeps weapon durability.
class WeaponCtrl : public engine::Behaviour {
public:
    static constexpr int kWearPerUse = -5;

    static constexpr float kRocketSpeed = 30;

    engine::Handle<PlayerCtrl> playerCtrl;
    // The flame on the player, restarted at each flamethrower attack.
    engine::Handle<engine::GameObject> flamethrowerEffect;

    void Awake() override;

    // Takes the slot's weapon in hand; with isSave the equipment column's slot 0 becomes the saved weapon.
    void SwitchWeapon(const KnapsackModule::ItemGridData& itemGridData, bool isSave);
    // Shows the weapon model of that name and hides the others.
    void ShowWeaponModel(std::string_view name);
    // Changes a weapon slot's durability; at 0 the weapon breaks and slot 0's weapon (or bare hands) is
    // taken in hand. Bare hands never wear.
    void SetCurrentWeaponHp(KnapsackModule::ItemGridData& itemGridData, int hpValue);
    // Refills the player's melee targets: living creatures within dis / 100 metres, and downed (not
    // dead) ones, nearest first with ties in scene order.
    void GetOptionalEnamy(float dis);
    // Total defence of the armour in the equipment column.
    int GetEquipmentDefensValue() const;
    void SwitchEquipment(KnapsackModule::PropID propID);
    void UpdateEquipments();
    void DischargeEquipment(KnapsackModule::PropID propID);
    // Launches the beam (stun and ice guns) or the rocket (rocket launchers) of the weapon in hand from
    // the effect pool; false for any other weapon.
    bool SpecialWeaponCheck();
};
