/*
 * Draws one cell of an item list and turns presses, clicks and drags on it into descriptions,
 * selections and item moves. A cell stores no item: its sibling index selects an entry of the
 * KnapsackList two levels above, and InitView redraws from that. A pointer press on an item arms
 * both a long-press timer and a possible carry; OnDrag then either moves the list's shared carry
 * picture or scrolls, and OnPointerUp hands a carried item to Drop, which checks both cells before
 * exchanging their entries. The guide hooks run alongside drawing, clicking and dropping to move
 * the tutorial on.
 */
#include "game/ui/ItemGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/core/records/RewardType.h"
#include "game/creatures/AssetsManager.h"
#include "game/items/EquipmentProp.h"
#include "game/missions/GuidanceMananger.h"
#include "game/missions/MissonGuide.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/KnapsackListGroup.h"
#include "game/ui/KnapsackPanel.h"
#include "game/ui/TameZooPanel.h"
#include "game/ui/UIManager.h"

#include <string>

using engine::GameObject;
using KnapsackModule::ItemGridData;
using KnapsackModule::KnapsackManager;
using KnapsackModule::KnapsackType;
using KnapsackModule::PropID;
using KnapsackModule::PropType;

namespace {

// Gives null for a missing component as well as for a plain transform, so callers can pass handles
// that were never filled.
engine::RectTransform* RectOf(const engine::Component* component) {
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}

// Averages two opposite corners: (100, 200) and (180, 260) give (140, 230). Without a rect the
// result is a default vector, not an error.
engine::Vector2 ScreenCentre(const engine::Component* component) {
    engine::RectTransform* rect = RectOf(component);
    if (!rect) return {};
    const auto corners = rect->WorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

void SetShown(const engine::Component* component, bool isShow) {
    if (component) component->GetGameObject()->SetActive(isShow);
}

bool IsShown(const engine::Component* component) {
    return component && component->GetGameObject()->ActiveSelf();
}

// One material made on first use and shared by all cells, so changing its settings would change
// every gray icon at once.
const std::shared_ptr<engine::Material>& GrayMaterial() {
    static const auto material = std::make_shared<engine::Material>(ItemGrid::kGrayMaterial, "UI/Gray");
    return material;
}

// Whether an equipment-column marker takes the item: same category and, for armour, the same body slot.
bool MarkerTakes(const KnapsackModule::EquipmentGridData& marker, const KnapsackModule::Prop& prop) {
    if (marker.propType != prop.PropType()) return false;
    const auto* piece = dynamic_cast<const KnapsackModule::EquipmentProp*>(&prop);
    // An item that is not an EquipmentProp has no body slot to compare, so the matching category
    // is enough.
    return !piece || marker.equipmentType == piece->equipmentType;
}

void PlayGridDown(float volume) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundName::gridDown, volume);
}

void HideDescription() {
    if (UIManager::GetExistUIPanel(PathData::UIPanel_DescriptionPanel))
        UIManager::HidePnael(PathData::UIPanel_DescriptionPanel);
}

} // namespace

void ItemGrid::Awake() {
    item = GetComponent<engine::Image>();
    engine::Transform* t = GetTransform();
    // Each child is optional: one that is missing leaves its handle empty, and the drawing code
    // tests for that, so one class serves cells with and without a durability bar or name.
    const auto child = [t](const char* name) -> GameObject* {
        engine::Transform* found = t->Find(name);
        return found ? found->GetGameObject() : nullptr;
    };
    if (GameObject* o = child("img")) img = o->GetComponent<engine::Image>();
    if (GameObject* o = child("count")) count = o->GetComponent<engine::Text>();
    if (GameObject* o = child("hp")) hp = o->GetComponent<engine::Image>();
    if (GameObject* o = child("hp/value")) hpValueImg = o->GetComponent<engine::Image>();
    if (GameObject* o = child("name")) p_name = o->GetTransform();
    // The full width must be read here, before DrawItem first shrinks the bar; read later, it
    // would already be scaled down.
    if (auto* fill = RectOf(hpValueImg.Get())) hpValueWidth = fill->SizeDelta().x;
    grayImgMaterial = GrayMaterial();
}

