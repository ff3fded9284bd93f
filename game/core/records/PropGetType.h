#pragma once

#include "game/core/records/EnumNames.h"

namespace KnapsackModule {

// How an item was obtained; missions count acquisitions per kind.
#define CASTAWAY_PROP_GET_TYPES(X)                                                                           \
    X(Null, 0) X(Gether, 1) X(Award, 2) X(Make, 3) X(Hunting, 4) X(Tame, 5) X(Build, 6)
CASTAWAY_ENUM(PropGetType, CASTAWAY_PROP_GET_TYPES)
#undef CASTAWAY_PROP_GET_TYPES

} // namespace KnapsackModule
