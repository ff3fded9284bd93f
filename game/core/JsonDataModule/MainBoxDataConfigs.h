#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropID.h"

namespace JsonDataModule {

using KnapsackModule::PropID;

// Treasure-chest contents: accepted as LotteryData, amount from minCount to maxCount (exclusive).
struct MainBoxDataConfigs {
    PropID propID = PropID::Null;
    int probability = 0;
    int minCount = 0;
    int maxCount = 0;

    CASTAWAY_JSON_FIELDS(propID, probability, minCount, maxCount)
};

} // namespace JsonDataModule