void ItemGrid::OnEnable() {
    InitView();
}

// Found on first use and then kept. The same call fills scroll and currentPropImg, so both are
// empty until it has succeeded once. If there is no list yet, the next call looks again.
KnapsackList* ItemGrid::List() {
    if (!knapsackList) {
        engine::Transform* groupT = GetTransform()->Parent();
        engine::Transform* listT = groupT ? groupT->Parent() : nullptr;
        if (!listT) return nullptr;
        knapsackList = listT->GetGameObject()->GetComponent<KnapsackList>();
        scroll = listT->GetGameObject()->GetComponent<engine::ScrollRect>();
        // The carry picture belongs to the list and is shared by its cells, so just one item can
        // be carried in a list at a time.
        if (knapsackList) currentPropImg = knapsackList->currentPropImg;
    }
    return knapsackList.Get();
}

// The sibling position is the entry number, so reordering or inserting children changes which item
// a cell shows.
int ItemGrid::Index() const {
    return GetTransform()->GetSiblingIndex();
}

ItemGridData* ItemGrid::GetItemGridData() {
    KnapsackList* list = List();
    return list ? list->EntryAt(Index()) : nullptr;
}

// Looks the item up again on each call and gives the caller ownership; null means no entry, an
// empty one or an item without data.
std::unique_ptr<KnapsackModule::Prop> ItemGrid::GetPropData() {
    const ItemGridData* entry = GetItemGridData();
    if (!entry || entry->propID == PropID::Null) return nullptr;
    return KnapsackManager::GetPropData(entry->propID);
}

ItemGrid::View ItemGrid::GetView() {
    View view;
    view.prop = GetPropData();
    // A bare pointer to the object that view.prop owns. It stays valid when the View is returned,
    // as the object itself does not move, but it must not be used after the View is gone.
    view.grid.prop = view.prop.get();
    view.grid.descriptor = equipmentGridData;
    return view;
}

void ItemGrid::InitView() {
    KnapsackList* list = List();
    if (!list || !item) return;
    const int index = Index();
    // With 20 entries, cell 19 is the last unlocked one and cell 20 is drawn locked.
    const bool unlocked = index < list->EntryCount();
    const ItemGridData* entry = GetItemGridData();
    const bool holds = unlocked && entry && static_cast<int>(entry->propID) > 0;
    // A cell wearing the checked picture keeps it through a redraw, but only while it is the
    // current cell and holds an item; otherwise it falls back to the plain one.
    if (item->sprite != list->checkedSprie)
        item->sprite = unlocked ? list->unlockItemSprite : list->lockItemSprite;
    else if (list->currentItemGrid != this || !holds)
        item->sprite = list->unlockItemSprite;
    const auto prop = holds ? KnapsackManager::GetPropData(entry->propID) : nullptr;
    if (prop)
        DrawItem(*entry, *prop);
    else
        HideData();
}

void ItemGrid::DrawItem(const ItemGridData& entry, const KnapsackModule::Prop& prop) {
    // Relies on InitView having found the list already, so call this only from there or after the
    // same check.
    KnapsackList& list = *List();
    if (count) {
        count->text = "x" + std::to_string(entry.count);
        // A single item shows no number; the label appears from two upwards.
        SetShown(count.Get(), entry.count > 1);
    }
    if (img) {
        SetShown(img.Get(), true);
        img->sprite =
            AssetsManager::instance ? AssetsManager::instance->GetIconSprite2D(prop.Skin()) : nullptr;
        // Clears any gray left from the item drawn here before. It must stay ahead of DrawRecipe,
        // which may put the gray back.
        img->material.reset();
    }
    if (list.knapsackType == KnapsackType::Make || list.knapsackType == KnapsackType::ForgeList)
        DrawRecipe(list, entry.propID);
    if (p_name) {
        if (auto* label = p_name->GetGameObject()->GetComponent<engine::Text>()) label->text = prop.Name();
        p_name->GetGameObject()->SetActive(true);
    }
    ShowChild("demo_img", false);
    // An entry without hp has no durability bar, so the count label moves to its other height.
    if (entry.hp < 1) {
        SetShown(hp.Get(), false);
        SetCountY(kCountYWithoutHp);
    } else {
        SetShown(hp.Get(), true);
        if (auto* fill = RectOf(hpValueImg.Get())) {
            // With a full width of 80, 30 of 120 hp gives a bar of 20. An item whose maximum is 0
            // gets a full bar, which also avoids dividing by zero.
            const float share =
                prop.Hp() > 0 ? static_cast<float>(entry.hp) / static_cast<float>(prop.Hp()) : 1;
            fill->SetSizeDelta({hpValueWidth * share, fill->SizeDelta().y});
        }
        SetCountY(kCountY);
    }
    GetGameObject()->SetActive(true);
    DrawGuideHooks(entry.propID);
    const auto* guide = MissonGuide::instance.Get();
    // The item the current mission asks for becomes the list's current cell by direct assignment,
    // without passing through SelectItemGrid.
    if (guide && guide->currentMissonData && guide->currentMissonData->missionPropID == entry.propID) {
        list.currentItemGrid = this;
        if (guide->currentMissonData->propGetType == KnapsackModule::PropGetType::Build)
            UIManager::currentKnapsackList = &list;
    }
}

