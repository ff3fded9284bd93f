/*
 * Fills a building definition from the row of the building table whose propID matches, leaving lv
 * at 0 when there is none.
 */
#include "game/items/BuildingProp.h"

#include "game/core/PropData.h"

namespace KnapsackModule {

BuildingProp::BuildingProp(KnapsackModule::PropID id) : Prop(KnapsackModule::PropType::Bulidng, id) {
    const auto& rows = PropData::BulidingJsonData();
    const auto index = FindRow(rows, &JsonDataModule::BuildingJsonData::propID, id, "为找到符合的ID：");
    if (!index) return;
    CopyCommon(rows[*index]);
    lv = rows[*index].lv;
}

} // namespace KnapsackModule
