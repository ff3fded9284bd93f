#pragma once

#include "game/core/AutoYieldData.h"
#include "game/core/JsonFields.h"
#include "game/core/records/KnapsackData.h"
#include "game/core/records/PropID.h"

#include <array>
#include <memory>
#include <string>

// A placed building: world position, Euler angles in degrees, its production positions and, for a
// storage box, its contents (none for other buildings).
struct BuildData {
    KnapsackModule::PropID propID = KnapsackModule::PropID::Null;
    std::string name;
    int buildingNum = 0;
    double posX = 0;
    double posY = 0;
    double posZ = 0;
    double rotX = 0;
    double rotY = 0;
    double rotZ = 0;
    std::array<AutoYieldData, 4> AutoYieldDataArr{};
    std::shared_ptr<KnapsackModule::KnapsackData> knapsackData;

    CASTAWAY_JSON_FIELDS(propID, name, buildingNum, posX, posY, posZ, rotX, rotY, rotZ, AutoYieldDataArr,
                         knapsackData)
};