void ItemGrid::DrawRecipe(KnapsackList& list, PropID propID) {
    const JsonDataModule::MakeData* recipe = PropData::GetMakeData(propID);
    if (!recipe) return;
    // Only the first making place counts: a recipe is made by hand when that one is the knapsack.
    const bool byHand = !recipe->makePos.empty() && recipe->makePos[0] == PropID::B_Knapsack;
    // Gray marks recipes that need a making place other than the knapsack. The forge list never
    // grays its icons, though it does show the tag below.
    if (img && list.knapsackType == KnapsackType::Make && !byHand) img->material = grayImgMaterial;
    const auto& pocket = KnapsackManager::Knapsack_Pocket;
    // The tag depends on the pocket owning the recipe's ingredients; with no pocket it is hidden.
    ShowChild("tag", pocket && KnapsackManager::IsOwnerPropArr(*pocket, recipe->propArr, recipe->countArr));
}

// The counterpart of DrawItem for an empty or locked cell: the placeholder picture comes on and
// the rest goes off, while the cell itself stays active.
void ItemGrid::HideData() {
    SetShown(img.Get(), false);
    SetShown(count.Get(), false);
    SetShown(hp.Get(), false);
    ShowChild("demo_img", true);
    if (p_name) p_name->GetGameObject()->SetActive(false);
    ShowChild("tag", false);
}

