/*
 * Holds one goods pack as plain fields, with the list that maps them to JSON.
 */
#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/PropID.h"

#include <string>
#include <vector>

namespace JsonDataModule {

using KnapsackModule::PropID;

// A goods pack.
struct PayDataConfigs {
    int id = 0;
    std::string name;
    // A double, so 9.5 is accepted here; the same value in goldPrice, an int, raises a
    // MappingError.
    double rawPrice = 0;
    double price = 0;
    double disCounts = 0;
    std::vector<PropID> propIDArr;
    std::vector<int> countArr;
    double unitPrice = 0;
    int goldPrice = 0;
    std::string message;

    CASTAWAY_JSON_FIELDS(id, name, rawPrice, price, disCounts, propIDArr, countArr, unitPrice, goldPrice,
                         message)
};

} // namespace JsonDataModule
