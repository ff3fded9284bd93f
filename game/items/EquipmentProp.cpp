/*
 * Builds an armour definition from its table row: the common fields first, then the protection,
 * speed, durability and body slot.
 */
#include "game/items/EquipmentProp.h"

#include "game/core/PropData.h"

namespace KnapsackModule {

EquipmentProp::EquipmentProp(KnapsackModule::PropID id) : Prop(KnapsackModule::PropType::Equipment, id) {
    const auto& rows = PropData::EquipmentJsonData();
    const auto index = FindRow(rows, &JsonDataModule::EquipmentJsonData::propID, id, "未找到符合的ID：");
    // Without a row, defense and moveSpeed stay 0 and equipmentType stays Cap, so Cap alone does
    // not prove that a row was found.
    if (!index) return;
    const auto& row = rows[*index];
    CopyCommon(row);
    defense = row.defense;
    moveSpeed = row.moveSpeed;
    hp = row.hpValue;
    equipmentType = row.equipmentType;
}

} // namespace KnapsackModule
