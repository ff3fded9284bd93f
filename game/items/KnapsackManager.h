#pragma once

#include "game/items/Prop.h"

#include <memory>

namespace KnapsackModule {

// Owns every rule about item containers. For now: the item factory and the player containers'
// creation hooks, which the container rules fill in.
class KnapsackManager {
public:
    // A new definition of the id's kind built from its first table row, or null for Null, world
    // objects, other ids and ids without a row.
    static std::unique_ptr<Prop> GetPropData(KnapsackModule::PropID id);
};

} // namespace KnapsackModule
