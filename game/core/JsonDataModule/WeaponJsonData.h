/*
 * Holds the settings of one weapon as plain fields, with the field list through which JsonMapping
 * reads and writes them.
 */
#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropID.h"
#include "game/core/records/PropType.h"

#include <string>

namespace JsonDataModule {

using KnapsackModule::PropID;
using KnapsackModule::PropType;

// A row of "WeaponDataConfigs"; atkDis is the reach in centimetres (400 or more: a gun).
struct WeaponJsonData {
    PropType propType{};
    PropID propID = PropID::Null;
    std::string name;
    std::string message;
    std::string skin;
    int maxCount = 0;
    std::string getText;
    int sPrice = 0;
    int rarity = 0;
    int atkValue = 0;
    int atkDis = 0;
    int atkCD = 0;
    int hpValue = 0;
    int atkSpeed = 0;
    int animMoveID = 0;
    int animAtkID = 0;
    std::string sound;
    int weaponDisType = 0;

    // Members are written in this order but looked up by name when read, so reordering the list
    // changes the output text and not which rows can be read.
    CASTAWAY_JSON_FIELDS(propType, propID, name, message, skin, maxCount, getText, sPrice, rarity, atkValue,
                         atkDis, atkCD, hpValue, atkSpeed, animMoveID, animAtkID, sound, weaponDisType)
};

} // namespace JsonDataModule
