/*
 * Keeps the mount roster on screen: the count line, the cells, the selected mount and its side
 * panels. InitView redraws what depends on the whole roster, InitItemGrid starts the selection
 * again, and SelectCell moves it; the last two need the cells' parent group. Selected turns
 * currentIndex into a record, and the side panel and button handlers all go through it. Roster
 * changes arrive as Event_UpdateMountPanel, while a changed selection is announced with
 * Event_UpdateLikeFood for the food strip.
 */
#include "game/ui/MountList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/JsonDataModule/MapAssetsZooData.h"
#include "game/core/PathData.h"
#include "game/creatures/AssetsManager.h"
#include "game/mounts/MountManager.h"
#include "game/ui/MaterialPanel.h"
#include "game/ui/MounItemGrid.h"
#include "game/ui/PropMsgPanel.h"
#include "game/ui/UIManager.h"

void MountList::Awake() {
    EventListener::On<bool>(PathData::Event_UpdateMountPanel,
                            EventCallBackOf<bool>(this, &MountList::OnUpdateMountPanel));
    // Lets OnDestroy skip the unsubscription when Awake never got as far as subscribing.
    listening = true;
    if (!group) return;
    for (int i = 0; i < group->ChildCount(); ++i) {
        engine::GameObject* cell = group->GetChild(i)->GetGameObject();
        auto* grid = cell->GetComponent<MounItemGrid>();
        // Cells without the component get one here, so the layout needs nothing but children. The
        // child index becomes the index of the owned mount.
        if (!grid) grid = cell->AddComponent<MounItemGrid>();
        grid->mountList = this;
        grid->index = i;
    }
}

void MountList::OnDestroy() {
    if (!listening) return;
    try {
        EventListener::Off<bool>(PathData::Event_UpdateMountPanel,
                                 EventCallBackOf<bool>(this, &MountList::OnUpdateMountPanel));
    } catch (const EventListenerError&) {
        // The bus was cleared already (leaving for the menu).
    }
}

void MountList::OnEnable() {
    InitView();
    InitItemGrid();
}

void MountList::InitView() {
    const SaveModuleData& save = DataManager::instance->saveModuleData;
    const int owned = static_cast<int>(save.MountSaveDataList.size());
    // The parent of the wxf text is switched, not the text alone, and it shows only while no mount
    // is owned.
    if (wxf && wxf->GetTransform()->Parent())
        wxf->GetTransform()->Parent()->GetGameObject()->SetActive(owned == 0);
    // Two owned mounts with a capacity of 5 end in "2/5".
    if (zqsl) zqsl->text = "坐骑数量:" + std::to_string(owned) + "/" + std::to_string(save.mountListCount);
    RefreshCells();
}

void MountList::InitItemGrid() {
    // With -1 here, SelectCell(0) counts as a change even if cell 0 was selected before, so the
    // food strip is refreshed each time the selection restarts.
    currentIndex = -1;
    if (DataManager::instance->saveModuleData.MountSaveDataList.empty()) {
        if (checked_img) checked_img->GetGameObject()->SetActive(false);
        if (propMsgPanel) propMsgPanel->GetGameObject()->SetActive(false);
        if (materialPanel) materialPanel->GetGameObject()->SetActive(false);
        if (statePanel) statePanel->SetActive(false);
        return;
    }
    SelectCell(0);
}

void MountList::RefreshCells() {
    if (!group) return;
    for (int i = 0; i < group->ChildCount(); ++i)
        if (auto* grid = group->GetChild(i)->GetComponent<MounItemGrid>()) grid->Refresh();
}

