#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/items/ItemGridData.h"
#include "game/items/PropID.h"

#include <string_view>

class PlayerCtrl;

// Beside PlayerCtrl: puts weapons and armour on the body and keeps weapon durability.
class WeaponCtrl : public engine::Behaviour {
public:
    static constexpr int kWearPerUse = -5;

    engine::Handle<PlayerCtrl> playerCtrl;

    void Awake() override;

    // Takes the slot's weapon in hand; with isSave the equipment column's slot 0 becomes the saved weapon.
    void SwitchWeapon(const KnapsackModule::ItemGridData& itemGridData, bool isSave);
    // Shows the weapon model of that name and hides the others.
    void ShowWeaponModel(std::string_view name);
    // Changes a weapon slot's durability; at 0 the weapon breaks and slot 0's weapon (or bare hands) is
    // taken in hand. Bare hands never wear.
    void SetCurrentWeaponHp(KnapsackModule::ItemGridData& itemGridData, int hpValue);
    // Total defence of the armour in the equipment column.
    int GetEquipmentDefensValue() const;
    void SwitchEquipment(KnapsackModule::PropID propID);
    void UpdateEquipments();
    void DischargeEquipment(KnapsackModule::PropID propID);
};
