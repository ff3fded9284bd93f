#pragma once

#include "game/core/records/EnumNames.h"

namespace KnapsackModule {

// Body slot of an equipment piece.
#define CASTAWAY_EQUIPMENT_TYPES(X) X(Cap, 0) X(Clothing, 1) X(Pants, 2) X(Shoe, 3) X(Glove, 4) X(Other, 5)
CASTAWAY_ENUM(EquipmentType, CASTAWAY_EQUIPMENT_TYPES)
#undef CASTAWAY_EQUIPMENT_TYPES

} // namespace KnapsackModule
