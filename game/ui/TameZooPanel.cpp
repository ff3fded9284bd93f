/*
 * Runs the feeding loop by which a creature becomes a mount. OnEnable takes the creature from the
 * player's currentEnemy and fills the window; CancelClickEvent then puts the selected pocket item
 * into the food slot, and TameEvent spends one of it per click to raise the creature's
 * tamePercent. Once that reaches kTamed, Tamed records the mount and takes the creature out of
 * play. The slot is the pair currentItem and currentFood: a pocket cell and the item expected in
 * it, compared again before use because the cell's content can change.
 */
#include "game/ui/TameZooPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/GameWorld.h"
#include "game/core/PathData.h"
#include "game/core/records/EnumNames.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/EnemyAI.h"
#include "game/items/KnapsackManager.h"
#include "game/missions/GuidanceMananger.h"
#include "game/missions/MissonGuide.h"
#include "game/mounts/MountManager.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/ItemGrid.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/UIManager.h"

#include <algorithm>

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

// While the guide stands at this step, opening the panel sets the guide's currentStep to 2 and
// closing it sets it back to 1.
constexpr int kGuideStep = 10;

// The sprite path is built from the enum name of the id, so renaming an entry there also changes
// which sprite is asked for. Without an AssetsManager the result is null and callers clear their
// image.
std::shared_ptr<const engine::Sprite> Icon(PropID id) {
    return AssetsManager::instance ? AssetsManager::instance->GetIconSprite2D(
                                         "Sprite2D/" + std::string(KnapsackModule::EnumName(id)))
                                   : nullptr;
}

// The selected cell's entry when it holds an item, else none.
KnapsackModule::ItemGridData* Selected(KnapsackList* list) {
    // The result points at the cell's own entry rather than a copy, so callers fetch it afresh
    // instead of keeping it.
    if (!list || !list->currentItemGrid) return nullptr;
    KnapsackModule::ItemGridData* entry = list->currentItemGrid->GetItemGridData();
    return entry && entry->propID != PropID::Null && entry->count > 0 ? entry : nullptr;
}

} // namespace

// Tests a range of enum values with both ends included, so it depends on the order of PropID: an
// entry inserted between C_Water and C_Watermelon counts as food.
bool TameZooPanel::IsFood(PropID id) {
    return id >= kFirstFood && id <= kLastFood;
}

void TameZooPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
    EventListener::On(PathData::Event_UpdateKnapsackListFunctionButtonState,
                      EventCallBack(this, &TameZooPanel::UpdateFunctionButtonState));
    listening = true;
}

void TameZooPanel::OnDestroy() {
    // Without a completed Awake there is no registration to take back.
    if (!listening) return;
    try {
        EventListener::Off(PathData::Event_UpdateKnapsackListFunctionButtonState,
                           EventCallBack(this, &TameZooPanel::UpdateFunctionButtonState));
    } catch (const EventListenerError&) {
        // The bus was cleared already (leaving for the menu).
    }
}

void TameZooPanel::OnEnable() {
    Init();
    const PlayerCtrl* player = GameWorld::instance ? GameWorld::instance->player.Get() : nullptr;
    engine::GameObject* creature = player ? player->currentEnemy.Get() : nullptr;
    // The creature has to be known before InitPanel, which reads its foods, texts and progress. It
    // may be null; the panel then opens without those details and CanTame refuses feeding.
    enemy = creature ? creature->GetComponent<EnemyAI>() : nullptr;
    SetTopHierarchy();
    if (zoo_icon && enemy) zoo_icon->sprite = Icon(enemy->prop);
    if (GuidanceMananger::GuideStep() == kGuideStep && GuidanceMananger::instance)
        GuidanceMananger::instance->currentStep = 2;
    InitPanel();
    if (ADManager::instance) ADManager::instance->hideBanner();
}

void TameZooPanel::OnDisable() {
    UI_Ctrl::OnDisable();
    // Counterpart of the hideBanner call in OnEnable.
    if (ADManager::instance) {
        ADManager::instance->ResumeAutoAds();
    }
    HideLikedFoods();
    if (GuidanceMananger::GuideStep() == kGuideStep && GuidanceMananger::instance) {
        GuidanceMananger::instance->currentStep = 1;
        GuidanceMananger::instance->HideFinger();
    }
}

void TameZooPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == "close_bt")
        UIManager::HidePnael(PathData::UIPanel_TameZooPanel);
    else if (buttonName == "cancel_bt")
        CancelClickEvent();
    else if (buttonName == "okButton")
        TameEvent();
    else if (buttonName == "separate_bt")
        OnSeparateClick();
}

