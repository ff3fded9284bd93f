/*
 * Lays the recipe table out as slots of a container, filters them by category tab and crafts the
 * selected recipe by hand. Awake fills the container and hooks buttons and toggles; OnEnable
 * resets to the first tab, and a toggle going on leads through OnSelectPropType to the list and
 * the details panel. The tab handler sets currentPropTypeArr, and the make handler redraws the
 * list with it. A make finishes its checks before it changes the pocket.
 */
#include "game/ui/MakePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/DataManager.h"
#include "game/core/PropData.h"
#include "game/core/records/RewardType.h"
#include "game/items/KnapsackManager.h"
#include "game/missions/GuidanceMananger.h"
#include "game/ui/ItemGrid.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/MaterialPanel.h"
#include "game/ui/PropMsgPanel.h"
#include "game/ui/UIManager.h"

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;
using KnapsackModule::PropType;

namespace {

// Children without a Toggle are left out, so a position in the result is the tab number used by
// OnSelectPropType, not the child index. A null parent gives an empty list.
std::vector<engine::Toggle*> Toggles(engine::Transform* parent) {
    std::vector<engine::Toggle*> toggles;
    if (!parent) return toggles;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (auto* toggle = parent->GetChild(i)->GetGameObject()->GetComponent<engine::Toggle>())
            toggles.push_back(toggle);
    return toggles;
}

} // namespace

void MakePanel::Awake() {
    CreateRecipeKnapsack();
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
    for (engine::Toggle* toggle : Toggles(bt_items.Get()))
        toggle->onValueChanged.AddListener([this](bool on) { OnSelectPropType(on); });
}

void MakePanel::CreateRecipeKnapsack() {
    auto* runtimeList = DataManager::instance ? &DataManager::instance->knapsackDataList : nullptr;
    auto recipes = KnapsackManager::CreateKnapsack(KnapsackModule::KnapsackType::Make,
                                                   KnapsackList::kMakeKnapsackName, runtimeList);
    const auto& table = PropData::MakeData();
    // Stops at the shorter of the two: with 60 recipes and 50 slots, the first 50 recipes are
    // placed.
    for (std::size_t i = 0; i < recipes->propDataList.size() && i < table.size(); ++i) {
        recipes->propDataList[i].propID = table[i].makePropID;
        recipes->propDataList[i].count = 1;
    }
    if (!knapsackList) return;
    knapsackList->knapsackData = recipes;
    // The list may have been shown before its container existed.
    if (knapsackList->IsActiveAndEnabled()) {
        knapsackList->InitData();
        knapsackList->InitView();
    }
}

void MakePanel::OnEnable() {
    Init();
    if (nativeAD) nativeAD->SetActive(true);
    ResetTabs();
    const int step = GuidanceMananger::GuideStep();
    if (GuidanceMananger::instance && (step == 2 || step == 4 || step == 6))
        GuidanceMananger::instance->CurrentMissonNextGuideStep();
}

void MakePanel::ResetTabs() {
    std::vector<engine::Toggle*> toggles = Toggles(bt_items.Get());
    auto* group = bt_items ? bt_items->GetGameObject()->GetComponent<engine::ToggleGroup>() : nullptr;
    // With the group disabled, its rule of one active toggle cannot interfere while the toggles
    // are set one by one.
    if (group) group->SetEnabled(false);
    for (std::size_t i = 0; i < toggles.size(); ++i)
        toggles[i]->SetIsOn(i == 0);
    if (group) group->SetEnabled(true);
}

void MakePanel::OnSelectPropType(bool ison) {
    if (!ison || !knapsackList) return;
    // The event carries no tab number, so the tab is the first toggle found on. In ResetTabs
    // toggle 0 goes on before the old one goes off, and the first match is still tab 0.
    std::vector<engine::Toggle*> toggles = Toggles(bt_items.Get());
    const auto on = std::find_if(toggles.begin(), toggles.end(), [](engine::Toggle* t) { return t->IsOn(); });
    if (on == toggles.end()) {
        currentPropTypeArr = {PropType::Consumab};
    } else {
        switch (on - toggles.begin()) {
        case 0:
            currentPropTypeArr = {PropType::Consumab};
            break;
        case 1:
            currentPropTypeArr = {PropType::Material};
            break;
        case 2:
            currentPropTypeArr = {PropType::Weapon, PropType::Equipment};
            break;
        case 3:
            currentPropTypeArr = {PropType::Bulidng};
            break;
        // A toggle past the fourth keeps the filter already set.
        default:
            break;
        }
    }
    knapsackList->UpdateItemGridDatas(currentPropTypeArr, true);
    // An empty tab has no entry 0, and the details panel then keeps what it showed.
    if (knapsackList->propMsgPanel)
        if (const auto* first = knapsackList->EntryAt(0))
            knapsackList->propMsgPanel->ShowPropMessage(*first, knapsackList.Get());
}

void MakePanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == kMakeButton) OnMakeButtonClick();
}

void MakePanel::OnMakeButtonClick() {
    // Stays in scope until the method returns, so the deduction and the addition below fall within
    // the same save scope.
    DataManager::SaveScope saveOnce;
    if (GuidanceMananger::instance) GuidanceMananger::instance->HideGuidePanel();
    ItemGrid* selected = knapsackList ? knapsackList->currentItemGrid.Get() : nullptr;
    const auto* entry = selected ? selected->GetItemGridData() : nullptr;
    const auto* recipe = entry ? PropData::GetMakeData(entry->propID) : nullptr;
    auto& pocket = KnapsackManager::Knapsack_Pocket;
    if (!recipe || !pocket) return;
    // Workstation recipes are made at their workstation.
    if (!recipe->makePos.empty() && recipe->makePos[0] != PropID::B_Knapsack) return;
    if (!KnapsackManager::IsOwnerPropArr(*pocket, recipe->propArr, recipe->countArr)) {
        UIManager::ShowToast("材料不足！", true);
        return;
    }
    if (!recipe->propArr.empty() && !recipe->countArr.empty() &&
        !KnapsackManager::IsImpletion(*pocket, recipe->propArr[0], recipe->countArr[0])) {
        UIManager::ShowGiftBag(RewardType::AddKnapsackGiftBag);
        return;
    }
    // Room for the product is tested while the materials still lie in the pocket, because a
    // refusal after the deduction would cost the player the materials.
    if (!KnapsackManager::IsImpletion(*pocket, recipe->makePropID, 1)) {
        UIManager::ShowToast("背包已满", true);
        return;
    }
    const PropID product = recipe->makePropID;
    KnapsackManager::DeductKnapsackProp(recipe->propArr, recipe->countArr);
    KnapsackManager::AddProp(*pocket, product, 1, KnapsackModule::PropGetType::Make);
    // Drawn after the deduction so that the cells show what is left: with 5 owned and 3 needed,
    // the text goes from 5/3 to 2/3 and the 2 turns red.
    if (knapsackList->materialPanel) knapsackList->materialPanel->UpdateMaterial(product);
    if (const auto prop = KnapsackManager::GetPropData(product))
        UIManager::ShowPopUpPanel(PopUpType::IMG, prop->Skin(), 1, {}, {});
    knapsackList->UpdateItemGridDatas(currentPropTypeArr, false);
    knapsackList->UpdateUseButtonState();
}
