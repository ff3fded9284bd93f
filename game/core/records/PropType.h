/*
 * Builds PropType from an X-macro list that pairs each item category with its number, handed to
 * CASTAWAY_ENUM.
 */
#pragma once

#include "game/core/records/EnumNames.h"

namespace KnapsackModule {

// Item category.
#define CASTAWAY_PROP_TYPES(X)                                                                               \
    X(Material, 1) X(Consumab, 2) X(Equipment, 3) X(Weapon, 4) X(Bulidng, 5) X(Zoo, 6)
CASTAWAY_ENUM(PropType, CASTAWAY_PROP_TYPES)
#undef CASTAWAY_PROP_TYPES

} // namespace KnapsackModule
