/*
 * Builds a material item by finding its id's table row and copying the common fields; without a
 * row, nothing is copied.
 */
#include "game/items/MaterialProp.h"

#include "game/core/PropData.h"

namespace KnapsackModule {

MaterialProp::MaterialProp(KnapsackModule::PropID id) : Prop(KnapsackModule::PropType::Material, id) {
    const auto& rows = PropData::MaterialJsonData();
    if (auto row = FindRow(rows, &JsonDataModule::MaterialJsonData::propID, id, "为找到符合的ID："))
        CopyCommon(rows[*row]);
}

} // namespace KnapsackModule
