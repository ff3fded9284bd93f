#pragma once

#include "game/core/records/EquipmentType.h"
#include "game/items/Prop.h"

namespace KnapsackModule {

// Armour; hp is the durability of a new piece.
class EquipmentProp : public Prop {
public:
    explicit EquipmentProp(KnapsackModule::PropID id);

    int defense = 0;
    int moveSpeed = 0;
    KnapsackModule::EquipmentType equipmentType = EquipmentType::Cap;
};

} // namespace KnapsackModule
