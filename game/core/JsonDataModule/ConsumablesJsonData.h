/*
 * Holds the settings of one consumable item as plain fields and lists them once for JsonMapping,
 * which reads and writes them as JSON members of the same names.
 */
#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropID.h"
#include "game/core/records/PropType.h"

#include <string>

namespace JsonDataModule {

using KnapsackModule::PropID;
using KnapsackModule::PropType;

// A row of "ConsumablesDataConfigs"; non-zero values are restored when the item is used.
struct ConsumablesJsonData {
    PropType propType{};
    PropID propID = PropID::Null;
    std::string name;
    std::string message;
    std::string skin;
    int maxCount = 0;
    std::string getText;
    int price = 0;
    int sPrice = 0;
    int hpValue = 0;
    int mp = 0;
    int foodFullValue = 0;
    int moistureValue = 0;

    // A field left out of this list is neither read nor written, and renaming a field renames the
    // JSON member it maps to.
    CASTAWAY_JSON_FIELDS(propType, propID, name, message, skin, maxCount, getText, price, sPrice, hpValue, mp,
                         foodFullValue, moistureValue)
};

} // namespace JsonDataModule
