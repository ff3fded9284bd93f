#pragma once

#include "game/items/Prop.h"

#include <memory>

namespace KnapsackModule {

// Owns every rule about item containers.
class KnapsackManager {
public:
    // A new definition of the id's kind built from its first table row, or null for Null, world
    // objects, other ids and ids without a row.
    static std::unique_ptr<Prop> GetPropData(KnapsackModule::PropID id);

    // Creates whichever of the three player containers (pocket, equipment column, mailbox) the
    // progress record lacks; for a new game that is all three.
    static void InitKnapsackData();
    // Finds the three player containers again in the loaded progress record.
    static void GetKnapsackData();
};

} // namespace KnapsackModule
