/*
 * Builds a weapon item from its table row, copying the shared and weapon-specific columns; when no
 * row has the ID, the fields keep their defaults.
 */
#include "game/items/WeaponProp.h"

#include "game/core/PropData.h"

namespace KnapsackModule {

WeaponProp::WeaponProp(KnapsackModule::PropID id) : Prop(KnapsackModule::PropType::Weapon, id) {
    const auto& rows = PropData::WeaponJsonData();
    const auto index = FindRow(rows, &JsonDataModule::WeaponJsonData::propID, id, "未找到符合的ID：");
    if (!index) return;
    const auto& row = rows[*index];
    CopyCommon(row);
    atkValue = row.atkValue;
    atkDis = row.atkDis;
    atkCD = row.atkCD;
    hp = row.hpValue;
    animMoveID = row.animMoveID;
    animAtkID = row.animAtkID;
    atkSpeed = row.atkSpeed;
    sound = row.sound;
    weaponDisType = row.weaponDisType;
    // Reordering the table changes types: a match at index 3 becomes ROCK_PICKAXE.
    weaponType = static_cast<KnapsackModule::WeaponType>(*index);
}

} // namespace KnapsackModule
