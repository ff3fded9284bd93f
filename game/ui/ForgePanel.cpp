/*
 * Runs the production screen of the building at hand: it lists recipes, starts one in an idle
 * slot, shows the countdown, and finishes, unlocks or collects slots. OnEnable derives
 * currentBuildProp and buildIndex from BuildMananger's currentObj, and later calls reach the save
 * record again through Record(). Changes go into that record first; UpdateYieldData then redraws
 * the rows from it, once a second and after each change made here. A slot goes from idle to timed
 * to finished (time 0, product still set) and back to idle when collected. InitView must run
 * before UpdateYieldData, because it hides icons, buttons and timers that the latter brings back.
 */
#include "game/ui/ForgePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/building/BuildMananger.h"
#include "game/building/BuildingData.h"
#include "game/building/Cropland.h"
#include "game/core/CalculateUtils.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/GameManager.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/core/records/RewardType.h"
#include "game/items/KnapsackManager.h"
#include "game/missions/GuidanceMananger.h"
#include "game/ui/GamePanel.h"
#include "game/ui/ItemGrid.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/MaterialPanel.h"
#include "game/ui/PropIcon.h"
#include "game/ui/UIManager.h"
#include "game/ui/VideoGate.h"

using engine::GameObject;
using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

// PointAtFirstSlot uses the guide instance unchecked once this returns true, so the null test must
// stay part of it. In steps 11 and 12 the video marks are hidden and finishing a slot needs no
// video.
bool InForgeTutorial() {
    const int step = GuidanceMananger::GuideStep();
    return GuidanceMananger::instance && (step == 11 || step == 12);
}

// Accepts null, so the result of RowChild can be passed straight in when a row lacks that child.
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The HUD's inventory button, where the tutorial goes on after the forge.
engine::Image* HudKnapsackButton() {
    GameObject* hud = UIManager::GetExistUIPanel(PathData::UIPanel_GamePanel);
    const auto* panel = hud ? hud->GetComponent<GamePanel>() : nullptr;
    return panel && panel->knapsack_bt ? panel->knapsack_bt->GetComponent<engine::Image>() : nullptr;
}

// Tests the text on screen, not the slot's time. Two spellings of zero count: the one InitView
// writes and a shorter one with a single seconds digit.
bool ReadsZero(const engine::Text* time) {
    return time && (time->text == "0分00秒" || time->text == "0分0秒");
}

} // namespace

// A slot whose product has lost its recipe or its item data counts as idle: UpdateYieldData hides
// it, OnDoneClick ignores it and OnForgeClick may put a new product in it.
bool ForgePanel::IsBusy(const AutoYieldData& slot) {
    return static_cast<int>(slot.propID) > 0 && PropData::GetMakeData(slot.propID) &&
           KnapsackManager::GetPropData(slot.propID);
}

void ForgePanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
    // The row buttons need their slot index, which a button name does not carry, so each gets its
    // own listener with i copied in. The loop stops at the smaller of kSlots and the row count:
    // with 3 rows, slots 0 to 2 are bound.
    for (int i = 0; items && i < kSlots && i < items->ChildCount(); ++i) {
        if (GameObject* add = RowChild(i, "kuang/add"))
            if (auto* button = add->GetComponent<engine::Button>())
                button->onClick.AddListener([this, i] { OnAddForgePos(i); });
        if (GameObject* done = RowChild(i, "done_bt"))
            if (auto* button = done->GetComponent<engine::Button>())
                button->onClick.AddListener([this, i] { OnDoneClick(i); });
    }
    // InvokeRepeating and CancelInvoke find the method by this string, so it must match the one
    // used in OnEnable and OnDisable.
    RegisterMethod("UpdateYieldData", [this] { UpdateYieldData(); });
    EventListener::On(PathData::Event_UpdateKnapsackListFunctionButtonState,
                      EventCallBack(this, &ForgePanel::UpdateFunctionButtonState));
    // Set once the handler is on the bus, so that OnDestroy does not try to remove one that was
    // never added.
    listening = true;
}

