#pragma once

#include "engine/core/Behaviour.h"
#include "game/items/ItemGridData.h"
#include "game/items/PropID.h"
#include "game/items/WeaponProp.h"

#include <memory>

// Puts weapons and armour on the player's body. Sits on the player beside PlayerCtrl.
class WeaponCtrl : public engine::Behaviour {
public:
    // The weapon in hand.
    std::unique_ptr<KnapsackModule::WeaponProp> currentWeaponProp;

    // Takes the slot's weapon in hand; with isSave the saved weapon becomes the equipment column's
    // first slot and the progress record is written. A slot that holds no weapon changes nothing.
    void SwitchWeapon(const KnapsackModule::ItemGridData& itemGridData, bool isSave);
    // Dresses the armour piece on its body slot.
    void SwitchEquipment(KnapsackModule::PropID propID);
    // Takes the armour piece off.
    void DischargeEquipment(KnapsackModule::PropID propID);
};
