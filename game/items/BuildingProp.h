#pragma once

#include "game/items/Prop.h"

namespace KnapsackModule {

// A building's item definition: the common Prop data plus lv, which its table row supplies.
class BuildingProp : public Prop {
public:
    explicit BuildingProp(KnapsackModule::PropID id);

    int lv = 0;
};

} // namespace KnapsackModule