void TameZooPanel::HideLikedFoods() {
    if (!likesFoods) return;
    for (int i = 0; i < likesFoods->ChildCount(); ++i)
        likesFoods->GetChild(i)->GetGameObject()->SetActive(false);
}

void TameZooPanel::InitPanel() {
    HideLikedFoods();
    if (enemy) {
        const auto& foods = enemy->likeFoods;
        // Stops at the shorter of the two lists: five liked foods over three slots show the first
        // three. Slots without a food stay hidden, as HideLikedFoods has just switched them all
        // off.
        for (size_t i = 0; likesFoods && i < foods.size() && static_cast<int>(i) < likesFoods->ChildCount();
             ++i) {
            engine::Transform* slot = likesFoods->GetChild(static_cast<int>(i));
            slot->GetGameObject()->SetActive(true);
            if (slot->ChildCount() > 0)
                if (auto* image = slot->GetChild(0)->GetComponent<engine::Image>())
                    image->sprite = Icon(foods[i]);
        }
        if (zooMsgText) zooMsgText->text = enemy->message;
        if (hpText) hpText->text = std::to_string(enemy->maxHp);
        if (atkText) atkText->text = std::to_string(enemy->atkValue);
        if (zooName) zooName->text = enemy->aiName;
    }
    // A slot left from an earlier opening must not carry over to this creature. It is emptied
    // before the button update at the end, which reads currentItem and currentFood.
    ClearFoodSlot();
    if (knapsackList) knapsackList->UpdateItemGridDatas(true);
    ShowProgress();
    UpdateFunctionButtonState();
}

void TameZooPanel::ShowProgress() {
    // Turns the percentage into a fill share: a tamePercent of 45 gives 0.45.
    if (tameProgress) tameProgress->fillAmount = enemy ? enemy->tamePercent / kTamed : 0;
}

void TameZooPanel::ClearFoodSlot() {
    currentItem.Reset();
    currentFood = PropID::Null;
    if (food_icon) food_icon->GetGameObject()->SetActive(false);
}

// Moves the selection into the food slot without taking anything from the pocket; the item is
// spent only in TameEvent. A non-food item leaves the slot as it was.
void TameZooPanel::CancelClickEvent() {
    const KnapsackModule::ItemGridData* entry = Selected(knapsackList.Get());
    if (!entry) return;
    if (!IsFood(entry->propID)) {
        UIManager::ShowToast("该物品无法食用", true);
        return;
    }
    if (GuidanceMananger::GuideStep() == kGuideStep && GuidanceMananger::instance)
        GuidanceMananger::instance->InvokeShowFinger(GuidanceMananger::instance->GuideImage(4));
    if (food_icon) {
        const auto prop = KnapsackManager::GetPropData(entry->propID);
        food_icon->sprite = AssetsManager::instance && prop
                                ? AssetsManager::instance->GetIconSprite2D(prop->Skin())
                                : nullptr;
        food_icon->GetGameObject()->SetActive(true);
    }
    // Selected returned an entry, so the list and its current cell are both set here.
    currentItem = knapsackList->currentItemGrid;
    currentFood = entry->propID;
    UpdateFunctionButtonState();
}

// Checked on each feeding click, since the creature can recover, vanish or be tamed while the
// window is open.
bool TameZooPanel::CanTame() const {
    return enemy && enemy->GetGameObject()->ActiveInHierarchy() && enemy->isDying && enemy->tamePoint > 0;
}

