/*
 * Shows what the next level of a building costs and carries out the upgrade. InitView picks the
 * view: material rows with the upgrade button, or the ymj mark once the saved level reaches
 * kMaxLevel. It stores the step in buildUpgradeData only for a well-formed step below that level,
 * and UpgradeBuild acts on nothing else, so InitView has to run first. An upgrade checks the
 * pocket, changes the save data, then hands over to the progress panel and closes this one.
 */
#include "game/ui/UpgradeBuildPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/building/BuildMananger.h"
#include "game/core/DataManager.h"
#include "game/items/KnapsackManager.h"
#include "game/missions/MissonGuide.h"
#include "game/ui/PropIcon.h"
#include "game/ui/UIManager.h"

#include <algorithm>

using engine::GameObject;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

std::string UpgradeItemName(PropID propID) {
    const auto prop = KnapsackManager::GetPropData(propID);
    return prop ? prop->Name() : std::string();
}

void ShowPart(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void UpgradeBuildPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
}

void UpgradeBuildPanel::OnEnable() {
    Init();
    PlayUIStartAnim(panel.Get(), scaleImg.Get());
}

std::string UpgradeBuildPanel::ProgressText(int have, int need) {
    // Holding exactly the needed count is enough: 5 of 5 is green, 4 of 5 red.
    return std::string(have >= need ? "<color=#259A14>" : "<color=#B50000>") + std::to_string(have) +
           "</color>/" + std::to_string(need);
}

void UpgradeBuildPanel::InitView(const std::optional<JsonDataModule::BuildUpgradeData>& step) {
    // Cleared first, so the mismatch return and the else branch below both leave UpgradeBuild
    // without a step.
    buildUpgradeData.reset();
    // The level tested is the saved one, not step->lv: a saved 2 leads to the materials, a saved 3
    // to the else branch.
    if (step && BuildMananger::GetNativeBuildLv(step->propID) < kMaxLevel) {
        // Both arrays are read with the same index later, so unequal lengths would leave a
        // material without its count.
        if (step->propIDArr.size() != step->countArr.size()) {
            engine::Log::Error("长度数据不对");
            return;
        }
        // The step carries the level it leads to, so the current level is one less: lv 3 shows as
        // 2.
        if (title) title->text = std::to_string(step->lv - 1) + "级" + UpgradeItemName(step->propID);
        ShowMaterials(*step);
        buildUpgradeData = step;
        ShowPart(ymj.Get(), false);
        ShowPart(items ? items->GetGameObject() : nullptr, true);
        ShowPart(upgrade_bt.Get(), true);
        ShowPart(hint.Get(), true);
    } else {
        ShowPart(items ? items->GetGameObject() : nullptr, false);
        ShowPart(upgrade_bt.Get(), false);
        ShowPart(hint.Get(), false);
        // Without a step even the mark stays hidden and the title is emptied.
        ShowPart(ymj.Get(), step.has_value());
        if (title) title->text = step ? std::to_string(step->lv) + "级" + UpgradeItemName(step->propID) : "";
    }
    if (MissonGuide::instance) MissonGuide::instance->ExitGuide();
}

void UpgradeBuildPanel::ShowMaterials(const JsonDataModule::BuildUpgradeData& step) {
    if (!items || items->ChildCount() == 0) return;
    const auto& pocket = KnapsackManager::Knapsack_Pocket;
    // The screen has a row for every material of a step; rows past the step's materials are hidden.
    for (std::size_t k = 0; k < step.propIDArr.size() && static_cast<int>(k) < items->ChildCount(); ++k) {
        engine::Transform* row = items->GetChild(static_cast<int>(k));
        row->GetGameObject()->SetActive(true);
        if (engine::Transform* icon = row->Find("icon"))
            if (auto* image = icon->GetGameObject()->GetComponent<engine::Image>())
                image->sprite = PropIcon(step.propIDArr[k]);
        // A null pocket counts as holding 0 of the material, so the row still shows its need.
        const int have = pocket ? KnapsackManager::GetPropCount(*pocket, step.propIDArr[k]) : 0;
        if (engine::Transform* progress = row->Find("progress"))
            if (auto* text = progress->GetGameObject()->GetComponent<engine::Text>())
                text->text = ProgressText(have, step.countArr[k]);
    }
    for (int k = static_cast<int>(step.propIDArr.size()); k < items->ChildCount(); ++k)
        items->GetChild(k)->GetGameObject()->SetActive(false);
}

void UpgradeBuildPanel::OnButtonClick(const std::string& btName) {
    if (btName == kCloseButton) PlayUICloseAnim(panel.Get(), scaleImg.Get());
    if (btName == kUpgradeButton) UpgradeBuild();
}

// The materials go and the level rises in one save, before the progress screen plays.
void UpgradeBuildPanel::UpgradeBuild() {
    if (!buildUpgradeData || !DataManager::instance) return;
    const JsonDataModule::BuildUpgradeData step = *buildUpgradeData;
    const auto& pocket = KnapsackManager::Knapsack_Pocket;
    if (!pocket || !KnapsackManager::IsOwnerPropArr(*pocket, step.propIDArr, step.countArr)) {
        UIManager::ShowToast("材料不足", true);
        return;
    }
    // A reference to the live save list, so raising level->count below changes the record that
    // gets saved.
    auto& levels = DataManager::instance->saveModuleData.nativeBuildList;
    const auto level = std::find_if(levels.begin(), levels.end(),
                                    [&step](const auto& record) { return record.propID == step.propID; });
    // Tested before anything is deducted, so a building without a record costs the player no
    // materials.
    if (level == levels.end()) {
        engine::Log::Error("未找到建筑等级：" + std::to_string(static_cast<int>(step.propID)));
        UIManager::ShowToast("升级失败", true);
        return;
    }
    {
        DataManager::SaveScope saveOnce;
        level->count += 1;
        KnapsackManager::DeductKnapsackProp(step.propIDArr, step.countArr);
        DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    }
    // Copied into a local so that the callback can capture it by value and depend on neither this
    // panel nor the step.
    const PropID propID = step.propID;
    UIManager::ShowUpgradeProgressPanel(propID, "升级" + UpgradeItemName(propID), [propID] {
        KnapsackManager::SavePlayerPropData(propID, 1, KnapsackModule::PropGetType::Build);
    });
    PlayUICloseAnim(panel.Get(), scaleImg.Get());
}
