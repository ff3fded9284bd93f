#pragma once

#include "game/core/records/EnumNames.h"

namespace KnapsackModule {

// Container kind; also the row of its layout in the container layout table.
#define CASTAWAY_KNAPSACK_TYPES(X)                                                                           \
    X(EquipmentColumn, 0)                                                                                    \
    X(ForgeList, 1) X(Pocket, 2) X(ZooBackpack, 3) X(GAMBox, 4) X(SaveBox, 5) X(Mail, 6) X(Make, 7)
CASTAWAY_ENUM(KnapsackType, CASTAWAY_KNAPSACK_TYPES)
#undef CASTAWAY_KNAPSACK_TYPES

} // namespace KnapsackModule
