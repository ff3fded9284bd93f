#pragma once

#include "game/core/records/PropTable.h"

namespace KnapsackModule {
struct KnapsackData;
}

// Grants rewards to the player's containers; what does not fit goes to the mailbox.
class RewardManager {
public:
    // Grants one line into the container: gold to the balance, other items into the container when
    // they fit, else into the mailbox. isShowPanel shows the picture pop-up of what was granted.
    static void RewardSingle(KnapsackModule::KnapsackData* container, KnapsackModule::PropTable line,
                             bool isShowPanel);
};
