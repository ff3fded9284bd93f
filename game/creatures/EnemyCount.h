#pragma once

#include "game/core/records/PropID.h"

// One creature kind of a spawn area: how many it keeps and how many it has now.
struct EnemyCount {
    KnapsackModule::PropID propID = KnapsackModule::PropID::Null;
    int maxCount = 0;
    int count = 0;
};
