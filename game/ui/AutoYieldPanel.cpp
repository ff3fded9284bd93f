/*
 * Shows the production slots of one building and lets the player collect from them, or unlock them
 * through a video ad. OnEnable fixes buildIndex from the current building, and the other methods
 * look the record up again through that index. InitView sets what depends on unlocking, then
 * UpdateYieldData refreshes the countdowns every second. The panel doesn't count down itself: it
 * reads the slot times and writes one only when a unit is collected.
 */
#include "game/ui/AutoYieldPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeBridge.h"
#include "game/building/BuildMananger.h"
#include "game/building/BuildingData.h"
#include "game/core/CalculateUtils.h"
#include "game/core/DataManager.h"
#include "game/items/KnapsackManager.h"
#include "game/rewards/RewardManager.h"
#include "game/ui/PropIcon.h"
#include "game/ui/UIManager.h"

using engine::GameObject;
using KnapsackModule::KnapsackManager;

void AutoYieldPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) {
        if (name == kCloseButton) OnCloseClick();
    });
    // The rows use the same button names, so each listener captures its row index to know its
    // slot.
    for (int i = 0; items && i < kSlots && i < items->ChildCount(); ++i) {
        if (GameObject* add = RowChild(i, "add"))
            if (auto* button = add->GetComponent<engine::Button>())
                button->onClick.AddListener([this, i] { OnAddButtonClick(i); });
        if (GameObject* get = RowChild(i, "get_bt"))
            if (auto* button = get->GetComponent<engine::Button>())
                button->onClick.AddListener([this, i] { OnGetButtonClick(i); });
    }
    // InvokeRepeating and CancelInvoke find the method by this string, so all three must match.
    RegisterMethod("UpdateYieldData", [this] { UpdateYieldData(); });
}

void AutoYieldPanel::OnEnable() {
    Init();
    PlayUIStartAnim(panel.Get(), scaleImg.Get());
    const BuildMananger* build = BuildMananger::instance.Get();
    const GameObject* at = build ? build->currentObj.Get() : nullptr;
    if (!at || !at->GetComponent<BuildingData>()) engine::Log::Error("未找到建筑数据");
    // The error above doesn't stop the panel from opening. When the index has no record, InitView
    // shows the rows as locked and UpdateYieldData returns at once.
    buildIndex = BuildMananger::BuildIndexOf(at);
    // InitView goes first because it writes the zero text that UpdateYieldData tests, so a
    // finished slot offers its unit straight away.
    InitView();
    UpdateYieldData();
    InvokeRepeating("UpdateYieldData", 1, 1);
}

void AutoYieldPanel::OnDisable() {
    // Stops the refresh begun in OnEnable, so reopening the panel doesn't add a second one.
    CancelInvoke("UpdateYieldData");
    UI_Ctrl::OnDisable();
}

// Gives null when the row or the child is missing, so callers test the result before using it.
GameObject* AutoYieldPanel::RowChild(int index, const std::string& name) const {
    if (!items || index < 0 || index >= items->ChildCount()) return nullptr;
    engine::Transform* found = items->GetChild(index)->Find(name);
    return found ? found->GetGameObject() : nullptr;
}

void AutoYieldPanel::InitView() {
    const BuildData* record = BuildMananger::BuildRecordAt(buildIndex);
    for (int i = 0; items && i < kSlots && i < items->ChildCount(); ++i) {
        const bool unlocked = record && record->AutoYieldDataArr[static_cast<std::size_t>(i)].isUnlock;
        if (GameObject* time = RowChild(i, "time"))
            if (auto* text = time->GetComponent<engine::Text>()) text->text = "0分00秒";
        if (GameObject* add = RowChild(i, "add")) add->SetActive(!unlocked);
        if (GameObject* icon = RowChild(i, "icon")) icon->SetActive(unlocked);
    }
}

void AutoYieldPanel::UpdateYieldData() {
    const BuildData* record = BuildMananger::BuildRecordAt(buildIndex);
    if (!record) return;
    for (int i = 0; items && i < kSlots && i < items->ChildCount(); ++i) {
        const AutoYieldData& slot = record->AutoYieldDataArr[static_cast<std::size_t>(i)];
        GameObject* timeObject = RowChild(i, "time");
        GameObject* progress = RowChild(i, "progress");
        GameObject* get = RowChild(i, "get_bt");
        const auto prop = KnapsackManager::GetPropData(slot.propID);
        // A locked slot, or one whose propID has no prop data, shows no time, progress or collect
        // button.
        if (!slot.isUnlock || !prop) {
            for (GameObject* part : {progress, get, timeObject})
                if (part) part->SetActive(false);
            continue;
        }
        if (GameObject* icon = RowChild(i, "icon"))
            if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = PropIcon(slot.propID);
        auto* time = timeObject ? timeObject->GetComponent<engine::Text>() : nullptr;
        // The text tested is still that of the previous refresh, since the new one is written
        // below. A slot that drops from 1 to 0 therefore shows its zero first and gets the collect
        // button one refresh later, provided NumberToMinute writes zero in one of these two forms.
        const bool ready = time && (time->text == "0分00秒" || time->text == "0分0秒") && slot.time < 1;
        if (get) get->SetActive(ready);
        if (timeObject) timeObject->SetActive(!ready);
        if (time) time->text = CalculateUtils::NumberToMinute(slot.time);
        if (progress) {
            progress->SetActive(true);
            // The fill is the share of time left: in a cycle of 180 s, 180 gives 1, 45 gives 0.25
            // and 0 an empty ring.
            if (auto* fill = progress->GetComponent<engine::Image>())
                fill->fillAmount = static_cast<float>(slot.time) / BuildMananger::kWaterSeconds;
        }
    }
}

void AutoYieldPanel::OnGetButtonClick(int index) {
    DataManager::SaveScope saveOnce;
    BuildData* record = BuildMananger::BuildRecordAt(buildIndex);
    if (!record || index < 0 || index >= kSlots) return;
    AutoYieldData& slot = record->AutoYieldDataArr[static_cast<std::size_t>(index)];
    // One unit per cycle, however long it waited; a slot still counting has nothing yet.
    if (static_cast<int>(slot.propID) <= 0 || !slot.isUnlock || slot.time >= 1) return;
    // The countdown restarts before the reward is given, so a repeated click is turned away by the
    // check above.
    slot.time = BuildMananger::kWaterSeconds;
    RewardManager::RewardSingle(KnapsackManager::Knapsack_Pocket.get(), {slot.propID, 1}, true);
    DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    // The time is no longer below 1, so this hides the collect button now instead of at the next
    // refresh.
    UpdateYieldData();
}

void AutoYieldPanel::OnAddButtonClick(int index) {
    if (!BuildMananger::BuildRecordAt(buildIndex) || index < 0 || index >= kSlots) return;
    // The panel may be gone when the ad calls back, so the callback holds a handle, tests it and
    // looks the record up again.
    engine::Handle<AutoYieldPanel> self = this;
    NativeBridge::Instance().ShowVideoAd([self, index] {
        const BuildData* record = self ? BuildMananger::BuildRecordAt(self->buildIndex) : nullptr;
        if (!record || !BuildMananger::instance) return;
        BuildMananger::instance->UnLockAutoYieldPos(*record, index);
        UIManager::ShowToast("解锁成功", true);
        // Swaps the add button for the icon; the countdown parts follow with the next refresh.
        self->InitView();
    });
}

void AutoYieldPanel::OnCloseClick() {
    PlayUICloseAnim(panel.Get(), scaleImg.Get());
}
