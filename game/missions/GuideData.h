#pragma once

#include "game/core/records/PropID.h"

#include <string>
#include <vector>

// One tutorial step. The controls to highlight are object paths ("GamePanel/make_bt"), looked up when
// the sub-step comes, since most of them live on screens that are built on demand; an empty path means
// no highlight for that sub-step.
struct GuideData {
    // The world object, creature or item of the step; C_Gold marks a step without a world target.
    KnapsackModule::PropID prop = KnapsackModule::PropID::C_Gold;
    std::vector<std::string> images;
    std::vector<std::string> tips;
};
