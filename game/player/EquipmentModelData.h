#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/records/EquipmentType.h"

// On each armour model under the player's equipment parent: the body slot it dresses.
class EquipmentModelData : public engine::Behaviour {
public:
    KnapsackModule::EquipmentType equipmentType = KnapsackModule::EquipmentType::Cap;
};