void ForgePanel::OnDestroy() {
    if (!listening) return;
    try {
        EventListener::Off(PathData::Event_UpdateKnapsackListFunctionButtonState,
                           EventCallBack(this, &ForgePanel::UpdateFunctionButtonState));
    } catch (const EventListenerError&) {
        // The bus was cleared already (leaving for the menu).
    }
}

void ForgePanel::InitData() {
    // Reset first, so that a failed look-up below cannot leave the previous building's ID in
    // place.
    currentBuildProp = PropID::Null;
    const BuildMananger* build = BuildMananger::instance.Get();
    const GameObject* at = build ? build->currentObj.Get() : nullptr;
    const auto* marker = at ? at->GetComponent<BuildingData>() : nullptr;
    if (marker && marker->buildData) currentBuildProp = marker->buildData->propID;
    const auto prop = KnapsackManager::GetPropData(currentBuildProp);
    if (!prop || !forgeList || !DataManager::instance) return;
    auto& runtime = DataManager::instance->knapsackDataList;
    // The recipe list is a knapsack in the runtime data, named after the workstation. It is built
    // when none has that name yet and reused afterwards, so buildings with the same item name
    // share it.
    auto recipes = KnapsackManager::FindKnapsackByName(runtime, prop->Name());
    if (!recipes) {
        recipes = KnapsackManager::CreateKnapsack(KnapsackModule::KnapsackType::Make, prop->Name(), &runtime);
        // Only the first entry of makePos decides where a recipe is listed: with makePos {A, B} it
        // appears at A and not at B. The empty() test has to come before the [0] it guards.
        // Cropland and rail stay out even when their place matches.
        for (const auto& recipe : PropData::MakeData())
            if (!recipe.makePos.empty() && recipe.makePos[0] == currentBuildProp &&
                recipe.makePropID != PropID::B_Cropland && recipe.makePropID != PropID::B_Rail)
                KnapsackManager::AddProp(*recipes, recipe.makePropID, 1, KnapsackModule::PropGetType::Null);
    }
    forgeList->knapsackData = recipes;
    forgeList->InitData();
    forgeList->InitView();
}

BuildData* ForgePanel::Record() {
    // Looked up on each call and not cached, so code that runs late, such as a video callback,
    // works on the record as it is then.
    BuildData* record = BuildMananger::BuildRecordAt(buildIndex);
    if (!record) engine::Log::Error("建筑下标错误：" + std::to_string(buildIndex));
    return record;
}

void ForgePanel::OnEnable() {
    Init();
    InitData();
    const BuildMananger* build = BuildMananger::instance.Get();
    buildIndex = BuildMananger::BuildIndexOf(build ? build->currentObj.Get() : nullptr);
    if (buildIndex < 0) engine::Log::Error("建筑下标错误：" + std::to_string(buildIndex));
    // Needs buildIndex and the recipe list, so it follows both. The redraw after it fills in the
    // busy slots, and the timer takes over one second later.
    InitView();
    UpdateYieldData();
    InvokeRepeating("UpdateYieldData", 1, 1);
    HideVideoBt();
    UpdateFunctionButtonState();
    if (ADManager::instance) ADManager::instance->hideBanner();
}

void ForgePanel::OnDisable() {
    // OnEnable starts a new timer at each opening, so the old one has to end here or the refreshes
    // would pile up.
    CancelInvoke("UpdateYieldData");
    if (forgeList) forgeList->isSelectFirst = true;
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->ResumeAutoAds();
    }
    UI_Ctrl::OnDisable();
}

GameObject* ForgePanel::RowChild(int index, const std::string& path) const {
    if (!items || index < 0 || index >= items->ChildCount()) return nullptr;
    engine::Transform* found = items->GetChild(index)->Find(path);
    return found ? found->GetGameObject() : nullptr;
}

