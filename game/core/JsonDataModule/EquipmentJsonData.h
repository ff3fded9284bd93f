/*
 * Holds the settings of one piece of equipment as plain fields, with the field list through which
 * JsonMapping fills it from a table row.
 */
#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/EquipmentType.h"
#include "game/core/records/PropID.h"
#include "game/core/records/PropType.h"

#include <string>

namespace JsonDataModule {

using KnapsackModule::EquipmentType;
using KnapsackModule::PropID;
using KnapsackModule::PropType;

// A row of "EquipmentDataConfigs".
struct EquipmentJsonData {
    PropType propType{};
    PropID propID = PropID::Null;
    std::string name;
    std::string message;
    int rarity = 0;
    std::string skin;
    int maxCount = 0;
    std::string getText;
    int sPrice = 0;
    // Read from its integer value; a row where this member is missing or null stays Cap.
    EquipmentType equipmentType = EquipmentType::Cap;
    int defense = 0;
    int moveSpeed = 0;
    int hpValue = 0;

    CASTAWAY_JSON_FIELDS(propType, propID, name, message, rarity, skin, maxCount, getText, sPrice,
                         equipmentType, defense, moveSpeed, hpValue)
};

} // namespace JsonDataModule
