#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropID.h"

namespace JsonDataModule {

using KnapsackModule::PropID;

// A mystery-box row; probability (0-100) is the chance it is accepted when drawn.
struct LotteryData {
    PropID propID = PropID::Null;
    int probability = 0;

    CASTAWAY_JSON_FIELDS(propID, probability)
};

} // namespace JsonDataModule
