#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropGetType.h"
#include "game/core/records/PropID.h"

namespace KnapsackModule {

// How many of an item were ever obtained one way; missions compare these with their targets.
struct PropTypeData {
    PropID propID = PropID::Null;
    int count = 0;
    PropGetType propGetTyp = PropGetType::Null; // the saved member name has no final "e"

    PropTypeData() = default;
    PropTypeData(PropID propID, int count, PropGetType propGetTyp)
        : propID(propID), count(count), propGetTyp(propGetTyp) {}

    bool operator==(const PropTypeData&) const = default;

    CASTAWAY_JSON_FIELDS(propID, count, propGetTyp)
};

} // namespace KnapsackModule
