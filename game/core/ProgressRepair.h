#pragma once

#include "game/core/SaveModuleData.h"

// Mends the plain values of a loaded progress record that no play can produce: negative gold, vitals
// outside 0..their maximum, maxima other than the game's. Each repair is logged.
class ProgressRepair {
public:
    // True when the record changed.
    static bool Repair(SaveModuleData& progress);
};