void ItemGrid::SetCountY(float y) {
    if (auto* rect = RectOf(count.Get())) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void ItemGrid::ShowChild(const char* name, bool isShow) {
    if (engine::Transform* child = GetTransform()->Find(name)) child->GetGameObject()->SetActive(isShow);
}

// Clearing isDown matters most: without it a later drag that began elsewhere could be taken for a
// carry.
void ItemGrid::ReseteItem() {
    SetShown(currentPropImg.Get(), false);
    isDown = false;
    touchTime = 0;
}

void ItemGrid::Update() {
    if (!isCountTime) return;
    touchTime += engine::Time::deltaTime;
    if (touchTime <= kLongPressSeconds) return;
    // Stopped before opening, so one press gives one description. touchTime keeps its value, which
    // is how OnDrag knows later that there is a description to close.
    isCountTime = false;
    if (const auto prop = GetPropData()) UIManager::ShowDescriptionPanel(*prop, ScreenCentre(this));
}

void ItemGrid::OnPointerDown(engine::PointerEventData& data) {
    // A press on an empty cell changes nothing, so isDown stays false and a drag from there
    // scrolls the list.
    if (!GetPropData()) return;
    touchID = data.pointerId;
    isDragReturn = false;
    isDown = true;
    isCountTime = true;
}

void ItemGrid::OnPointerClick(engine::PointerEventData&) {
    KnapsackList* list = List();
    if (!list) return;
    // A locked cell has no item, but in the pocket it leads to the offer of another row; in other
    // lists the click is ignored.
    if (Index() >= list->EntryCount()) {
        if (list->knapsackData && list->knapsackData->knapsackType == KnapsackType::Pocket)
            UIManager::ShowGiftBag(RewardType::AddKnapsackGiftBag);
        return;
    }
    const auto prop = GetPropData();
    // isDragReturn is set while dragging in the Make list, so letting go after a scroll does not
    // select the recipe under the finger.
    if (!prop || isDragReturn) return;
    ClickGuideHooks(prop->PropID());
    HideDescription();
    touchTime = 0;
    isCountTime = false;
    list->SelectItemGrid(this);
}

// The cell takes the pointer events itself, so each stage of a drag has to be passed on to the
// scroll view by hand.
void ItemGrid::OnInitializePotentialDrag(engine::PointerEventData& data) {
    if (scroll) scroll->OnInitializePotentialDrag(data);
}

void ItemGrid::OnBeginDrag(engine::PointerEventData& data) {
    // Moving the finger is no long press, so the timer stops before a description can open.
    isCountTime = false;
    KnapsackList* list = List();
    // A finger on an item moves it; anywhere else (and in lists that do not move items) it scrolls.
    const bool carries = list && list->isDrag && isDown && data.pointerId == touchID && currentPropImg;
    if (!carries && scroll) scroll->OnBeginDrag(data);
}

void ItemGrid::OnDrag(engine::PointerEventData& data) {
    KnapsackList* list = List();
    if (!list) return;
    if (list->knapsackType == KnapsackType::Make) isDragReturn = true;
    dragTime += engine::Time::deltaTime;
    // Closes a description left open by an earlier long press once the drag has lasted long
    // enough. Zeroing touchTime makes this happen once per press.
    if (dragTime > kLongPressSeconds && touchTime > 0) {
        HideDescription();
        touchTime = 0;
    }
    // The pointer id keeps a second finger from moving the item; its drag goes to the scroll view
    // instead.
    if (data.pointerId != touchID || !isDown || !list->isDrag || !currentPropImg) {
        if (scroll) scroll->OnDrag(data);
        return;
    }
    // The picture's visibility doubles as the sign that a carry is under way: it starts the carry
    // once here, and OnPointerUp reads it again.
    if (!IsShown(currentPropImg.Get())) BeginCarry(*list);
    currentPropImg->GetTransform()->SetPosition({data.position.x, data.position.y, 0});
    // The cell looks empty while its item is under the finger; InitView or a list refresh brings
    // the contents back after the drop.
    SetShown(img.Get(), false);
    SetShown(count.Get(), false);
    SetShown(hp.Get(), false);
}

void ItemGrid::OnEndDrag(engine::PointerEventData& data) {
    // Ends scrolling only if it had begun. A carry is finished in OnPointerUp instead.
    if (scroll && scroll->Dragging()) scroll->OnEndDrag(data);
    dragTime = 0;
}

void ItemGrid::BeginCarry(KnapsackList& list) {
    if (img) currentPropImg->sprite = img->sprite;
    SetShown(currentPropImg.Get(), true);
    // Last among its siblings, so that the picture is drawn over them.
    currentPropImg->GetTransform()->SetAsLastSibling();
    if (list.currentItemGrid) list.ClearSelection();
    KnapsackPanel* kp = list.HostKnapsackPanel();
    const auto prop = GetPropData();
    // The rest applies only to a list inside a knapsack panel with an equipment column, where the
    // slots that would take the item light up.
    if (!kp || !kp->equipmentList || !prop) return;
    KnapsackList& column = *kp->equipmentList;
    for (ItemGrid* slot : column.ItemGrids()) {
        if (!slot->equipmentGridData || !slot->item || !MarkerTakes(*slot->equipmentGridData, *prop))
            continue;
        slot->item->sprite = column.checkedSprie;
        if (list.knapsackListGroup) list.knapsackListGroup->checkedImageList.push_back(slot->item);
    }
}

void ItemGrid::OnPointerUp(engine::PointerEventData& data) {
    KnapsackList* list = List();
    if (!list || Index() >= list->EntryCount() || !isDown || !list->isDrag) return;
    // Must be read before ReseteItem hides the picture at the end.
    const bool carried = IsShown(currentPropImg.Get());
    GameObject* under = data.pointerCurrentRaycast.gameObject.Get();
    // The pointer usually hits an icon or label inside a cell, so the target is searched for
    // upwards through the parents.
    ItemGrid* target = under ? under->GetComponentInParent<ItemGrid>() : nullptr;
    // Runs before Drop, so the hook sees the target's entry as it was before any exchange.
    if (const auto prop = GetPropData()) DropGuideHooks(prop->PropID(), target);
    PlayGridDown(1);
    if (list->parentPanel && carried)
        Drop(*list, target);
    else
        InitView();
    ReseteItem();
}

// Each refusal redraws this cell and returns, because dragging had hidden its contents. Only after
// all the checks are the two entries exchanged and the lists refreshed.
void ItemGrid::Drop(KnapsackList& list, ItemGrid* target) {
    // Held until the function returns, so it spans the exchange and both column updates.
    DataManager::SaveScope saveOnce;
    KnapsackList* targetList = target ? target->List() : nullptr;
    KnapsackPanel* kp = list.HostKnapsackPanel();
    const auto isPocket = [](const KnapsackList* l) {
        return l && l->knapsackData && l->knapsackData->knapsackType == KnapsackType::Pocket;
    };
    if (kp && kp->equipmentList && (isPocket(&list) || isPocket(targetList)))
        kp->equipmentList->CloseCheckedImages();
    View source = GetView();
    // Equipment slots are picky: armour for one body slot dropped on another goes back where it
    // came from, as does an item of the wrong category.
    if (target && target->equipmentGridData && source.prop &&
        !MarkerTakes(*target->equipmentGridData, *source.prop)) {
        InitView();
        return;
    }
    // Covers a drop outside any cell, on a list without data and on a locked cell.
    if (!target || !targetList || !targetList->knapsackData || target->Index() >= targetList->EntryCount()) {
        InitView();
        return;
    }
    View destination = target->GetView();
    // Both sides are passed, since the target's item would land in this cell and has to be
    // acceptable here too.
    if (!KnapsackManager::IsItemGridDataExchange(&source.grid, &destination.grid)) {
        InitView();
        return;
    }
    SetShown(target->img.Get(), true);
    if (target == this) {
        InitView();
        return;
    }
    // Copies, not references: the exchange changes the entries, and the column updates below need
    // the index and item each side had before it.
    const ItemGridData from = *GetItemGridData();
    const ItemGridData to = *target->GetItemGridData();
    // The knapsack is addressed by rawIndex, not by the cell's position in the list.
    KnapsackManager::ExchangePropData(*list.knapsackData, from.rawIndex, *targetList->knapsackData,
                                      to.rawIndex);
    if (list.knapsackType == KnapsackType::EquipmentColumn)
        list.AfterColumnChange(from.rawIndex, from.propID);
    if (targetList->knapsackType == KnapsackType::EquipmentColumn)
        targetList->AfterColumnChange(to.rawIndex, to.propID);
    targetList->Refresh();
    // A move within one list needs a single refresh.
    if (targetList != &list) list.Refresh();
    if (item && item->sprite == list.checkedSprie) item->sprite = list.unlockItemSprite;
}

void ItemGrid::MoveFinger() {
    // The handle is a parameter rather than a capture because the coroutine keeps its parameters,
    // whereas captures would vanish with the temporary lambda at the first wait.
    StartRoutine([](engine::Handle<ItemGrid> self) -> engine::Routine {
        co_await engine::EndOfFrame();
        GameObject* column = GameObject::Find("equipmentList");
        engine::Transform* first = column && column->GetTransform()->ChildCount() > 0
                                       ? column->GetTransform()->GetChild(0)
                                       : nullptr;
        // Everything is tested after the wait, as the cell or the column may have gone by the end
        // of the frame.
        if (!self || !first || first->ChildCount() == 0 || !GuidanceMananger::instance) co_return;
        GuidanceMananger::instance->MoveFinger(ScreenCentre(self.Get()), ScreenCentre(first->GetChild(0)));
    }(this));
}

bool ItemGrid::InTamingPanel() const {
    // Asked of the screen itself: on its first opening it draws its cells before it has its name.
    return GetComponentInParent<TameZooPanel>() != nullptr;
}

void ItemGrid::DrawGuideHooks(PropID x) {
    GuidanceMananger* guide = GuidanceMananger::instance.Get();
    KnapsackList* list = List();
    if (!guide || !list) return;
    const int step = GuidanceMananger::GuideStep();
    // A reference into the guide, so writing to it moves the tutorial itself and not a local copy.
    int& sub = guide->currentStep;
    engine::Image* frame = item.Get();
    if (step == 2 && sub == 2 && x == PropID::W_Rock_Axe) guide->SetGuideTarget(frame, false);
    if (step == 2 && sub == 5 && x == PropID::W_Rock_Axe) {
        MoveFinger();
    } else if (step == 4 && sub == 2) {
        if (x == PropID::W_Rock_PickAxe) guide->SetGuideTarget(frame, false);
    } else if (((step == 6 && sub == 2) || (step == 7 && sub == 1)) && x == PropID::B_WorkBench) {
        guide->SetGuideTarget(frame, false);
    } else if (step == 10 && sub <= 2 && x == PropID::C_Berry && list->currentItemGrid != this &&
               InTamingPanel()) {
        // Reached from sub-step 0, 1 or 2 alike; the assignment below brings all three to 2. A
        // berry cell that is already selected is left out.
        guide->SetGuideTarget(frame, false);
        sub = 2;
    } else if (sub == 2 && x == PropID::B_CampingFrame && guide->CheckMakeData(11, x)) {
        guide->SetGuideTarget(frame, false);
    } else if (step == 11 && sub == 6 && x == PropID::B_CampingFrame) {
        // Once the list has laid its cells out.
        guide->InvokeShowFinger(frame);
    } else if (sub == 1 && x == PropID::C_Barbecue && guide->CheckMakeData(12, x)) {
        guide->SetGuideTarget(frame, false);
    }
}

void ItemGrid::ClickGuideHooks(PropID x) {
    GuidanceMananger* guide = GuidanceMananger::instance.Get();
    if (!guide) return;
    const int step = GuidanceMananger::GuideStep();
    // Depends on the order of the PropID values: C_Water is excluded and C_DinosaurEgg included,
    // so a value inserted between them would count as well.
    if (step == 10 && x > PropID::C_Water && x <= PropID::C_DinosaurEgg && InTamingPanel()) {
        guide->InvokeShowFinger(guide->GuideImage(3));
        ++guide->currentStep;
    }
    if (step == 11 && x == PropID::B_CampingFrame && GameObject::Find(PathData::UIPanel_CoreSystemPanel))
        guide->InvokeShowFinger(guide->GuideImage(8));
}

void ItemGrid::DropGuideHooks(PropID x, ItemGrid* target) {
    GuidanceMananger* guide = GuidanceMananger::instance.Get();
    if (!guide) return;
    const int step = GuidanceMananger::GuideStep();
    if (step == 2 && x == PropID::W_Rock_Axe) guide->HideFinger();
    if (step == 7 && x == PropID::B_WorkBench) guide->CurrentMissonNextGuideStep();
    // The target may be missing or have no entry, as this also runs for drops that Drop will
    // refuse.
    const ItemGridData* dropped = target ? target->GetItemGridData() : nullptr;
    if (step != 11 || !dropped || dropped->propID != PropID::B_CampingFrame) return;
    GameObject* frame = GameObject::Find(PathData::UIPanel_CoreSystemPanel);
    // Walks down from the core system panel to the first child of its first child, checking each
    // level, because either may have no children yet.
    engine::Transform* panels =
        frame && frame->GetTransform()->ChildCount() > 0 ? frame->GetTransform()->GetChild(0) : nullptr;
    engine::Transform* hosted = panels && panels->ChildCount() > 0 ? panels->GetChild(0) : nullptr;
    auto* screen = hosted ? hosted->GetGameObject()->GetComponent<KnapsackPanel>() : nullptr;
    // The finger is pointed at the use button only if the hosted screen really is a knapsack panel
    // that has one.
    if (screen && screen->use_bt) guide->SetGuideTarget(screen->use_bt.Get(), true);
}
