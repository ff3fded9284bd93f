#pragma once

#include "game/core/JsonFields.h"

#include <string>

namespace JsonDataModule {

// Layout of a container kind; row k of the table is KnapsackType k.
struct KnapsackJsonData {
    std::string name;
    int row = 0;
    int maxRow = 0;
    int line = 0;

    CASTAWAY_JSON_FIELDS(name, row, maxRow, line)
};

} // namespace JsonDataModule
