/*
 * Shows the entries of one item container as a grid of slots and carries out what the player does
 * with the selected one: use, equip, unload, split or delete. PropDataList chooses between the
 * container's own entries and filteredList, a copy packed by item type, according to showsOwnList.
 * An entry's rawIndex leads back to its place in the container, so changes go through it and not
 * through the slot's position. After a change the lists are redrawn, and AfterColumnChange passes
 * equipment changes on to WeaponCtrl. Selection is shared state: currentItemGrid names the slot,
 * UIManager::currentKnapsackList the list that the buttons act on.
 */
#include "game/ui/KnapsackList.h"

#include "game/building/BuildMananger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/core/records/EnumNames.h"
#include "game/items/ConsumablesProp.h"
#include "game/items/KnapsackManager.h"
#include "game/items/PropKind.h"
#include "game/missions/GuidanceMananger.h"
#include "game/missions/MissonGuide.h"
#include "game/player/WeaponCtrl.h"
#include "game/ui/ItemGrid.h"
#include "game/ui/KnapsackListGroup.h"
#include "game/ui/KnapsackPanel.h"
#include "game/ui/MaterialPanel.h"
#include "game/ui/PropGameCtrl.h"
#include "game/ui/PropMsgPanel.h"
#include "game/ui/SeparatePanel.h"
#include "game/ui/UIManager.h"

using engine::GameObject;
using KnapsackModule::ItemGridData;
using KnapsackModule::KnapsackManager;
using KnapsackModule::KnapsackType;
using KnapsackModule::PropGetType;
using KnapsackModule::PropID;
using KnapsackModule::PropType;

namespace {

constexpr const char* kSlotResource = "UI/item";
// The position of the equipment column whose change also switches the weapon in hand.
constexpr int kMainWeaponIndex = 0;
// After an eating or drinking sound, further ones are held back this long.
constexpr float kSoundGateSeconds = 1.5f;
// A recipe list scrolled further than this during the tutorial is put back near the top.
constexpr float kGuideScrollLimit = 80;
constexpr float kGuideScrollTop = 10;

const std::vector<PropType> kAllTypes = {PropType::Material, PropType::Consumab, PropType::Equipment,
                                         PropType::Weapon, PropType::Bulidng};

void SaveProgress() {
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveModuleData);
}

WeaponCtrl* PlayerWeapons() {
    return GameObject::FindObjectOfType<WeaponCtrl>();
}

// Decides only which sound ConsumeProp plays.
bool IsDrinkable(PropID id) {
    return id == PropID::C_Water || id == PropID::C_Honey || id == PropID::C_HpDrug;
}

} // namespace

// The result is a reference: with showsOwnList set, a change made through it changes the container
// itself, otherwise only the filtered copy. Without a container it is always the copy.
std::vector<ItemGridData>& KnapsackList::PropDataList() {
    if (showsOwnList && knapsackData) return knapsackData->propDataList;
    return filteredList;
}