void ForgePanel::InitView() {
    const BuildData* record = buildIndex >= 0 ? Record() : nullptr;
    for (int i = 0; items && i < kSlots && i < items->ChildCount(); ++i) {
        // A zero text lets the next UpdateYieldData recognise a finished slot at once. Text left
        // over from another building would fail ReadsZero and delay the collect label by a pass.
        if (GameObject* time = RowChild(i, "time"))
            if (auto* text = time->GetComponent<engine::Text>()) text->text = "0分00秒";
        // Without a record each row shows as locked, and the short circuit keeps the null record
        // from being read.
        const bool locked = !record || !record->AutoYieldDataArr[static_cast<std::size_t>(i)].isUnlock;
        SetShown(RowChild(i, "kuang/add"), locked);
        SetShown(RowChild(i, "kuang/icon"), false);
        SetShown(RowChild(i, "done_bt"), false);
        SetShown(RowChild(i, "time"), false);
    }
    const PropID selected = SelectedRecipe();
    if (selected != PropID::Null && forgeList && forgeList->materialPanel)
        forgeList->materialPanel->UpdateMaterial(selected);
}

// Despite its name this sets the marks either way: hidden during the forge tutorial, shown
// otherwise.
void ForgePanel::HideVideoBt() {
    const bool shown = !InForgeTutorial();
    for (const auto& mark : video_Bt)
        SetShown(mark.Get(), shown);
}

// Gives Null when the list, the selected cell or the cell's data is missing, so callers need just
// one test.
PropID ForgePanel::SelectedRecipe() const {
    ItemGrid* selected = forgeList ? forgeList->currentItemGrid.Get() : nullptr;
    const auto* entry = selected ? selected->GetItemGridData() : nullptr;
    return entry ? entry->propID : PropID::Null;
}

// Runs on the bus event, on opening, and after forging or collecting, since these can change the
// selection or what the pocket holds.
void ForgePanel::UpdateFunctionButtonState() {
    auto* button = okBtn ? okBtn->GetGameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    const PropID selected = SelectedRecipe();
    if (selected == PropID::Null) {
        button->SetInteractable(false);
        return;
    }
    button->SetInteractable(true);
    const auto* recipe = PropData::GetMakeData(selected);
    if (!recipe) return;
    const auto& pocket = KnapsackManager::Knapsack_Pocket;
    const bool owned = pocket && KnapsackManager::IsOwnerPropArr(*pocket, recipe->propArr, recipe->countArr);
    // The two calls take opposite flags: lucency is on when materials are missing, interaction is
    // on when they are there. Without a pocket owned is false, so the button ends up disabled.
    SetButtonLucency(okBtn.Get(), !owned);
    button->SetInteractable(owned);
}

void ForgePanel::UpdateYieldData() {
    // Record() logs an error when it finds nothing, so a negative index skips it; otherwise the
    // timer would log once a second.
    const BuildData* record = buildIndex >= 0 ? Record() : nullptr;
    if (!record) return;
    for (int i = 0; items && i < kSlots && i < items->ChildCount(); ++i) {
        const AutoYieldData& slot = record->AutoYieldDataArr[static_cast<std::size_t>(i)];
        // Locked rows keep the look that InitView gave them.
        if (!slot.isUnlock) continue;
        GameObject* timeObject = RowChild(i, "time");
        auto* time = timeObject ? timeObject->GetComponent<engine::Text>() : nullptr;
        if (!IsBusy(slot)) {
            SetShown(RowChild(i, "kuang/icon"), false);
            SetShown(RowChild(i, "done_bt"), false);
            SetShown(timeObject, false);
            continue;
        }
        if (GameObject* icon = RowChild(i, "kuang/icon")) {
            icon->SetActive(true);
            if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = PropIcon(slot.propID);
        }
        SetShown(RowChild(i, "done_bt"), true);
        GameObject* labelObject = RowChild(i, "done_bt/Text");
        auto* label = labelObject ? labelObject->GetComponent<engine::Text>() : nullptr;
        // The switch to collecting waits until the text already reads zero. With time 0 and
        // "0分05秒" on screen, this pass only rewrites the text at the end of the loop, and the next
        // pass, finding zero there, changes the label and hides the video mark.
        if (slot.time > 0) {
            if (label) {
                label->text = kFinishLabel;
                label->fontSize = 26;
            }
            SetShown(RowChild(i, "done_bt/video"), true);
            SetShown(timeObject, true);
            // Comes after the mark was shown, so that the tutorial can hide the marks listed in
            // video_Bt again.
            HideVideoBt();
        } else if (ReadsZero(time) && slot.time < 1) {
            SetShown(timeObject, false);
            if (label) {
                label->text = kCollectLabel;
                label->fontSize = 30;
            }
            SetShown(RowChild(i, "done_bt/video"), false);
        }
        // Written last, because ReadsZero above has to judge the text of the previous pass.
        if (time) time->text = CalculateUtils::NumberToMinute(slot.time);
    }
}

