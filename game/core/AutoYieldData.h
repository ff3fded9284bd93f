#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropID.h"

// One production position of a building: what it makes and the seconds left.
struct AutoYieldData {
    bool isUnlock = false;
    KnapsackModule::PropID propID = KnapsackModule::PropID::Null;
    int time = 0;

    CASTAWAY_JSON_FIELDS(isUnlock, propID, time)
};