// One click feeds one item. The checks run from the creature to the slot, the roster and finally
// the stock, and each one returns before anything is spent or the progress is changed.
void TameZooPanel::TameEvent() {
    if (!CanTame()) {
        UIManager::HidePnael(PathData::UIPanel_TameZooPanel);
        return;
    }
    if (!currentItem || currentFood == PropID::Null) {
        if (team_bt) SetButtonLucency(team_bt->GetComponent<engine::Image>(), true);
        UIManager::ShowToast("请先投喂食物~", true);
        return;
    }
    const SaveModuleData& save = DataManager::instance->saveModuleData;
    // A full roster blocks only the feedings that could complete the taming. From 80 the largest
    // gain of 19 leads to 99, still short of 100, while from 81 it could reach 100 with no place
    // for the mount. Raising the largest gain means lowering kFullRosterLimit to match.
    if (enemy->tamePercent > kFullRosterLimit &&
        static_cast<int>(save.MountSaveDataList.size()) >= save.mountListCount) {
        UIManager::ShowToast("兽栏已满，请升级兽栏扩充位置", true);
        return;
    }
    const KnapsackModule::ItemGridData* entry = currentItem->GetItemGridData();
    const auto& pocket = KnapsackManager::Knapsack_Pocket;
    // The cell may have been emptied or given another item since the food was slotted, so both the
    // cell and the pocket's total are checked. On a mismatch the slot is cleared and the player
    // has to choose again.
    if (!entry || entry->propID != currentFood || entry->count < 1 || !pocket ||
        KnapsackManager::GetPropCount(*pocket, currentFood) == 0) {
        ClearFoodSlot();
        UpdateFunctionButtonState();
        UIManager::ShowToast("食物数量不足，无法投喂", true);
        return;
    }
    // The slot stays filled afterwards, so further clicks keep feeding from the same cell until
    // this stock check fails.
    enemy->tamePercent += AddTamePercent();
    ShowProgress();
    if (knapsackList && knapsackList->knapsackData)
        KnapsackManager::ReductionSingleProp(*knapsackList->knapsackData, *entry, 1);
    if (knapsackList) knapsackList->UpdateItemGridDatas(false);
    if (enemy->tamePercent < kTamed) return;
    Tamed();
}

// Called by TameEvent once the progress is full; enemy must be set.
void TameZooPanel::Tamed() {
    const PropID kind = enemy->prop;
    // Ends the running guide only if it asks for taming exactly this kind.
    if (MissonGuide::instance && MissonGuide::instance->currentMissonData &&
        MissonGuide::instance->currentMissonData->propGetType == KnapsackModule::PropGetType::Tame &&
        MissonGuide::instance->currentMissonData->missionPropID == kind)
        MissonGuide::instance->ExitGuide();
    {
        // The inner block limits the lifetime of saveOnce to the two calls that record the mount
        // and the obtained item; it is destroyed before the creature itself is changed.
        DataManager::SaveScope saveOnce;
        MountManager::Instance().AddMount(kind, false);
        KnapsackManager::SavePlayerPropData(kind, 1, KnapsackModule::PropGetType::Tame);
    }
    // Out of play: no second mount from it, no tame button at it.
    enemy->isDying = false;
    EventListener::Dispatch(PathData::Event_UpdateTameButtonUpActive, false);
    if (engine::GameObject* list = engine::GameObject::Find("EnemyList"))
        enemy->GetTransform()->SetParent(list->GetTransform());
    enemy->GetTransform()->SetPosition(engine::Vector3::zero());
    UIManager::HidePnael(PathData::UIPanel_TameZooPanel);
    if (tameProgress) tameProgress->fillAmount = 0;
}

// Draws a new random number on each call, so the result has to be used once and not asked for
// again for display. The upper bounds are exclusive: 10 to 19 for a liked food, 0 to 9 otherwise,
// which means a disliked food can be spent for no progress.
float TameZooPanel::AddTamePercent() const {
    if (!currentItem || currentFood == PropID::Null) return 0;
    const bool liked = enemy && std::find(enemy->likeFoods.begin(), enemy->likeFoods.end(), currentFood) !=
                                    enemy->likeFoods.end();
    return static_cast<float>(liked ? engine::Random::Range(10, 20) : engine::Random::Range(0, 10));
}

void TameZooPanel::OnSeparateClick() {
    // Works on the list UIManager holds as current, not on the knapsackList field.
    if (UIManager::currentKnapsackList) UIManager::currentKnapsackList->OnSeparateButtonClick();
}

// Runs on the knapsack event as well as after changes to the slot. The separate and feed buttons
// follow the selected cell, while team_bt follows the slotted one.
void TameZooPanel::UpdateFunctionButtonState() {
    const KnapsackModule::ItemGridData* entry = Selected(knapsackList.Get());
    if (separate_bt) SetButtonInteractable(separate_bt.Get(), entry != nullptr);
    if (feed_bt) {
        // Any held item enables the button, which is why CancelClickEvent still has to turn away
        // what cannot be eaten.
        SetButtonInteractable(feed_bt.Get(), entry != nullptr);
        if (entry)
            SetButtonLucency(feed_bt->GetComponent<engine::Image>(),
                             !KnapsackModule::IsConsumable(entry->propID));
    }
    const KnapsackModule::ItemGridData* slotted = currentItem ? currentItem->GetItemGridData() : nullptr;
    // Comparing the item as well as the count matters: a cell that held the slotted food and now
    // holds something else no longer counts as filled.
    const bool holds = slotted && slotted->propID == currentFood && slotted->count > 0;
    if (team_bt) SetButtonLucency(team_bt->GetComponent<engine::Image>(), !holds);
}
