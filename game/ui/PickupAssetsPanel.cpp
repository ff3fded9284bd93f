/*
 * Moves item stacks between a source container and the pocket and keeps the buttons in step with
 * what is selected. SetData picks the container from the item id and stores it in source, which
 * the button handlers then work on, so it has to run before a press can move anything out. A press
 * reaches OnButtonClick, which runs one handler and then refreshes both lists. The handlers change
 * the containers' own slots, not the entries the lists show, and the delete path finishes later,
 * when the pop-up is answered.
 */
#include "game/ui/PickupAssetsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/GameWorld.h"
#include "game/core/PathData.h"
#include "game/core/PopUpType.h"
#include "game/creatures/EnemyAI.h"
#include "game/items/KnapsackManager.h"
#include "game/items/MainBoxAssets.h"
#include "game/items/Prop3D.h"
#include "game/missions/GuidanceMananger.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/GamePanel.h"
#include "game/ui/ItemGrid.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/UIManager.h"

#include <cstddef>

using KnapsackModule::ItemGridData;
using KnapsackModule::KnapsackData;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

// A HUD button while it shows, as the tutorial points at it; none otherwise.
engine::Image* ShownHudButton(engine::Handle<engine::GameObject> GamePanel::*button) {
    engine::GameObject* hud = UIManager::GetExistUIPanel(PathData::UIPanel_GamePanel);
    auto* panel = hud ? hud->GetComponent<GamePanel>() : nullptr;
    // The member pointer chooses the field, so these checks serve both tame_bt and pickUpButton; a
    // missing HUD, panel or button ends in nullptr.
    engine::GameObject* object = panel ? (panel->*button).Get() : nullptr;
    return object && object->ActiveInHierarchy() ? object->GetComponent<engine::Image>() : nullptr;
}

bool HoldsItem(const KnapsackData& knapsack) {
    for (const ItemGridData& slot : knapsack.propDataList)
        if (slot.propID != PropID::Null && slot.count > 0) return true;
    return false;
}

// The container's own slot behind a shown entry (lists may show a packed copy): the one at its
// rawIndex, while it still holds that item.
ItemGridData* ContainerSlot(KnapsackData& knapsack, const ItemGridData& entry) {
    // Both bounds are tested as int before the cast below, which would turn -1 into a huge index.
    // With 5 slots, 0 to 4 pass and 5 gives nullptr.
    if (entry.rawIndex < 0 || entry.rawIndex >= static_cast<int>(knapsack.propDataList.size()))
        return nullptr;
    ItemGridData& slot = knapsack.propDataList[static_cast<std::size_t>(entry.rawIndex)];
    // The item id is compared as the slot may have been emptied or refilled since the entry was
    // made; the count is not, so a stack that shrank from 10 to 6 still matches.
    return slot.propID != PropID::Null && slot.propID == entry.propID ? &slot : nullptr;
}

void HideBanner() {
    if (ADManager::instance) ADManager::instance->hideBanner();
}

} // namespace

void PickupAssetsPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
    EventListener::On(PathData::Event_UpdateKnapsackListFunctionButtonState,
                      EventCallBack(this, &PickupAssetsPanel::UpdateFunctionButtonState));
    // Set last, so OnDestroy unregisters only after a registration that went through.
    listening = true;
}

void PickupAssetsPanel::OnDestroy() {
    if (!listening) return;
    try {
        EventListener::Off(PathData::Event_UpdateKnapsackListFunctionButtonState,
                           EventCallBack(this, &PickupAssetsPanel::UpdateFunctionButtonState));
    } catch (const EventListenerError&) {
        // The bus was cleared already (leaving for the menu).
    }
}

void PickupAssetsPanel::OnEnable() {
    Init();
    if (GuidanceMananger::GuideStep() == 9 && GuidanceMananger::instance && getAllButton)
        GuidanceMananger::instance->InvokeShowFinger(getAllButton->GetComponent<engine::Image>());
    HideBanner();
}

