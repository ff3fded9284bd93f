#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropGetType.h"
#include "game/core/records/PropID.h"

namespace KnapsackModule {

// One stack in a container. Emptying a slot sets propID to Null and count to 0 and leaves the rest.
struct ItemGridData {
    PropID propID = PropID::Null;
    PropGetType propGetType = PropGetType::Null;
    int count = 0;
    int index = 0;
    int hp = 0;
    int rawIndex = 0; // position in the container's own slot list, kept by filtered copies

    ItemGridData() = default;
    ItemGridData(PropID propID, int count, int index, int hp, int rawIndex,
                 PropGetType propGetType = PropGetType::Null)
        : propID(propID), propGetType(propGetType), count(count), index(index), hp(hp), rawIndex(rawIndex) {}

    bool operator==(const ItemGridData&) const = default;

    CASTAWAY_JSON_FIELDS(propID, propGetType, count, index, hp, rawIndex)
};

} // namespace KnapsackModule
