/*
 * Builds a creature item by copying its row of the creature table field by field; an ID without a
 * row leaves the defaults in place.
 */
#include "game/items/ZooProp.h"

#include "game/core/PropData.h"

namespace KnapsackModule {

ZooProp::ZooProp(KnapsackModule::PropID propId) : Prop(KnapsackModule::PropType::Zoo, propId) {
    const auto& rows = PropData::MapAssetsZooData();
    // The search compares the prop column; the row's id column is a separate number, copied below.
    const auto index = FindRow(rows, &JsonDataModule::MapAssetsZooData::prop, propId, "为找到符合的ID：");
    if (!index) return;
    const auto& row = rows[*index];
    hp = row.hp;
    name = row.name;
    id = row.id;
    prop = row.prop;
    lv = row.lv;
    atkType = row.atkType;
    tamePoint = row.tamePoint;
    resetTime = row.resetTime;
    propArr = row.propArr;
    countArr = row.countArr;
    territorialLimits = row.territorialLimits;
    safeDistance = row.safeDistance;
    atkValue = row.atkValue;
    atkDis = row.atkDis;
    walkSpeed = row.walkSpeed;
    runSpeed = row.runSpeed;
    liveFoods = row.liveFoods;
    message = row.message;
    skin = row.skin;
}

} // namespace KnapsackModule
