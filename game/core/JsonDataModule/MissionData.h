#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropGetType.h"
#include "game/core/records/PropID.h"

#include <string>
#include <vector>

namespace JsonDataModule {

using KnapsackModule::PropGetType;
using KnapsackModule::PropID;

// A row of the mission chain or of the achievements; id equals the row position.
struct MissionData {
    int id = 0;
    PropID missionPropID = PropID::Null;
    int count = 0;
    std::vector<PropID> awardPropArr;
    std::vector<int> awardCountArr;
    PropGetType propGetType = PropGetType::Null;
    std::string title;
    std::string message;
    std::vector<std::string> dialog;

    CASTAWAY_JSON_FIELDS(id, missionPropID, count, awardPropArr, awardCountArr, propGetType, title, message,
                         dialog)
};

} // namespace JsonDataModule
