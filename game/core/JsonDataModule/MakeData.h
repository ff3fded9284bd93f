#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropID.h"

#include <string>
#include <vector>

namespace JsonDataModule {

using KnapsackModule::PropID;

// A recipe; makePos[0] is where it is made (B_Knapsack: by hand).
struct MakeData {
    std::string name;
    PropID makePropID = PropID::Null;
    std::vector<PropID> propArr;
    std::vector<int> countArr;
    int makeCount = 0;
    std::vector<PropID> makePos;
    int makeTime = 0;

    CASTAWAY_JSON_FIELDS(name, makePropID, propArr, countArr, makeCount, makePos, makeTime)
};

} // namespace JsonDataModule
