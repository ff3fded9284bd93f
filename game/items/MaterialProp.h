/*
 * Material item that adds no fields to its Prop base.
 */
#pragma once

#include "game/items/Prop.h"

namespace KnapsackModule {

class MaterialProp : public Prop {
public:
    explicit MaterialProp(KnapsackModule::PropID id);
};

} // namespace KnapsackModule
