#pragma once

#include "game/items/PropTable.h"

namespace KnapsackModule {
struct KnapsackData;
}

// Grants rewards to the player's containers.
class RewardManager {
public:
    // Grants one line into the container; gold goes to the balance. isShowPanel shows the picture
    // pop-up of what was granted.
    static void RewardSingle(KnapsackModule::KnapsackData* container, KnapsackModule::PropTable line,
                             bool isShowPanel);
};
