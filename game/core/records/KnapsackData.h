#pragma once

#include "game/core/JsonFields.h"
#include "game/core/records/ItemGridData.h"
#include "game/core/records/KnapsackSaveContainer3D.h"
#include "game/core/records/KnapsackType.h"

#include <optional>
#include <string>
#include <vector>

namespace KnapsackModule {

// A container. The defaults are replaced from the container layout table when one is created.
struct KnapsackData {
    KnapsackType knapsackType = KnapsackType::EquipmentColumn;
    int id = -1;
    std::string name;
    int row = 1;
    int maxRow = 2;
    int lineNum = 5;
    std::vector<ItemGridData> propDataList;
    std::optional<KnapsackSaveContainer3D> container3D;

    bool operator==(const KnapsackData&) const = default;

    CASTAWAY_JSON_FIELDS(knapsackType, id, name, row, maxRow, lineNum, propDataList, container3D)
};

} // namespace KnapsackModule
