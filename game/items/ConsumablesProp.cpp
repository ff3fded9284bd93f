/*
 * Builds a consumable's definition by finding its table row and copying the common fields, then
 * the four restore values.
 */
#include "game/items/ConsumablesProp.h"

#include "game/core/PropData.h"

namespace KnapsackModule {

ConsumablesProp::ConsumablesProp(KnapsackModule::PropID id) : Prop(KnapsackModule::PropType::Consumab, id) {
    const auto& rows = PropData::ConsumablesJsonData();
    const auto index = FindRow(rows, &JsonDataModule::ConsumablesJsonData::propID, id, "未找到符合的ID：");
    // An unknown id still yields an object, with the restore values at 0.
    if (!index) return;
    const auto& row = rows[*index];
    CopyCommon(row);
    hpValue = row.hpValue;
    mp = row.mp;
    foodFullValue = row.foodFullValue;
    moistureValue = row.moistureValue;
}

} // namespace KnapsackModule
