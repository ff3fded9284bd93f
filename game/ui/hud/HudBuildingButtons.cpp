/*
 * Swaps the HUD between its fighting and building controls, and sends the interact press to a
 * screen chosen by the building type that BuildMananger holds as current. The widgets belong to
 * GamePanel and are reached through the hud reference. The building state itself lives in
 * BuildMananger::isDIY, which is written here and read elsewhere, for instance when the inventory
 * opens.
 */
#include "game/ui/hud/HudBuildingButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/building/BuildMananger.h"
#include "game/building/BuildingData.h"
#include "game/core/ConstantData.h"
#include "game/core/PathData.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PickupAssetsPanel.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

using engine::GameObject;
using KnapsackModule::PropID;

// Besides the widgets this sets isDIY, which HudMenuButtons::OpenKnapsack reads to choose how to
// end building. A caller that only wants to swap buttons should use UpdateBuldingBtns.
void HudBuildingButtons::SwtichBuildModel(bool isBuildingModel) {
    HudWidgets::SetActive(hud.buildingPanel.Get(), isBuildingModel);
    if (BuildMananger::instance) BuildMananger::instance->isDIY = isBuildingModel;
    if (hud.buildingModel_bt)
        HudWidgets::SetChildActive(hud.buildingModel_bt->GetTransform(), 0, isBuildingModel);
    HudWidgets::SetActive(hud.deleteModel_bt.Get(), isBuildingModel);
}

void HudBuildingButtons::SwitchBuildingModel(bool on) {
    SwtichBuildModel(on);
    HudWidgets::SetActive(hud.exitBuild_bt.Get(), on);
    HudWidgets::SetActive(hud.put_bt.Get(), on);
    HudWidgets::SetActive(hud.atk_bt.Get(), !on);
    HudWidgets::SetActive(hud.knapsack_bt.Get(), !on);
}

// Turning delete mode on hides the rotate button, but turning it off doesn't bring that button
// back.
void HudBuildingButtons::SwitchDeleteModel(bool on) {
    if (hud.deleteModel_bt) HudWidgets::SetChildActive(hud.deleteModel_bt->GetTransform(), 2, on);
    HudWidgets::SetActive(hud.deleteBuilding_bt.Get(), on);
    if (on) HudWidgets::SetActive(hud.rotateBuiding_bt.Get(), false);
}

// Trades the same four buttons as SwitchBuildingModel, but leaves the building panel, the
// delete-mode button and isDIY as they are.
void HudBuildingButtons::UpdateBuldingBtns(bool isBuilding) {
    HudWidgets::SetActive(hud.knapsack_bt.Get(), !isBuilding);
    HudWidgets::SetActive(hud.atk_bt.Get(), !isBuilding);
    HudWidgets::SetActive(hud.put_bt.Get(), isBuilding);
    HudWidgets::SetActive(hud.exitBuild_bt.Get(), isBuilding);
}

namespace {

// A storage box opens its own container in the loot window.
void OpenStorage(GameObject* box) {
    const auto* marker = box ? box->GetComponent<BuildingData>() : nullptr;
    // A missing box, marker or build record leaves contents null; the loot window still opens and
    // is handed that null.
    const auto contents = marker && marker->buildData ? marker->buildData->knapsackData : nullptr;
    if (GameObject* panel = UIManager::ShowUIPanel(PathData::UIPanel_PickupAssetsPanel))
        if (auto* loot = panel->GetComponent<PickupAssetsPanel>()) loot->SetData(PropID::B_Storage, contents);
}

} // namespace

void HudBuildingButtons::Interact() {
    const BuildMananger* build = BuildMananger::instance.Get();
    if (!build) {
        UIManager::ShowToast("暂无该界面", true);
        return;
    }
    switch (build->currentType) {
    case BuildingType::Bed:
        UIManager::ShowUIPanel(PathData::UIPanel_BedRestPanel);
        return;
    case BuildingType::WaterDevice:
        UIManager::ShowUIPanel(PathData::UIPanel_AutoYieldPanel);
        return;
    case BuildingType::WorkBench:
    case BuildingType::Furnace:
    case BuildingType::CampingFrame:
        UIManager::ShowUIPanel(PathData::UIPanel_ForgePanel);
        return;
    case BuildingType::Storage:
        OpenStorage(build->currentObj.Get());
        return;
    case BuildingType::Warehouse:
        UIManager::ShowUIPanel(PathData::UIPanel_PickupAssetsPanel);
        return;
    case BuildingType::Cropland: {
        const GameObject* plot = build->currentObj.Get();
        // The plot's object name tells whether it still has to be bought. Other plots, and a
        // missing one, go to the forge panel.
        if (plot && plot->name == PathData::B_Cropland_Notdp) {
            // The plot is remembered by its position among its siblings, copied into the callback,
            // because the player confirms later. The callback looks the manager up again for the
            // same reason.
            const int index = plot->GetTransform()->GetSiblingIndex();
            const std::string offer =
                "是否花费" + std::to_string(ConstantData::UnLockCroplandPrice) + "金币开垦这块农田？";
            UIManager::ShowPopUpPanel(PopUpType::HINT, offer, {}, [index] {
                if (BuildMananger::instance) BuildMananger::instance->UnLockCropland(index);
            });
        } else {
            UIManager::ShowUIPanel(PathData::UIPanel_ForgePanel);
        }
        return;
    }
    case BuildingType::Rail:
        UIManager::ShowUpgradePanel();
        return;
    // Leaves the switch to reach the closing toast, which also catches a type with no case here.
    // The other cases return, so they never show it.
    case BuildingType::House:
        break;
    }
    UIManager::ShowToast("暂无该界面", true);
}
