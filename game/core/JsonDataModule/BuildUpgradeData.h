#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropID.h"

#include <string>
#include <vector>

namespace JsonDataModule {

using KnapsackModule::PropID;

// A building upgrade to level lv; name is the upgraded model under "Building/".
struct BuildUpgradeData {
    PropID propID = PropID::Null;
    int lv = 0;
    std::vector<PropID> propIDArr;
    std::vector<int> countArr;
    int makeTime = 0;
    std::string name;
    std::vector<int> pos;

    CASTAWAY_JSON_FIELDS(propID, lv, propIDArr, countArr, makeTime, name, pos)
};

} // namespace JsonDataModule
