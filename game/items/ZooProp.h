/*
 * Declares the item record of a creature kind, whose own fields stay zero, empty or PropID::Null
 * until the constructor finds a row.
 */
#pragma once

#include "game/items/Prop.h"

namespace KnapsackModule {

// A creature kind; hp is its hit points.
class ZooProp : public Prop {
public:
    explicit ZooProp(KnapsackModule::PropID id);

    // The creature table's own number, not the item ID held in prop.
    int id = 0;
    KnapsackModule::PropID prop = KnapsackModule::PropID::Null;
    int atkType = 0;
    int lv = 0;
    int tamePoint = 0;
    int resetTime = 0;
    std::vector<KnapsackModule::PropID> propArr;
    std::vector<int> countArr;
    int territorialLimits = 0;
    int safeDistance = 0;
    int atkValue = 0;
    int atkDis = 0;
    float walkSpeed = 0;
    int runSpeed = 0;
    std::vector<KnapsackModule::PropID> liveFoods;
};

} // namespace KnapsackModule
