#pragma once

#include "game/core/SaveModuleData.h"
#include "game/core/records/KnapsackData.h"

namespace KnapsackModule {

// Mends the containers of a loaded progress record: sizes beyond the layout table are taken from the
// table (so no view lays out more slots than a container of that kind can have), and stacks of unknown
// items or with counts below one are emptied. Each repair is logged.
class ContainerRepair {
public:
    // Every container of the record (the player's and the storage boxes of buildings) and the copy of
    // the weapon in hand. True when one changed.
    static bool Repair(SaveModuleData& progress);
    static bool Repair(KnapsackData& knapsackData);
};

} // namespace KnapsackModule
