/*
 * Fills the material cells for a crafting recipe or for a mount, and swaps the details panel while
 * a cell is pressed. Both UpdateMaterial overloads settle the hint and the make button, then pass
 * two parallel lists to ShowMaterials. The recipe overload keeps its recipe in makeData, which the
 * press handler reads; the mount overload empties it, so a press there shows no material. Cells
 * are matched to materials purely by child position under materialGraup.
 */
#include "game/ui/MaterialPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/creatures/AssetsManager.h"
#include "game/items/KnapsackManager.h"
#include "game/missions/GuidanceMananger.h"
#include "game/ui/ForgePanel.h"
#include "game/ui/ItemGrid.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/PropMsgPanel.h"

#include <algorithm>

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

// The sibling index serves as the material index, so the cells must stay direct children of
// materialGraup in material order, with no other child between them.
void MaterialPanel::Cell::OnPointerDown(engine::PointerEventData&) {
    if (panel) panel->OnMaterialItemDown(GetTransform()->GetSiblingIndex());
}

void MaterialPanel::Cell::OnPointerUp(engine::PointerEventData&) {
    if (panel) panel->OnMaterialItemUp(GetTransform()->GetSiblingIndex());
}

// Equal amounts count as enough: 5 of 5 is all green, while 3 of 5 gives a red 3 and a dark "/5".
std::string MaterialPanel::ProgressText(int have, int need) {
    const std::string h = std::to_string(have);
    const std::string n = std::to_string(need);
    if (have < need)
        return "<color=#A61811>" + h + "</color><color=#48463E>/</color><color=#48463E>" + n + "</color>";
    return "<color=#56910D>" + h + "/" + n + "</color>";
}

void MaterialPanel::UpdateMaterial(PropID propID) {
    if (!materialGraup) return;
    const auto& recipes = PropData::MakeData();
    const auto found = std::find_if(recipes.begin(), recipes.end(),
                                    [propID](const auto& recipe) { return recipe.makePropID == propID; });
    // A prop without a recipe leaves makeData as it was, and the recipe already held is drawn
    // again with fresh counts.
    if (found != recipes.end()) makeData = *found;
    if (makeData) {
        // The same test as in MakePanel::OnMakeButtonClick: no place, or B_Knapsack as the first
        // place, means hand-made. The two must agree, or the button would show for recipes that
        // the click refuses.
        const bool byHand = makeData->makePos.empty() || makeData->makePos[0] == PropID::B_Knapsack;
        if (hint && !byHand) {
            const auto station = KnapsackManager::GetPropData(makeData->makePos[0]);
            hint->text = "该物品需要使用" + (station ? station->Name() : std::string()) + "进行制做!";
            hint->GetGameObject()->SetActive(true);
            ShowMakeButton(false);
        } else {
            if (hint) hint->GetGameObject()->SetActive(false);
            ShowMakeButton(true);
        }
        ShowMaterials(makeData->propArr, makeData->countArr);
    }
    GuidanceMananger* guide = GuidanceMananger::instance.Get();
    if (!guide) return;
    const bool pointCamping = propID == PropID::B_CampingFrame &&
                              guide->CheckMakeData(11, PropID::B_CampingFrame) && guide->currentStep <= 3;
    // This method also runs again after a make, so lastProp keeps the guide from pointing at the
    // barbecue a second time in a row. It is written only when one of the two cases matches;
    // browsing other recipes does not reset it.
    const bool pointBarbecue = propID == PropID::C_Barbecue && guide->CheckMakeData(12, PropID::C_Barbecue) &&
                               lastProp != PropID::C_Barbecue;
    if (!pointCamping && !pointBarbecue) return;
    lastProp = propID;
    if (engine::GameObject* forge = engine::GameObject::Find(PathData::UIPanel_ForgePanel))
        if (auto* screen = forge->GetComponent<ForgePanel>(); screen && screen->okBtn)
            guide->SetGuideTarget(screen->okBtn.Get(), false);
}

void MaterialPanel::UpdateMaterial(const KnapsackModule::MountSaveData& mount) {
    const auto* row = PropData::GetMountData(mount);
    if (hint) hint->GetGameObject()->SetActive(false);
    ShowMakeButton(false);
    // Without this, pressing a mount's cell would show a material of the last recipe.
    makeData.reset();
    // A mount without a table row passes empty lists, which hides all the cells.
    ShowMaterials(row ? row->propArr : std::vector<PropID>{}, row ? row->countArr : std::vector<int>{});
}

void MaterialPanel::ShowMaterials(const std::vector<PropID>& propArr, const std::vector<int>& countArr) {
    if (!materialGraup) return;
    // A material needs both an id and an amount: 3 ids with 2 amounts show 2 cells. Materials
    // beyond the last child are not drawn.
    const std::size_t materials = std::min(propArr.size(), countArr.size());
    const auto& pocket = KnapsackManager::Knapsack_Pocket;
    for (int k = 0; k < materialGraup->ChildCount(); ++k) {
        engine::Transform* cell = materialGraup->GetChild(k);
        const bool shown = static_cast<std::size_t>(k) < materials;
        cell->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        const PropID material = propArr[static_cast<std::size_t>(k)];
        if (engine::Transform* icon = cell->Find("icon"))
            if (auto* image = icon->GetGameObject()->GetComponent<engine::Image>()) {
                const auto prop = KnapsackManager::GetPropData(material);
                image->sprite = prop && AssetsManager::instance
                                    ? AssetsManager::instance->GetIconSprite2D(prop->Skin())
                                    : nullptr;
            }
        // Without a pocket the owned amount reads as 0, so a cell shows for example 0/3.
        if (engine::Transform* progress = cell->Find("progress"))
            if (auto* label = progress->GetGameObject()->GetComponent<engine::Text>())
                label->text = ProgressText(pocket ? KnapsackManager::GetPropCount(*pocket, material) : 0,
                                           countArr[static_cast<std::size_t>(k)]);
    }
}

void MaterialPanel::ShowMakeButton(bool isShow) {
    if (engine::Transform* button = GetTransform()->Find(kMakeButton))
        button->GetGameObject()->SetActive(isShow);
}

void MaterialPanel::OnMaterialItemDown(int index) {
    if (!propMsgPanel || !makeData || index < 0) return;
    const auto k = static_cast<std::size_t>(index);
    if (k >= makeData->propArr.size() || k >= makeData->countArr.size()) return;
    propMsgPanel->ShowPropMessage(makeData->propArr[k], makeData->countArr[k]);
}

// Puts back the details of the entry selected in the list, whichever cell was released. With no
// selection the panel keeps the material.
void MaterialPanel::OnMaterialItemUp(int) {
    if (!propMsgPanel || !groupList) return;
    auto* list = groupList->GetComponent<KnapsackList>();
    ItemGrid* selected = list ? list->currentItemGrid.Get() : nullptr;
    const auto* entry = selected ? selected->GetItemGridData() : nullptr;
    if (entry) propMsgPanel->ShowPropMessage(*entry, list);
}
