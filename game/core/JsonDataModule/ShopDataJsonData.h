#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropID.h"

namespace JsonDataModule {

using KnapsackModule::PropID;

// Shop goods: count items for price gold.
struct ShopDataJsonData {
    PropID propID = PropID::Null;
    int count = 0;
    int price = 0;

    CASTAWAY_JSON_FIELDS(propID, count, price)
};

} // namespace JsonDataModule