void PickupAssetsPanel::OnDisable() {
    // source outlives the closing, so its slots can still be checked here; when none holds an
    // item, the event goes out with false.
    if (source && !HoldsItem(*source))
        EventListener::Dispatch(PathData::Event_UpdatePickButtonUpActive, false);
    if (GuidanceMananger::GuideStep() == 10 && GuidanceMananger::instance)
        GuidanceMananger::instance->HideFinger();
    HideBanner();
    UI_Ctrl::OnDisable();
}

std::shared_ptr<KnapsackData> PickupAssetsPanel::CurrentChest() {
    if (!GameWorld::instance || !GameWorld::instance->player) return nullptr;
    Prop3D* prop = GameWorld::instance->player->currentProp3D.Get();
    if (!prop || prop->propID != PropID::D_MainBox) return nullptr;
    auto* chest = prop->GetComponent<MainBoxAssets>();
    return chest ? chest->knapsackData : nullptr;
}

EnemyAI* PickupAssetsPanel::CurrentCreature() {
    if (!GameWorld::instance || !GameWorld::instance->player) return nullptr;
    engine::GameObject* creature = GameWorld::instance->player->currentEnemy.Get();
    return creature ? creature->GetComponent<EnemyAI>() : nullptr;
}

void PickupAssetsPanel::SetData(PropID id, std::shared_ptr<KnapsackData> knapsackData) {
    propID = id;
    std::shared_ptr<KnapsackData> shown;
    std::string title;
    if (id == PropID::B_Storage) {
        shown = knapsackData;
        title = "储物箱";
    } else if (id == PropID::D_MainBox) {
        shown = CurrentChest();
        title = "宝箱";
    } else if (auto* creature = CurrentCreature()) {
        // A fallen creature's loot, titled with its name.
        shown = creature->assetsKnapsackData;
        title = shown ? shown->name : "";
    }
    if (!shown) {
        RefreshLists();
        return;
    }
    source = shown;
    if (title_2) title_2->text = title;
    if (canelButtonText) canelButtonText->text = id == PropID::B_Storage ? kStoreLabel : kDeleteLabel;
    if (zooAssetsList) {
        zooAssetsList->knapsackData = source;
        // The selection is a grid of the container shown before, so it is dropped before the list
        // is rebuilt from the new one.
        zooAssetsList->currentItemGrid.Reset();
        zooAssetsList->InitData();
        zooAssetsList->InitView();
    }
    RefreshLists();
}

ItemGridData* PickupAssetsPanel::SelectedItem(KnapsackList* list) {
    if (!list || !list->currentItemGrid) return nullptr;
    ItemGridData* entry = list->currentItemGrid->GetItemGridData();
    return entry && entry->propID != PropID::Null && entry->count > 0 ? entry : nullptr;
}

void PickupAssetsPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == kCloseButton) {
        // Hidden first: OnDisable hides the finger at step 10, the step at which GuideAfterClose
        // may set a new target.
        UIManager::HidePnael(PathData::UIPanel_PickupAssetsPanel);
        GuideAfterClose();
        return;
    }
    if (buttonName == kGetButton)
        OnGet();
    else if (buttonName == kGetAllButton)
        OnGetAll();
    else if (buttonName == kCancelButton)
        OnCancel();
    RefreshLists();
}

void PickupAssetsPanel::OnGet() {
    DataManager::SaveScope saveOnce;
    ItemGridData* shown = SelectedItem(zooAssetsList.Get());
    auto& pocket = KnapsackManager::Knapsack_Pocket;
    // The list entry names the stack, while the slot in source is what gets read and emptied; a
    // stale entry yields none and nothing moves.
    ItemGridData* item = shown && source ? ContainerSlot(*source, *shown) : nullptr;
    if (!item || !pocket) return;
    // True here means the whole stack fits, since false brings up the full-backpack toast and
    // leaves both sides untouched.
    if (!KnapsackManager::IsImpletion(*pocket, item->propID, item->count)) {
        UIManager::ShowToast("背包已满", false);
        return;
    }
    // Added before the source slot is destroyed, because id, count, get type and hp are read from
    // that slot.
    KnapsackManager::AddProp(*pocket, item->propID, item->count, item->propGetType, item->hp);
    KnapsackManager::DestroyProp(*item);
    SaveProgress();
}

