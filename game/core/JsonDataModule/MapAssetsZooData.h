/*
 * Holds the settings of one creature kind as plain fields, with the field list through which
 * JsonMapping reads and writes them.
 */
#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropID.h"

#include <string>
#include <vector>

namespace JsonDataModule {

using KnapsackModule::PropID;

// A creature kind ("MapAssetsZooConfigs"); tamePoint 0 means it cannot be tamed.
struct MapAssetsZooData {
    int id = 0;
    std::string name;
    PropID prop = PropID::Null;
    bool isRiding = false;
    int atkType = 0;
    int lv = 0;
    int tamePoint = 0;
    int hp = 0;
    int resetTime = 0;
    std::vector<PropID> propArr;
    std::vector<int> countArr;
    int territorialLimits = 0;
    int safeDistance = 0;
    int atkValue = 0;
    int atkDis = 0;
    // Takes fractions such as 1.5, unlike runSpeed, which as an int accepts 2 or 2.0 but raises a
    // MappingError for 2.5.
    float walkSpeed = 0;
    int runSpeed = 0;
    std::vector<PropID> liveFoods;
    std::string message;
    std::string skin;
    // The underscore is part of the JSON member name, because the macro uses the field name as it
    // is spelled.
    std::string sound_atk;
    std::string sound_bellow;
    std::string sound_die;
    std::string sound_walk;
    std::string sound_skill;

    CASTAWAY_JSON_FIELDS(id, name, prop, isRiding, atkType, lv, tamePoint, hp, resetTime, propArr, countArr,
                         territorialLimits, safeDistance, atkValue, atkDis, walkSpeed, runSpeed, liveFoods,
                         message, skin, sound_atk, sound_bellow, sound_die, sound_walk, sound_skill)
};

} // namespace JsonDataModule