// The pointer leads into the current list's vector, so it must not be kept across a call that
// rebuilds the list.
ItemGridData* KnapsackList::EntryAt(int index) {
    auto& list = PropDataList();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// Counts the container's places, empty ones included, not the entries that pass the filter.
int KnapsackList::EntryCount() const {
    return knapsackData ? static_cast<int>(knapsackData->propDataList.size()) : 0;
}

void KnapsackList::OnEnable() {
    InitData();
    InitView();
}

void KnapsackList::Start() {
    // Registered under this name so that the Invoke in ConsumeProp can reach it.
    RegisterMethod("SetPropUseSoundTimeCall", [this] { SetPropUseSoundTimeCall(); });
    if (isSelectFirst) InitItemGridSelect();
}

// If the name is empty or no container bears it, knapsackData keeps what it had. The filtered list
// is built here in any case; InitView then switches lists of other types than Make over to the
// container's own entries.
void KnapsackList::InitData() {
    if (!knapsacknName.empty() && DataManager::instance) {
        if (auto found = KnapsackManager::FindKnapsackByName(
                DataManager::instance->saveModuleData.saveKnapsackDataList, knapsacknName))
            knapsackData = found;
    }
    const bool isRecipes = knapsackData && knapsackData->name == kMakeKnapsackName;
    filteredList = GetPropDataList(isRecipes ? std::vector<PropType>{PropType::Consumab} : kAllTypes);
    showsOwnList = false;
}

// Needs InitData to have run. The choice of list and the making of slots come before RedrawAll,
// since each slot draws from the list chosen at that moment. With no container or an empty one,
// nothing is touched.
void KnapsackList::InitView() {
    if (!knapsackData || knapsackData->propDataList.empty()) return;
    if (knapsackType != KnapsackType::Make) showsOwnList = true;
    MakeSlots();
    RedrawAll();
    UpdateUseButtonState();
    if (knapsackType == KnapsackType::Make && GuidanceMananger::IsGuiding()) {
        if (auto* content = dynamic_cast<engine::RectTransform*>(group.Get())) {
            // During guidance a list scrolled to 120 goes back to 10, while one at 60 stays where
            // it is.
            engine::Vector2 at = content->AnchoredPosition();
            if (at.y > kGuideScrollLimit) content->SetAnchoredPosition({at.x, kGuideScrollTop});
        }
    }
    // Runs only when a slot was already selected, as when the list is shown again; the very first
    // selection is made in Start.
    if (isSelectFirst && currentItemGrid) InitItemGridSelect();
}

// Brings the slot count to rows times columns, a negative factor counting as 0. With maxRow 5 and
// lineNum 4, 24 slots lose the last 4, and 16 slots gain "item16" to "item19". knapsackData must
// be set, which InitView has checked.
void KnapsackList::MakeSlots() {
    if (!group) return;
    const int wanted = std::max(0, knapsackData->maxRow) * std::max(0, knapsackData->lineNum);
    // Removal has to be immediate: the loop reads the child count again each time, and a delayed
    // destroy would leave it unchanged.
    while (group->ChildCount() > wanted)
        engine::Object::DestroyImmediate(group->GetChild(group->ChildCount() - 1)->GetGameObject());
    for (int i = group->ChildCount(); i < wanted; ++i) {
        GameObject* slot = engine::Resources::Instantiate(kSlotResource, group.Get());
        if (!slot) return;
        slot->name = "item" + std::to_string(i);
    }
}

void KnapsackList::Refresh() {
    // A filtered list is a copy and must be rebuilt with the last filter to follow the container;
    // the container's own list is read directly.
    if (!showsOwnList) filteredList = GetPropDataList(propTypeArr);
    RedrawAll();
}

void KnapsackList::RedrawAll() {
    for (ItemGrid* itemGrid : ItemGrids())
        itemGrid->InitView();
}

// Children without an ItemGrid are left out, so a place in the result equals the child's position
// only while each child before it has one.
std::vector<ItemGrid*> KnapsackList::ItemGrids() const {
    std::vector<ItemGrid*> grids;
    if (!group) return grids;
    for (int i = 0; i < group->ChildCount(); ++i)
        if (auto* itemGrid = group->GetChild(i)->GetGameObject()->GetComponent<ItemGrid>())
            grids.push_back(itemGrid);
    return grids;
}

// Null when the list's panel is not a KnapsackPanel; equipping and unloading then do nothing.
KnapsackPanel* KnapsackList::HostKnapsackPanel() const {
    return parentPanel ? parentPanel->GetGameObject()->GetComponent<KnapsackPanel>() : nullptr;
}

void KnapsackList::InitItemGridSelect() {
    const ItemGridData* first = EntryAt(0);
    // With no item in the first entry, the selection and the marks stay as they were.
    if (!first || first->propID == PropID::Null) return;
    // Old marks go first, here and in the group's other lists. Done after CheckItemGrid, this
    // would wipe the new mark as well.
    CloseCheckedImages();
    if (knapsackListGroup) knapsackListGroup->CloseCheckedImages(unlockItemSprite);
    if (propMsgPanel) propMsgPanel->ShowPropMessage(*first, this);
    if (materialPanel) materialPanel->UpdateMaterial(first->propID);
    std::vector<ItemGrid*> grids = ItemGrids();
    if (!grids.empty()) {
        currentItemGrid = grids.front();
        CheckItemGrid(grids.front());
    }
    // Comes after currentItemGrid is set, because the button states are worked out from it.
    UpdateUseButtonState();
    EventListener::Dispatch(PathData::Event_UpdateKnapsackListFunctionButtonState);
    selectNum = 0;
}

// Packs the matching items to the front and remembers the filter for Refresh. In a container of 4
// whose only Consumab item has rawIndex 2, that item becomes entry 0, still with rawIndex 2, and
// entries 1 to 3 are empty.
std::vector<ItemGridData> KnapsackList::GetPropDataList(const std::vector<PropType>& arr) {
    propTypeArr = arr;
    std::vector<ItemGridData> list;
    if (!knapsackData) return list;
    for (const ItemGridData& entry : knapsackData->propDataList) {
        if (entry.propID == PropID::Null) continue;
        const auto prop = KnapsackManager::GetPropData(entry.propID);
        if (!prop || !IsPropType(arr, prop->PropType())) continue;
        list.emplace_back(entry.propID, entry.count, static_cast<int>(list.size()), entry.hp, entry.rawIndex,
                          entry.propGetType);
    }
    // Empty entries fill the copy up to the container's length, so the slots behind the last match
    // still have an entry to draw.
    for (int i = static_cast<int>(list.size()); i < EntryCount(); ++i)
        list.emplace_back(PropID::Null, 0, i, 0, i, PropGetType::Null);
    return list;
}

bool KnapsackList::IsPropType(const std::vector<PropType>& arr, PropType t) {
    return std::find(arr.begin(), arr.end(), t) != arr.end();
}

// Switches to a filtered copy. Here isFirst alone decides on selecting the first entry; the
// overload below also asks isSelectFirst.
void KnapsackList::UpdateItemGridDatas(const std::vector<PropType>& proptypeArr, bool isFirst) {
    filteredList = GetPropDataList(proptypeArr);
    showsOwnList = false;
    RedrawAll();
    if (isFirst) InitItemGridSelect();
}

// Goes back to the container's own entries, dropping a filtered view.
void KnapsackList::UpdateItemGridDatas(bool isFirst) {
    showsOwnList = true;
    RedrawAll();
    if (isFirst && isSelectFirst) InitItemGridSelect();
}

// Sets the buttons from the selected slot's entry. The label written here is more than text:
// OnOkButtonClick reads it back to choose the action, so labels and actions must be changed
// together.
void KnapsackList::UpdateUseButtonState() {
    PropGameCtrl* bar = propGameCtrl.Get();
    if (!bar) return;
    const auto enable = [](const engine::Handle<engine::Button>& button, bool on) {
        if (button) UI_Ctrl::SetButtonInteractable(button.Get(), on);
    };
    const auto label = [bar](const char* text) {
        if (bar->use_bt_text) bar->use_bt_text->text = text;
    };
    ItemGrid* selected = currentItemGrid.Get();
    const ItemGridData* entry = selected ? selected->GetItemGridData() : nullptr;
    if (!entry) {
        enable(bar->use_bt, false);
        enable(bar->separate_bt, false);
        enable(bar->delete_bt, false);
        return;
    }
    // Splitting needs at least two pieces, so a count of 1 disables it.
    enable(bar->separate_bt, entry->count > 1);
    if (knapsackType == KnapsackType::EquipmentColumn) {
        enable(bar->use_bt, true);
        enable(bar->delete_bt, false); // deleting acts on the pocket only
        label(kUnloadLabel);
        return;
    }
    // No definition means an empty or unknown item, with nothing to use or delete.
    const auto prop = selected->GetPropData();
    if (!prop) {
        enable(bar->use_bt, false);
        enable(bar->delete_bt, false);
        return;
    }
    enable(bar->delete_bt, true);
    if (prop->IsEquipment() || prop->IsWeapon()) {
        enable(bar->use_bt, true);
        label(kEquipLabel);
    } else {
        // Other kinds, such as materials, show the use label on a disabled button.
        enable(bar->use_bt, prop->IsConsumable() || prop->IsBuliding());
        label(kUseLabel);
    }
}

void KnapsackList::OnOkButtonClick() {
    DataManager::SaveScope saveOnce;
    KnapsackList* list = UIManager::currentKnapsackList.Get();
    if (!list) return;
    // The button acts on the list selected last, which may be another one. That list then finds
    // itself to be the current one, so the call is passed on only once.
    if (list != this) {
        list->OnOkButtonClick();
        return;
    }
    ItemGrid* selected = currentItemGrid.Get();
    ItemGridData* entry = selected ? selected->GetItemGridData() : nullptr;
    const auto prop = selected ? selected->GetPropData() : nullptr;
    // A copy taken before any action: the actions may relabel the button through
    // UpdateUseButtonState, and that must not set off a second action in the tests below.
    const std::string label =
        propGameCtrl && propGameCtrl->use_bt_text ? propGameCtrl->use_bt_text->text : "";
    if (entry && prop) {
        if (label == kUseLabel && prop->IsConsumable()) ConsumeProp(*entry, *prop);
        if (label == kUseLabel && prop->IsBuliding()) UseBuilding(*entry, *prop);
        if (label == kEquipLabel) OnEquipmentUp(HostKnapsackPanel());
        if (label == kUnloadLabel) OnEquipmentDischarge(HostKnapsackPanel(), *entry);
    }
    UpdateUseButtonState();
    SaveProgress();
}

void KnapsackList::ConsumeProp(const ItemGridData& entry, const KnapsackModule::Prop& prop) {
    const auto* consumable = dynamic_cast<const KnapsackModule::ConsumablesProp*>(&prop);
    // Eaten from the container this list shows, and only while that slot still holds the item.
    const ItemGridData* slot = knapsackData && entry.rawIndex >= 0 && entry.rawIndex < EntryCount()
                                   ? &knapsackData->propDataList[static_cast<std::size_t>(entry.rawIndex)]
                                   : nullptr;
    if (!consumable || !slot || slot->propID != entry.propID || slot->count < 1) return;
    // Copied because `entry` may be the very slot that is reduced next, and its ID is still needed
    // for the sound.
    const ItemGridData eaten = entry;
    KnapsackManager::ReductionSingleProp(*knapsackData, eaten, 1);
    if (DataManager* data = DataManager::instance.Get()) {
        if (consumable->foodFullValue != 0) data->UpdateFoodFull(consumable->foodFullValue);
        if (consumable->moistureValue != 0) data->UpdateMoisture(consumable->moistureValue);
        if (consumable->hpValue != 0) data->UpdatePlayerHp(consumable->hpValue);
    }
    // Only the sound is held back; eating again within 1.5 seconds still takes an item and applies
    // its values.
    if (isPropUseSoundTime) {
        if (SoundManager::instance)
            SoundManager::instance->PlaySound(IsDrinkable(eaten.propID) ? SoundName::drink : SoundName::eat,
                                              1);
        isPropUseSoundTime = false;
        Invoke("SetPropUseSoundTimeCall", kSoundGateSeconds);
    }
    UpdateItemGridDatas(true);
}

void KnapsackList::UseBuilding(const ItemGridData& entry, const KnapsackModule::Prop& prop) {
    // The building is carried now; its item goes from the pocket once it is put down.
    if (BuildMananger* build = BuildMananger::instance.Get()) {
        build->CreateBuilding(std::string(KnapsackModule::EnumName(prop.PropID())));
        // The callback is set only if a building is really being carried after CreateBuilding.
        if (build->isPickUp) {
            engine::Handle<KnapsackList> self = this;
            // The callback runs after this method has returned, so it holds a handle to the list,
            // which may be gone by then, and its own copy of the entry.
            build->currentList = BuildMananger::ItemList{entry.propID, [self, entry] {
                                                             if (!self || !KnapsackManager::Knapsack_Pocket)
                                                                 return;
                                                             KnapsackManager::ReductionSingleProp(
                                                                 *KnapsackManager::Knapsack_Pocket, entry, 1);
                                                             self->UpdateItemGridDatas(true);
                                                         }};
        }
    }
    if (parentPanel && parentPanel->GetGameObject()->name == PathData::UIPanel_KnapsackPanel)
        UIManager::HideCoreSystemPanel();
    if (GuidanceMananger::instance && GuidanceMananger::GuideStep() == 11)
        GuidanceMananger::instance->HideFinger();
}

// Moves the selected item to the column position that GetContainEquipmentTypeIndex picks by the
// drop rules; a negative answer means no place and shows the toast. The selected slot must have an
// entry, which OnOkButtonClick has tested.
void KnapsackList::OnEquipmentUp(KnapsackPanel* kp) {
    ItemGrid* selected = currentItemGrid.Get();
    if (!kp || !selected || !kp->equipmentList || !KnapsackManager::Knapsack_EquipmentColumn) return;
    ItemGrid::View view = selected->GetView();
    // The views are kept here until the lookup is over, since each one owns the item definition
    // that belongs to its grid view.
    std::vector<ItemGrid::View> column;
    std::vector<KnapsackManager::GridView> columnViews;
    for (ItemGrid* slot : kp->equipmentList->ItemGrids())
        column.push_back(slot->GetView());
    for (const ItemGrid::View& slotView : column)
        columnViews.push_back(slotView.grid);
    const int index = KnapsackManager::GetContainEquipmentTypeIndex(columnViews, view.grid);
    if (index < 0) {
        UIManager::ShowToast("装备栏已满", true);
        return;
    }
    // Must be read before the exchange, because AfterColumnChange compares it with what lies there
    // afterwards.
    const PropID before = KnapsackManager::Knapsack_EquipmentColumn->propDataList[index].propID;
    KnapsackManager::ExchangePropData(*knapsackData, selected->GetItemGridData()->rawIndex,
                                      *KnapsackManager::Knapsack_EquipmentColumn, index);
    AfterColumnChange(index, before);
    ClearSelection();
    if (kp->pocketList) kp->pocketList->UpdateItemGridDatas(true);
    kp->equipmentList->UpdateItemGridDatas(true);
}

// Moves a column item to the pocket in one of two ways: a consumable is added to the pocket by
// count, anything else changes places with a blank pocket slot. If there is no room, the item
// stays and a toast appears.
void KnapsackList::OnEquipmentDischarge(KnapsackPanel* kp, ItemGridData& itd) {
    auto& pocket = KnapsackManager::Knapsack_Pocket;
    if (!kp || !pocket || !knapsackData) return;
    // Position and ID are taken first, since `itd` refers to the entry that the move is about to
    // change.
    const int columnIndex = itd.rawIndex;
    const PropID before = itd.propID;
    if (KnapsackModule::IsConsumable(itd.propID)) {
        if (KnapsackManager::IsImpletion(*pocket, itd.propID, itd.count)) {
            // The copy keeps ID and count past DestroyProp, which is given the original; AddProp
            // needs both.
            const ItemGridData moved = itd;
            KnapsackManager::DestroyProp(itd);
            KnapsackManager::AddProp(*pocket, moved.propID, moved.count, PropGetType::Null);
        } else {
            UIManager::ShowToast("背包已满", true);
        }
    } else {
        const int blank = KnapsackManager::GetKnapsackBlankIndex(*pocket);
        if (blank < 0)
            UIManager::ShowToast("背包已满", true);
        else
            KnapsackManager::ExchangePropData(*knapsackData, columnIndex, *pocket, blank);
    }
    // Also reached after a failed move; the ID is then the same as before and AfterColumnChange
    // returns early.
    if (knapsackType == KnapsackType::EquipmentColumn) AfterColumnChange(columnIndex, before);
    if (kp->pocketList) kp->pocketList->UpdateItemGridDatas(true);
    if (kp->equipmentList) kp->equipmentList->UpdateItemGridDatas(true);
    ClearSelection();
}

// Brings the player's gear in line with one column position after a change. `before` is the ID
// that lay there earlier; if it is still the same, nothing happens. The old piece is taken off
// before the new one is put on.
void KnapsackList::AfterColumnChange(int index, PropID before) {
    const auto& column = KnapsackManager::Knapsack_EquipmentColumn;
    WeaponCtrl* weapons = PlayerWeapons();
    if (!column || !weapons || index < 0 || index >= static_cast<int>(column->propDataList.size())) return;
    const ItemGridData& now = column->propDataList[static_cast<std::size_t>(index)];
    if (now.propID == before) return;
    if (KnapsackModule::IsEquipment(before)) weapons->DischargeEquipment(before);
    if (KnapsackModule::IsEquipment(now.propID)) weapons->SwitchEquipment(now.propID);
    // Position 0 also sets the weapon in hand. If it now holds no weapon, for example after
    // unloading, the player gets W_Fist instead.
    if (index == kMainWeaponIndex)
        weapons->SwitchWeapon(
            KnapsackModule::IsWeapon(now.propID) ? now : ItemGridData(PropID::W_Fist, 1, 0, 0, 0), true);
    // The screen's attack, defence and speed follow what was put on at once.
    if (KnapsackPanel* screen = HostKnapsackPanel()) screen->UpdatePlayerBodyStrengthProperty();
}

void KnapsackList::OnSeparateButtonClick() {
    ItemGrid* selected = currentItemGrid.Get();
    if (!selected || !knapsackData) return;
    GameObject* panel = UIManager::ShowUIPanel(PathData::UIPanel_SeparatePanel);
    // The split panel gets both the slot and the container, so neither may be missing when it
    // opens.
    if (auto* separate = panel ? panel->GetComponent<SeparatePanel>() : nullptr)
        separate->SetSliderData(selected, knapsackData);
}

void KnapsackList::OnDeleteButtonClick() {
    KnapsackList* list = UIManager::currentKnapsackList.Get();
    if (!list || !list->currentItemGrid) return;
    // The answer comes later, so the callback holds only a handle and looks up selection and entry
    // afresh; either may have changed while the question was open.
    engine::Handle<KnapsackList> handle = list;
    UIManager::ShowPopUpPanel(PopUpType::HINT, "是否删除该道具？", {}, [handle] {
        DataManager::SaveScope saveOnce;
        KnapsackList* current = handle.Get();
        ItemGrid* selected = current ? current->currentItemGrid.Get() : nullptr;
        const ItemGridData* entry = selected ? selected->GetItemGridData() : nullptr;
        auto& pocket = KnapsackManager::Knapsack_Pocket;
        // Only a slot of the pocket itself: another list's entry is not what the player chose.
        if (!entry || !pocket || current->knapsackData != pocket || entry->rawIndex < 0 ||
            entry->rawIndex >= static_cast<int>(pocket->propDataList.size()))
            return;
        ItemGridData& slot = pocket->propDataList[static_cast<std::size_t>(entry->rawIndex)];
        // Only the item the player chose: a list over another container may share the position.
        if (slot.propID == PropID::Null || slot.propID != entry->propID) return;
        KnapsackManager::DestroyProp(slot);
        SaveProgress();
        current->ShowAfterChange();
    });
}

// Redraws after a removal and selects the first entry. A Make list keeps its last filter, the
// others show the container's own entries.
void KnapsackList::ShowAfterChange() {
    if (knapsackType == KnapsackType::Make) {
        UpdateItemGridDatas(propTypeArr, true);
        return;
    }
    showsOwnList = true;
    RedrawAll();
    InitItemGridSelect();
}

// Selects the item a mission asks for, but only if the mission's item is to be made or built;
// otherwise it returns without ending the guide.
void KnapsackList::GuideSelectItemGrid(PropID propID) {
    const auto* guide = MissonGuide::instance.Get();
    if (!guide || !guide->currentMissonData) return;
    const PropGetType way = guide->currentMissonData->propGetType;
    if (way != PropGetType::Make && way != PropGetType::Build) return;
    // Must come before the slots and entries are read, since it changes the filter and with it the
    // list that PropDataList returns.
    if (way == PropGetType::Make) GuideChange(propID);
    std::vector<ItemGrid*> grids = ItemGrids();
    auto& list = PropDataList();
    // Stops at the shorter of entries and slots. The search goes on after a match, so if the ID
    // appears twice, the later entry ends up selected.
    for (std::size_t i = 0; i < list.size() && i < grids.size(); ++i) {
        if (list[i].propID != propID) continue;
        CloseCheckedImages();
        selectNum = static_cast<int>(i);
        if (propMsgPanel) propMsgPanel->ShowPropMessage(list[i], this);
        if (materialPanel) materialPanel->UpdateMaterial(propID);
        currentItemGrid = grids[i];
        UpdateUseButtonState();
        CheckItemGrid(grids[i]);
    }
    // Ends the guide even if no entry matched.
    MissonGuide::instance->ExitGuide();
}

// Turns on the third toggle of "bt_items" beside this list, then shows the types that go with the
// item's kind digit.
void KnapsackList::GuideChange(PropID propID) {
    engine::Transform* parent = GetTransform()->Parent();
    if (engine::Transform* toggles = parent ? parent->Find("bt_items") : nullptr;
        toggles && toggles->ChildCount() > 2)
        if (auto* toggle = toggles->GetChild(2)->GetGameObject()->GetComponent<engine::Toggle>())
            toggle->SetIsOn(true);
    std::vector<PropType> filter;
    switch (KnapsackModule::PropKindDigit(propID)) {
    case '1':
        filter = {PropType::Material};
        break;
    case '2':
        filter = {PropType::Consumab};
        break;
    // Weapons and equipment share one filter, so both digits lead to the same view.
    case '3':
    case '4':
        filter = {PropType::Weapon, PropType::Equipment};
        break;
    case '5':
        filter = {PropType::Bulidng};
        break;
    default:
        // Any other digit leaves the list as it is shown now.
        return;
    }
    // Comes after the toggle, so this filter has the last word if switching the toggle sets one
    // too.
    UpdateItemGridDatas(filter, true);
}

// Changes only slots that carry the selected sprite; a slot with another background keeps it.
void KnapsackList::CloseCheckedImages() {
    for (ItemGrid* itemGrid : ItemGrids())
        if (itemGrid->item && itemGrid->item->sprite == checkedSprie)
            itemGrid->item->sprite = unlockItemSprite;
}

// True when at least one shown entry holds an item, false when all are empty or there are none.
bool KnapsackList::CheckEmpty() {
    const auto& list = PropDataList();
    return std::any_of(list.begin(), list.end(),
                       [](const ItemGridData& entry) { return entry.propID != PropID::Null; });
}

void KnapsackList::SetPropUseSoundTimeCall() {
    isPropUseSoundTime = true;
}

void KnapsackList::ClearSelection() {
    if (ItemGrid* selected = currentItemGrid.Get())
        if (selected->item) selected->item->sprite = unlockItemSprite;
    currentItemGrid.Reset();
    // Called after the reset, so it finds no selection and disables the use, split and delete
    // buttons.
    UpdateUseButtonState();
}

void KnapsackList::CheckItemGrid(ItemGrid* itemGrid) {
    if (!itemGrid || !itemGrid->item) return;
    itemGrid->item->sprite = checkedSprie;
    // The group keeps the image so that a selection made in another of its lists can clear this
    // mark.
    if (knapsackListGroup) knapsackListGroup->checkedImageList.push_back(itemGrid->item);
}

// Makes the clicked slot the selection: message, marks, sound, then buttons. A slot past the end
// of the list has no entry and is ignored, but an empty entry can be selected. `itemGrid` must not
// be null.
void KnapsackList::SelectItemGrid(ItemGrid* itemGrid) {
    const ItemGridData* entry = itemGrid->GetItemGridData();
    if (!entry) return;
    if (propMsgPanel) propMsgPanel->ShowPropMessage(*entry, this);
    const int count = EntryCount();
    for (ItemGrid* slot : ItemGrids()) {
        // Slots past the container's length are skipped and keep the background they have.
        if (slot->Index() >= count || !slot->item) continue;
        if (slot == itemGrid) {
            // The group's old marks are cleared before this slot is marked, otherwise the new mark
            // would go with them.
            if (knapsackListGroup) knapsackListGroup->CloseCheckedImages(unlockItemSprite);
            CheckItemGrid(slot);
        } else {
            slot->item->sprite = unlockItemSprite;
        }
    }
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundName::gridDown, 0.5f);
    // Slot and list are both set before the button update and the event, so that whatever reads
    // the selection from there on sees the new one.
    currentItemGrid = itemGrid;
    UIManager::currentKnapsackList = this;
    if (materialPanel) materialPanel->UpdateMaterial(entry->propID);
    UpdateUseButtonState();
    EventListener::Dispatch(PathData::Event_UpdateKnapsackListFunctionButtonState);
}
