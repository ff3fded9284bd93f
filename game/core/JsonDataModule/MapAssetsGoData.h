#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropID.h"

#include <string>
#include <vector>

namespace JsonDataModule {

using KnapsackModule::PropID;

// A world-object kind ("MapAssetsGoConfigs"); getTool starting with W_Fist means picked by hand.
struct MapAssetsGoData {
    int id = 0;
    std::string name;
    PropID prop = PropID::Null;
    int hp = 0;
    int resetTime = 0;
    std::vector<PropID> getTool;
    std::vector<PropID> propArr;
    std::vector<int> countArr;

    CASTAWAY_JSON_FIELDS(id, name, prop, hp, resetTime, getTool, propArr, countArr)
};

} // namespace JsonDataModule