// The screen also serves tilled fields, whose plant models depend on the slots. A building without
// a Cropland component gets just the row refresh.
void ForgePanel::AfterSlotsChanged() {
    UpdateYieldData();
    const BuildMananger* build = BuildMananger::instance.Get();
    if (GameObject* at = build ? build->currentObj.Get() : nullptr)
        if (auto* field = at->GetComponent<Cropland>()) field->UpdateVegetablesModles();
}

void ForgePanel::PointAtFirstSlot(bool countStep) {
    GameObject* done = RowChild(0, "done_bt");
    if (InForgeTutorial() && done)
        GuidanceMananger::instance->SetGuideTarget(done->GetComponent<engine::Image>(), countStep);
}

void ForgePanel::OnForgeClick() {
    DataManager::SaveScope saveOnce;
    PointAtFirstSlot(true);
    BuildData* record = Record();
    if (!record) return;
    AutoYieldData* free = nullptr;
    // Takes the lowest free slot: with slot 0 busy, slot 1 locked and slot 2 unlocked and idle,
    // slot 2 is used.
    for (AutoYieldData& slot : record->AutoYieldDataArr)
        if (slot.isUnlock && !IsBusy(slot)) {
            free = &slot;
            break;
        }
    if (!free) {
        UIManager::ShowToast("没有更多的工作位置了", true);
        return;
    }
    const auto* recipe = PropData::GetMakeData(SelectedRecipe());
    const auto& pocket = KnapsackManager::Knapsack_Pocket;
    if (recipe && pocket) {
        // Checked again although the button is disabled without materials, because the pocket may
        // have changed since its last refresh.
        if (!KnapsackManager::IsOwnerPropArr(*pocket, recipe->propArr, recipe->countArr)) {
            UIManager::ShowToast("材料不足！", true);
        } else {
            // From here to the save nothing returns early, so the filled slot and the deducted
            // materials are saved together.
            free->time = recipe->makeTime;
            free->propID = recipe->makePropID;
            KnapsackManager::DeductKnapsackProp(recipe->propArr, recipe->countArr);
            if (forgeList && forgeList->materialPanel)
                forgeList->materialPanel->UpdateMaterial(recipe->makePropID);
            AfterSlotsChanged();
            DataManager::instance->SaveGameData(SaveType::SaveModuleData);
        }
    }
    UpdateFunctionButtonState();
}

void ForgePanel::OnAddForgePos(int index) {
    const BuildData* record = Record();
    if (!record || index < 0 || index >= kSlots) return;
    if (GameManager::instance && !GameManager::instance->isOpenAd) {
        UnlockSlot(index);
        return;
    }
    // The answer to a pop-up or video can arrive after the panel is gone. The handle then reads as
    // empty and the unlock is skipped, where a captured raw pointer would dangle.
    engine::Handle<ForgePanel> self = this;
    auto unlock = [self, index] {
        if (self) self->UnlockSlot(index);
    };
    // Here the player has to agree in a pop-up before the video starts; without this flag the
    // video request follows at once.
    if (ADManager::instance && ADManager::instance->isOPPO) {
        UIManager::ShowPopUpPanel(PopUpType::RADIO, "是否观看视频，解锁制造栏", {},
                                  [unlock] { WatchVideoUnlessAdsOff(unlock); });
        return;
    }
    WatchVideoUnlessAdsOff(unlock);
}

