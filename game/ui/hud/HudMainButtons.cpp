/*
 * Draws the main weapon, second weapon and consumable buttons, and handles the presses that change
 * the slots behind them. The main weapon is read from the save's saveWeapon, the other two from
 * fixed positions in the equipment column. A press that passes its checks changes the column first
 * and redraws through UpdateGameCtrlMainButton last, so the buttons show the result.
 */
#include "game/ui/hud/HudMainButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/Variable.h"
#include "game/items/ConsumablesProp.h"
#include "game/items/KnapsackManager.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

using engine::GameObject;
using engine::Transform;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

// The durability fill of a slot's item: a full item fills kFullDurability.
float DurabilityFill(const KnapsackModule::ItemGridData& slot, const KnapsackModule::Prop& definition) {
    // The fist and items without a positive maximum count as full, which also keeps the division
    // below away from zero. Otherwise the fill is proportional: 30 of 120 hp gives a quarter of
    // kFullDurability.
    if (slot.propID == PropID::W_Fist || definition.hp <= 0) return GamePanel::kFullDurability;
    return GamePanel::kFullDurability * static_cast<float>(slot.hp) / static_cast<float>(definition.hp);
}

void ShowDurability(GameObject* button, float fill) {
    if (Transform* bar = button->GetTransform()->Find("hpProgress/hp_value"))
        if (auto* image = bar->GetGameObject()->GetComponent<engine::Image>()) image->fillAmount = fill;
}

// The item's icon on the button, or its name where it has no icon.
void ShowItemFace(GameObject* button, const KnapsackModule::Prop& definition) {
    auto sprite = HudWidgets::Icon(definition.skin);
    if (Transform* icon = button->GetTransform()->Find("icon")) {
        if (auto* image = icon->GetGameObject()->GetComponent<engine::Image>()) image->sprite = sprite;
        // Hiding the icon object when there is no sprite leaves room for the name set below; with
        // a sprite the text is cleared, so the two never show together.
        icon->GetGameObject()->SetActive(sprite != nullptr);
    }
    UI_Ctrl::SetChildText(button, sprite ? "" : definition.name);
}

// Returns a pointer into the column's own list, so changes through it reach the real slot, and it
// must not be kept once the list can be resized. The result is null without a column or past its
// end; a negative index isn't checked for.
KnapsackModule::ItemGridData* ColumnSlot(int index) {
    const auto& column = KnapsackManager::Knapsack_EquipmentColumn;
    if (!column || index >= static_cast<int>(column->propDataList.size())) return nullptr;
    return &column->propDataList[static_cast<size_t>(index)];
}

} // namespace

void HudMainButtons::UpdateGameCtrlMainButton() {
    // UpdateMainWeapon dereferences both the DataManager and saveWeapon without testing them, so
    // it relies on this check.
    if (!DataManager::instance || !DataManager::instance->saveModuleData.saveWeapon) return;
    UpdateMainWeapon();
    UpdateSlotButton(hud.viceWeapon_bt.Get(), Variable::viceWeaponIndex, false);
    UpdateSlotButton(hud.consumable_bt.Get(), Variable::consumableIndex, true);
}

void HudMainButtons::UpdateMainWeapon() {
    if (!hud.atk_bt) return;
    const KnapsackModule::ItemGridData& weapon = *DataManager::instance->saveModuleData.saveWeapon;
    const auto definition = KnapsackManager::GetPropData(weapon.propID);
    if (!definition) return;
    ShowItemFace(hud.atk_bt.Get(), *definition);
    ShowDurability(hud.atk_bt.Get(), DurabilityFill(weapon, *definition));
}

// An empty slot, a slot beyond the column or an unknown item hides the button. A shown one gets
// either a count or a durability bar, depending on showCount.
void HudMainButtons::UpdateSlotButton(GameObject* button, int slotIndex, bool showCount) {
    if (!button) return;
    const KnapsackModule::ItemGridData* slot = ColumnSlot(slotIndex);
    const auto definition =
        slot && slot->propID != PropID::Null ? KnapsackManager::GetPropData(slot->propID) : nullptr;
    button->SetActive(definition != nullptr);
    if (!definition) return;
    ShowItemFace(button, *definition);
    if (!showCount) {
        ShowDurability(button, DurabilityFill(*slot, *definition));
        return;
    }
    if (engine::Text* count = HudWidgets::TextOf(button->GetTransform()->Find("count")))
        count->text = "x" + std::to_string(slot->count);
}

void HudMainButtons::SwitchViceWeapon() {
    // Declared first so that the scope covers the whole method, early returns included.
    DataManager::SaveScope saveOnce;
    if (hud.Riding()) {
        UIManager::ShowToast("骑乘状态下，无法切换武器", true);
        return;
    }
    const KnapsackModule::ItemGridData* vice = ColumnSlot(Variable::viceWeaponIndex);
    const auto& column = KnapsackManager::Knapsack_EquipmentColumn;
    // A non-null slot also proves that the column exists, which the dereferences below depend on.
    // An item that isn't a weapon can't be swapped into the hand.
    if (!vice || !KnapsackModule::IsWeapon(vice->propID)) return;
    KnapsackManager::ExchangePropData(*column, Variable::viceWeaponIndex, *column, Variable::mainWeaponIndex);
    // Must follow the exchange, because the main slot is read here to find the weapon the player
    // should now hold.
    if (PlayerCtrl* player = hud.Player())
        player->SwitchWeapon(column->propDataList[Variable::mainWeaponIndex], true);
    UpdateGameCtrlMainButton();
}

void HudMainButtons::UseConsumable() {
    DataManager::SaveScope saveOnce;
    KnapsackModule::ItemGridData* slot = ColumnSlot(Variable::consumableIndex);
    if (!slot || slot->propID == PropID::Null || !DataManager::instance) return;
    const auto definition = KnapsackManager::GetPropData(slot->propID);
    // The cast gives null for an unknown item or one that isn't a ConsumablesProp, and the press
    // then uses nothing up. The pointer is borrowed from definition, which stays in scope until
    // the end.
    const auto* food = dynamic_cast<const KnapsackModule::ConsumablesProp*>(definition.get());
    if (!food) return;
    DataManager& data = *DataManager::instance;
    // A zero value means the item doesn't touch that stat. Food 20, moisture 0 and hp 5 would make
    // two updates, not three.
    if (food->foodFullValue != 0) data.UpdateFoodFull(food->foodFullValue);
    if (food->moistureValue != 0) data.UpdateMoisture(food->moistureValue);
    if (food->hpValue != 0) data.UpdatePlayerHp(food->hpValue);
    // One unit is taken whatever number of stats changed, and the redraw after it shows the new
    // count or hides an emptied slot.
    KnapsackManager::ReductionSingleProp(*KnapsackManager::Knapsack_EquipmentColumn, *slot, 1);
    UpdateGameCtrlMainButton();
}