void PickupAssetsPanel::GuideAfterClose() {
    GuidanceMananger* guide = GuidanceMananger::instance.Get();
    const int step = GuidanceMananger::GuideStep();
    if (!guide) return;
    if (engine::Image* tame = ShownHudButton(&GamePanel::tame_bt); tame && step == 10)
        guide->SetGuideTarget(tame, true);
    if (step == 9 && ShownHudButton(&GamePanel::pickUpButton)) guide->CheckButtonGuide(PropID::Z_DODO);
}

void PickupAssetsPanel::OnGetAll() {
    DataManager::SaveScope saveOnce;
    // Takes away the finger OnEnable pointed at this button in the same step.
    if (GuidanceMananger::GuideStep() == 9 && GuidanceMananger::instance)
        GuidanceMananger::instance->HideFinger();
    if (source && KnapsackManager::Knapsack_Pocket)
        KnapsackManager::PutinKnapsackAllProp(*source, *KnapsackManager::Knapsack_Pocket);
}

void PickupAssetsPanel::OnCancel() {
    DataManager::SaveScope saveOnce;
    ItemGridData* shown = SelectedItem(pocketList.Get());
    auto& pocket = KnapsackManager::Knapsack_Pocket;
    ItemGridData* item = shown && pocket ? ContainerSlot(*pocket, *shown) : nullptr;
    if (!item) return;
    if (propID == PropID::B_Storage) {
        if (!source) return;
        if (!KnapsackManager::IsImpletion(*source, item->propID, item->count)) {
            UIManager::ShowToast("储物箱已满", false);
            return;
        }
        KnapsackManager::AddProp(*source, item->propID, item->count, item->propGetType, item->hp);
        KnapsackManager::DestroyProp(*item);
        SaveProgress();
        return;
    }
    // Copied by value, because the pocket can change before the answer and a pointer into its
    // vector could dangle. The later lookup goes by the copy's rawIndex, so a pocket slot has to
    // carry its own position there.
    const ItemGridData chosen = *item;
    engine::Handle<PickupAssetsPanel> self = this;
    UIManager::ShowPopUpPanel(PopUpType::HINT, "是否删除该道具？", {}, [self, chosen] {
        DataManager::SaveScope saveOnce;
        auto& pocket = KnapsackManager::Knapsack_Pocket;
        ItemGridData* slot = pocket ? ContainerSlot(*pocket, chosen) : nullptr;
        if (!slot) return;
        KnapsackManager::DestroyProp(*slot);
        SaveProgress();
        // OnButtonClick has already done its refresh by the time of the answer, so this one is
        // needed; the handle covers a panel destroyed meanwhile.
        if (self) self->RefreshLists();
    });
}

void PickupAssetsPanel::RefreshLists() {
    if (zooAssetsList) zooAssetsList->Refresh();
    if (pocketList) pocketList->Refresh();
    // Last, because the button states are read from the selections the refreshed lists hold.
    UpdateFunctionButtonState();
}

void PickupAssetsPanel::UpdateFunctionButtonState() {
    const bool pocketItem = SelectedItem(pocketList.Get()) != nullptr;
    const bool sourceItem = SelectedItem(zooAssetsList.Get()) != nullptr;
    if (canelButton) SetButtonInteractable(canelButton.Get(), pocketItem);
    if (getButton) SetButtonInteractable(getButton.Get(), sourceItem);
    // Take-all depends on a selected source item too, though OnGetAll moves from the whole
    // container.
    if (getAllButton) SetButtonInteractable(getAllButton.Get(), sourceItem);
}

void PickupAssetsPanel::SaveProgress() {
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveModuleData);
}
