/*
 * Holds the settings of one material as plain fields and exposes them to JsonMapping by name.
 */
#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropID.h"
#include "game/core/records/PropType.h"

#include <string>

namespace JsonDataModule {

using KnapsackModule::PropID;
using KnapsackModule::PropType;

// A row of "MaterialDataConfigs".
struct MaterialJsonData {
    // The braces zero it, so a row without this member gets the enumeration value 0.
    PropType propType{};
    PropID propID = PropID::Null;
    std::string name;
    std::string message;
    std::string skin;
    int maxCount = 0;
    std::string getText;
    int sPrice = 0;
    int price = 0;

    CASTAWAY_JSON_FIELDS(propType, propID, name, message, skin, maxCount, getText, sPrice, price)
};

} // namespace JsonDataModule
