#pragma once

#include "game/items/Prop.h"

namespace KnapsackModule {

// Food, drink and medicine; each non-zero value is restored when the item is used.
class ConsumablesProp : public Prop {
public:
    explicit ConsumablesProp(KnapsackModule::PropID id);

    int mp = 0;
    int foodFullValue = 0;
    int moistureValue = 0;
    int hpValue = 0;
};

} // namespace KnapsackModule
