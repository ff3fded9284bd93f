/*
 * Runs the feeding side of the mount screen: a strip of the foods the selected mount likes, and
 * the button that feeds it one. The selection belongs to MountList and is asked for anew on each
 * use. UpdateLikesFoods rebuilds foodArr together with the slots, so slot i, foodArr[i] and the
 * i-th liked food are the same thing, and currentFoodIndex points into all three. Feeding changes
 * the record and then sends an event that makes MountList redraw.
 */
#include "game/ui/MountPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/JsonDataModule/MapAssetsZooData.h"
#include "game/core/PathData.h"
#include "game/core/records/EnumNames.h"
#include "game/creatures/AssetsManager.h"
#include "game/items/KnapsackManager.h"
#include "game/mounts/MountManager.h"
#include "game/ui/MountList.h"
#include "game/ui/PropMsgPanel.h"
#include "game/ui/UIManager.h"

#include <algorithm>

using KnapsackModule::KnapsackManager;

namespace {

constexpr float kFoodsDelay = 0.1f;

} // namespace

void MountPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
    EventListener::On(PathData::Event_UpdateLikeFood, EventCallBack(this, &MountPanel::UpdateLikesFoods));
    listening = true;
    // The name must match the string given to Invoke in OnEnable.
    RegisterMethod("UpdateLikesFoods", std::function<void()>([this] { UpdateLikesFoods(); }));
}

void MountPanel::OnDestroy() {
    if (!listening) return;
    try {
        EventListener::Off(PathData::Event_UpdateLikeFood,
                           EventCallBack(this, &MountPanel::UpdateLikesFoods));
    } catch (const EventListenerError&) {
        // The bus was cleared already (leaving for the menu).
    }
}

void MountPanel::OnEnable() {
    Init();
    if (nativeAD) nativeAD->SetActive(true);
    Invoke("UpdateLikesFoods", kFoodsDelay);
    ShowSelect(0);
}

void MountPanel::OnButtonClick(const std::string& buttonName) {
    // The roster buttons get the first chance; a name they accept goes no further.
    if (mountList && mountList->OnButtonClick(buttonName)) return;
    if (buttonName == kFoodButton) {
        OnStartFood();
    } else if (buttonName.starts_with(kLikeFoodPrefix)) {
        const std::string index = buttonName.substr(std::string(kLikeFoodPrefix).size());
        // std::stoi throws on text without leading digits, so the rest of the name must be
        // non-empty and all digits. A rest of "2" picks food 2, while "" and "2a" are ignored.
        if (!index.empty() && std::all_of(index.begin(), index.end(), ::isdigit))
            OnLikeFoodClick(std::stoi(index));
    }
}

void MountPanel::ShowSelect(int index) {
    // Stored without a range check, even when there is no strip; readers compare it with
    // foodArr.size() before use.
    currentFoodIndex = index;
    if (!likesFoods) return;
    for (int i = 0; i < likesFoods->ChildCount(); ++i)
        if (engine::Transform* select = likesFoods->GetChild(i)->Find("select"))
            select->GetGameObject()->SetActive(i == index);
}

void MountPanel::UpdateLikesFoods() {
    const auto record = mountList ? mountList->Selected() : nullptr;
    // Leaves before clearing, so without a selected mount the strip keeps its last content.
    if (!record || !likesFoods) return;
    foodArr.clear();
    const auto* row = MountManager::GetMountData(record->propID);
    // Slots beyond the new mount's foods would otherwise keep showing those of the previous mount.
    for (int i = 0; i < likesFoods->ChildCount(); ++i)
        likesFoods->GetChild(i)->GetGameObject()->SetActive(false);
    const auto& pocket = KnapsackManager::Knapsack_Pocket;
    for (size_t i = 0; row && i < row->liveFoods.size() && static_cast<int>(i) < likesFoods->ChildCount();
         ++i) {
        const KnapsackModule::PropID food = row->liveFoods[i];
        const int count = pocket ? KnapsackManager::GetPropCount(*pocket, food) : 0;
        engine::Transform* slot = likesFoods->GetChild(static_cast<int>(i));
        slot->GetGameObject()->SetActive(true);
        if (engine::Transform* img = slot->Find("img"); img && AssetsManager::instance)
            img->GetComponent<engine::Image>()->sprite = AssetsManager::instance->GetIconSprite2D(
                "Sprite2D/" + std::string(KnapsackModule::EnumName(food)));
        if (engine::Transform* label = slot->Find("count"))
            label->GetComponent<engine::Text>()->text = "x" + std::to_string(count);
        // A food the player has none of is still listed, as "x0"; OnStartFood is what refuses it.
        foodArr.emplace_back(food, count);
    }
    // A new selection may list fewer foods: the choice starts again at the first.
    ShowSelect(0);
}

void MountPanel::OnLikeFoodClick(int index) {
    // Checked against the listed foods, not the slots, because a hidden slot has no entry in
    // foodArr.
    if (index < 0 || index >= static_cast<int>(foodArr.size())) return;
    ShowSelect(index);
}

void MountPanel::OnStartFood() {
    const auto record = mountList ? mountList->Selected() : nullptr;
    if (!record || currentFoodIndex >= static_cast<int>(foodArr.size())) return;
    const KnapsackModule::PropID food = foodArr[static_cast<size_t>(currentFoodIndex)].propID;
    const auto& pocket = KnapsackManager::Knapsack_Pocket;
    if (!pocket || !KnapsackManager::IsOwnerPropArr(*pocket, {food}, {1})) {
        UIManager::ShowToast("食物数量不足", true);
        return;
    }
    // Opened after the refusals, so it spans just the part that changes data.
    DataManager::SaveScope saveOnce;
    KnapsackManager::DeductKnapsackProp({food}, {1});
    MountManager& roster = MountManager::Instance();
    const int full = MountManager::FullHp(record->propID);
    // The sum is capped at full. With a feed of 20 and a full value of 100, 90 becomes 110 and is
    // cut to 100, while 80 lands exactly on 100 and takes the other branch.
    record->hp += kFeedHp;
    if (record->hp > full) {
        record->hp = full;
        UIManager::ShowToast("喂食成功，忠诚度+20", true);
    } else {
        UIManager::ShowToast("喂食成功，血量+20", true);
    }
    // UpdateLikesFoods goes back to the first food. Restoring the choice lets the player feed the
    // same food repeatedly.
    const int chosen = currentFoodIndex;
    UpdateLikesFoods();
    ShowSelect(chosen);
    if (auto deployed = roster.GetCurrentMountSaveData(record->soleID)) deployed->hp = record->hp;
    roster.AddMountHP(record->soleID, kFeedHp);
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    // Sent last, so the redraw reads the new hp; false keeps the selected mount instead of jumping
    // to the first.
    EventListener::Dispatch(PathData::Event_UpdateMountPanel, false);
}
