#pragma once

#include "game/core/records/EquipmentType.h"
#include "game/core/records/PropType.h"

namespace KnapsackModule {

// What an equipment-column slot accepts: items of propType and, for equipment, of equipmentType.
struct EquipmentGridData {
    PropType propType = PropType::Equipment;
    EquipmentType equipmentType = EquipmentType::Cap;
};

} // namespace KnapsackModule
