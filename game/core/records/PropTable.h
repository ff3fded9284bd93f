#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropID.h"

namespace KnapsackModule {

// An id-count pair: rewards, gift-bag contents, sign-in days, levels of the island's buildings.
struct PropTable {
    PropID propID = PropID::Null;
    int count = 0;

    PropTable() = default;
    PropTable(PropID propID, int count) : propID(propID), count(count) {}

    bool operator==(const PropTable&) const = default;

    CASTAWAY_JSON_FIELDS(propID, count)
};

} // namespace KnapsackModule
