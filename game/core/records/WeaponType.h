#pragma once

#include "game/core/records/EnumNames.h"

namespace KnapsackModule {

// A weapon's weaponType is its row index in the weapon table, so values past SHOT_GUN occur too.
#define CASTAWAY_WEAPON_TYPES(X)                                                                             \
    X(FIST, 0)                                                                                               \
    X(ROCK_AXE, 1)                                                                                           \
    X(IRON_AXE, 2)                                                                                           \
    X(ROCK_PICKAXE, 3) X(IRON_PICKAXE, 4) X(WOOD_SPEAR, 5) X(IRON_SPEAR, 6) X(BONE_KNIFE, 7)                 \
        X(IRON_KNIFE, 8) X(MACE, 9) X(FUSEE_GUN, 10) X(HAND_GUN, 11) X(SHOT_GUN, 12)
CASTAWAY_ENUM(WeaponType, CASTAWAY_WEAPON_TYPES)
#undef CASTAWAY_WEAPON_TYPES

} // namespace KnapsackModule