void MountList::SelectCell(int index) {
    const auto& owned = DataManager::instance->saveModuleData.MountSaveDataList;
    // The index must name a non-null owned record and an existing cell. Otherwise the old
    // selection and marker stay as they are.
    if (index < 0 || index >= static_cast<int>(owned.size()) || !owned[static_cast<size_t>(index)] ||
        !group || index >= group->ChildCount())
        return;
    const bool changed = index != currentIndex;
    currentIndex = index;
    if (checked_img) {
        engine::Transform* cell = group->GetChild(index);
        // On the cell, just under its icon: the mark frames the icon instead of tinting it.
        engine::Transform* image = cell->Find("img");
        checked_img->GetTransform()->SetParent(cell, false);
        checked_img->GetTransform()->SetLocalPosition(engine::Vector3::zero());
        if (image) checked_img->GetTransform()->SetSiblingIndex(image->GetSiblingIndex());
        checked_img->GetGameObject()->SetActive(true);
    }
    if (propMsgPanel) {
        propMsgPanel->GetGameObject()->SetActive(true);
        propMsgPanel->ShowPropMessage(*owned[static_cast<size_t>(index)]);
    }
    // Sent after currentIndex is set, because MountPanel::UpdateLikesFoods answers by calling
    // Selected. Clicking the selected cell again sends nothing, which leaves the chosen food
    // alone.
    if (changed) EventListener::Dispatch(PathData::Event_UpdateLikeFood);
    UpdateMountMsgPanel();
}

// The range is checked on each call because the roster may have shrunk since the selection. The
// result shares the record with the save data, so a write through it, such as the hp in
// MountPanel::OnStartFood, changes the saved mount.
std::shared_ptr<KnapsackModule::MountSaveData> MountList::Selected() const {
    const auto& owned = DataManager::instance->saveModuleData.MountSaveDataList;
    if (currentIndex < 0 || currentIndex >= static_cast<int>(owned.size())) return nullptr;
    return owned[static_cast<size_t>(currentIndex)];
}

void MountList::OnUpdateMountPanel(bool isInit) {
    // A hidden list can ignore the event, since OnEnable rebuilds everything when it is shown.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    if (isInit) {
        InitView();
        InitItemGrid();
        return;
    }
    // The selection survives this branch: after feeding mount 2, its cell stays selected and its
    // details are read again.
    InitView();
    if (const auto record = Selected(); record && propMsgPanel) propMsgPanel->ShowPropMessage(*record);
    UpdateMountMsgPanel();
}

void MountList::UpdateMountMsgPanel() {
    const auto record = Selected();
    if (!record) return;
    const bool injured = MountManager::IsInjured(*record);
    if (materialPanel) {
        materialPanel->GetGameObject()->SetActive(!injured);
        if (!injured) materialPanel->UpdateMaterial(*record);
    }
    if (statePanel) statePanel->SetActive(injured);
    if (state_icon && AssetsManager::instance) {
        const auto* row = MountManager::GetMountData(record->propID);
        state_icon->sprite = row ? AssetsManager::instance->GetIconSprite2D(row->skin) : nullptr;
    }
    // Both callers fill propMsgPanel before calling this method, so the visibility set here comes
    // last.
    if (propMsgPanel) {
        if (propMsgPanel->property_value_1)
            propMsgPanel->property_value_1->GetGameObject()->SetActive(!injured);
        if (propMsgPanel->property_value_2)
            propMsgPanel->property_value_2->GetGameObject()->SetActive(!injured);
    }
    // The same test as in OnStateClick, so the label names what the button will do.
    if (stateButtonText)
        stateButtonText->text =
            MountManager::Instance().FindInCurrentMounts(record->soleID) ? kRestLabel : kDeployLabel;
}

// The result tells MountPanel whether the name is used up. The upgrade button returns true without
// acting, and unknown names return false so that MountPanel can try them itself.
bool MountList::OnButtonClick(const std::string& buttonName) {
    if (buttonName == kStateButton)
        OnStateClick();
    else if (buttonName == kReleaseButton)
        OnReleaseClick();
    else
        // Mount levels never change.
        return buttonName == kUpgradeButton;
    return true;
}

void MountList::OnStateClick() {
    const auto record = Selected();
    if (!record) return;
    MountManager& roster = MountManager::Instance();
    if (roster.FindInCurrentMounts(record->soleID))
        roster.MountRest(record->soleID);
    else
        roster.DeployMount(record->soleID);
}

void MountList::OnReleaseClick() {
    const auto record = Selected();
    if (!record) return;
    // A deployed mount has to be rested before it can be released.
    if (MountManager::Instance().FindInCurrentMounts(record->soleID)) {
        UIManager::ShowToast("无法放生使用中的坐骑", true);
        return;
    }
    MountManager::Instance().RemoveMount(record);
}
