/*
 * Fills the labels of an item's details from its definition. Each ShowPropMessage overload first
 * calls ShowCommon and stops if the id has no definition, then sets the property lines through
 * SetProperty, which also shows or hides them. The slot overload picks the lines by the
 * definition's class, found with dynamic_cast.
 */
#include "game/ui/PropMsgPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/creatures/AssetsManager.h"
#include "game/items/BuildingProp.h"
#include "game/items/ConsumablesProp.h"
#include "game/items/EquipmentProp.h"
#include "game/items/KnapsackManager.h"
#include "game/items/WeaponProp.h"
#include "game/items/ZooProp.h"
#include "game/ui/KnapsackList.h"

using KnapsackModule::KnapsackManager;

namespace {

// The plus sign is added whatever the value, so 25 gives "+25" and 0 gives "+0".
std::string Plus(int value) {
    return "+" + std::to_string(value);
}

} // namespace

void PropMsgPanel::ShowPropMessage(const KnapsackModule::ItemGridData& entry, KnapsackList* list) {
    // Stored before the lookup, so both change even when the item turns out to be unknown.
    knapsackList = list;
    itemGridData = entry;
    if (!ShowCommon(entry.propID, entry.count)) return;
    // Hidden first, because a category may fill fewer than three lines: a weapon sets two, a
    // building one, and an item of another class none.
    for (const auto* label : {&property_value_1, &property_value_2, &property_value_3})
        SetProperty(*label, "", "", false);
    const auto prop = KnapsackManager::GetPropData(entry.propID);
    if (const auto* food = dynamic_cast<const KnapsackModule::ConsumablesProp*>(prop.get())) {
        // Food with hpValue 20 and moistureValue 0 shows "+20" here and no water line.
        SetProperty(property_value_1, "血   量", Plus(food->hpValue), food->hpValue > 0);
        SetProperty(property_value_2, "饱食度", Plus(food->foodFullValue), food->foodFullValue > 0);
        SetProperty(property_value_3, "水份", Plus(food->moistureValue), food->moistureValue > 0);
    } else if (const auto* piece = dynamic_cast<const KnapsackModule::EquipmentProp*>(prop.get())) {
        SetProperty(property_value_1, "防御力", Plus(piece->defense), true);
        SetProperty(property_value_2, "耐久度", Plus(piece->Hp()), true);
    } else if (const auto* weapon = dynamic_cast<const KnapsackModule::WeaponProp*>(prop.get())) {
        SetProperty(property_value_1, "攻击力", Plus(weapon->atkValue), true);
        SetProperty(property_value_2, "耐久度", Plus(weapon->Hp()), true);
    } else if (const auto* building = dynamic_cast<const KnapsackModule::BuildingProp*>(prop.get())) {
        SetProperty(property_value_1, "等级：+", Plus(building->lv), true);
    }
}

void PropMsgPanel::ShowPropMessage(KnapsackModule::PropID propID, int itemCount) {
    if (!ShowCommon(propID, itemCount)) return;
    if (property_value_3)
        for (const auto* label : {&property_value_1, &property_value_2, &property_value_3})
            SetProperty(*label, "", "", false);
}

void PropMsgPanel::ShowPropMessage(const KnapsackModule::MountSaveData& mount) {
    if (!ShowCommon(mount.propID, 1)) return;
    const auto prop = KnapsackManager::GetPropData(mount.propID);
    const auto* zoo = dynamic_cast<const KnapsackModule::ZooProp*>(prop.get());
    // Overwrites the "x1" that ShowCommon has just written, so it has to follow that call.
    if (count) count->text = "LV.1";
    // A mount with 80 health left out of 120 reads "80/120".
    SetProperty(property_value_1, "生   命", std::to_string(mount.hp) + "/" + std::to_string(prop->Hp()),
                true);
    SetProperty(property_value_2, "攻击力", zoo ? std::to_string(zoo->atkValue) : "", true);
    SetProperty(property_value_3, "", "", false);
}

bool PropMsgPanel::ShowCommon(KnapsackModule::PropID propID, int itemCount) {
    const auto prop = KnapsackManager::GetPropData(propID);
    // Returns before touching a label, so an unknown item leaves the earlier texts standing.
    if (!prop) return false;
    if (propName) propName->text = prop->Name();
    if (msg) msg->text = prop->Message();
    if (getText) getText->text = prop->GetText();
    if (icon && AssetsManager::instance) {
        icon->sprite = AssetsManager::instance->GetIconSprite2D(prop->Skin());
        icon->GetGameObject()->SetActive(true);
    }
    if (count) count->text = "x" + std::to_string(itemCount);
    return true;
}

void PropMsgPanel::SetProperty(const engine::Handle<engine::Text>& label, const std::string& text,
                               const std::string& value, bool isShow) {
    if (!label) return;
    label->GetGameObject()->SetActive(isShow);
    // A hidden label keeps its old text, which is replaced when it is next shown.
    if (!isShow) return;
    label->text = text;
    engine::Transform* t = label->GetTransform();
    if (t->ChildCount() > 0)
        if (auto* valueText = t->GetChild(0)->GetGameObject()->GetComponent<engine::Text>())
            valueText->text = value;
}