void ForgePanel::UnlockSlot(int index) {
    DataManager::SaveScope saveOnce;
    const BuildData* record = Record();
    if (!record || !BuildMananger::instance) return;
    BuildMananger::instance->UnLockAutoYieldPos(*record, index);
    // Resets all rows, which also hides the busy ones, so UpdateYieldData has to follow to show
    // them again.
    InitView();
    UpdateYieldData();
    UIManager::ShowToast("解锁成功", true);
}

void ForgePanel::OnDoneClick(int index) {
    BuildData* record = Record();
    // CollectSlot and FinishSlot index the slot array without a check of their own and rely on
    // this range test.
    if (!record || index < 0 || index >= kSlots) return;
    const AutoYieldData& slot = record->AutoYieldDataArr[static_cast<std::size_t>(index)];
    if (!IsBusy(slot)) return;
    // One button serves both stages: a finished slot is collected, while a running one is finished
    // early, for a video or, in the tutorial, directly.
    if (slot.time <= 0) {
        CollectSlot(index);
        return;
    }
    if (InForgeTutorial()) {
        PointAtFirstSlot(false);
        FinishSlot(index);
        return;
    }
    engine::Handle<ForgePanel> self = this;
    WatchVideoUnlessAdsOff([self, index] {
        if (self) self->FinishSlot(index);
    });
}

void ForgePanel::FinishSlot(int index) {
    BuildData* record = Record();
    if (!record) return;
    // The product stays set, so the slot is still busy and the next click on its button collects
    // it.
    record->AutoYieldDataArr[static_cast<std::size_t>(index)].time = 0;
    UpdateYieldData();
    UIManager::ShowToast("道具生产已加速~", true);
    DataManager::instance->SaveGameData(SaveType::SaveModuleData);
}

// The product goes into the pocket in the same save that frees the slot; the pop-up only shows it.
void ForgePanel::CollectSlot(int index) {
    DataManager::SaveScope saveOnce;
    BuildData* record = Record();
    const auto& pocket = KnapsackManager::Knapsack_Pocket;
    if (!record || !pocket) return;
    AutoYieldData& slot = record->AutoYieldDataArr[static_cast<std::size_t>(index)];
    // Copied out because slot refers into the record, and its propID is cleared before the product
    // is added and shown.
    const PropID product = slot.propID;
    // When the pocket cannot take the product, the slot is left as it is, so nothing is lost and
    // the player can collect later.
    if (!KnapsackManager::IsImpletion(*pocket, product, 1)) {
        UIManager::ShowGiftBag(RewardType::AddKnapsackGiftBag);
        return;
    }
    slot.propID = PropID::Null;
    KnapsackManager::AddProp(*pocket, product, 1, KnapsackModule::PropGetType::Make);
    DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    if (const auto prop = KnapsackManager::GetPropData(product))
        UIManager::ShowPopUpPanel(PopUpType::IMG, prop->Skin(), 1, {}, {});
    AfterSlotsChanged();
    if (GuidanceMananger* guide = GuidanceMananger::instance.Get()) {
        guide->HideGuidePanel();
        guide->HideFinger();
    }
    UpdateFunctionButtonState();
}

void ForgePanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == kForgeButton) {
        OnForgeClick();
        return;
    }
    // Other button names are ignored here; the row buttons have their own listeners from Awake.
    if (buttonName != kCloseButton) return;
    GetGameObject()->SetActive(false);
    GuidanceMananger* guide = GuidanceMananger::instance.Get();
    if (!guide) return;
    const int step = GuidanceMananger::GuideStep();
    if (step == 11) guide->ShowFinger(HudKnapsackButton());
    // Closing in step 12 puts the guide's currentStep back to 1, while step 11 leads the player on
    // to the inventory button.
    if (step == 12) {
        guide->currentStep = 1;
        guide->HideFinger();
    }
}
