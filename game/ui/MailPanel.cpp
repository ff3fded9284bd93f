/*
 * Shows the mail container as a column of rows, where row i stands for entry i, and lets the
 * player take an entry once or, after a video, doubled. Rows are created on demand, reused on
 * later updates and hidden when there are fewer entries. A button press copies the entry, hands it
 * to RewardManager::TakeMail, and Taken turns the outcome into a message. Only a successful take
 * redraws the rows and the gold, which brings rows and entries back in line.
 */
#include "game/ui/MailPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/NativeBridge.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/items/KnapsackManager.h"
#include "game/rewards/RewardManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

using engine::GameObject;
using engine::Transform;
using KnapsackModule::ItemGridData;
using KnapsackModule::KnapsackManager;
using MailTake = RewardManager::MailTake;

namespace {

constexpr const char* kMailNoRoom = "背包空间不足！";

// Null while there is no mail container. The pointer leads into the live list, so it must not be
// kept across a call that may change that list.
const std::vector<ItemGridData>* MailEntries() {
    const auto& mail = KnapsackManager::Knapsack_Mail;
    return mail ? &mail->propDataList : nullptr;
}

// Gives null for a negative index, an index past the end or a missing container, so a press on an
// outdated row does nothing.
const ItemGridData* MailEntry(int index) {
    const auto* entries = MailEntries();
    return entries && index >= 0 && static_cast<size_t>(index) < entries->size() ? &(*entries)[index]
                                                                                 : nullptr;
}

void SetMailText(Transform* object, const std::string& text) {
    if (engine::Text* label = HudWidgets::TextOf(object)) label->text = text;
}

// The player's message for a taken entry: the item's name, "x" and the count.
std::string TakenText(const ItemGridData& entry, int multiple) {
    // A count of 3 taken with multiple 2 gives the name followed by "x6"; an item without prop
    // data leaves just "x6".
    const auto prop = KnapsackManager::GetPropData(entry.propID);
    return (prop ? prop->Name() : std::string()) + "x" + std::to_string(entry.count * multiple);
}

} // namespace

void MailPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) {
        if (name == kAddButton) AddBtnClick();
    });
    const engine::Handle<MailPanel> self(this);
    EventListener::On(PathData::Event_UpdateMailPanelGold, [self] {
        if (self) self->UpdateGoldText();
    });
}

void MailPanel::OnEnable() {
    UpdateView();
    UpdateGoldText();
}

// Adds rows until row i exists: with two children and i = 3, rows 2 and 3 are created. Needs a
// valid items, which UpdateView checks first, and returns null when the row resource can't be
// instantiated.
GameObject* MailPanel::Row(int i) {
    const engine::Handle<MailPanel> self(this);
    while (items->ChildCount() <= i) {
        GameObject* row = engine::Resources::Instantiate(kRowResource, items.Get());
        if (!row) return nullptr;
        // The new row is already a child of items at this point, hence the minus one. The buttons
        // capture this number by value, so rows must keep their order under items.
        const int index = items->ChildCount() - 1;
        row->name = std::to_string(index);
        engine::Button::BindAll(row, [self, index](const std::string& name) {
            if (!self) return;
            if (name == "get_bt")
                self->OnSingleGetClick(index);
            else if (name == "doubleGet_bt")
                self->OnDoubleGetClick(index);
        });
    }
    return items->GetChild(i)->GetGameObject();
}

void MailPanel::UpdateView() {
    if (!items) return;
    const auto* entries = MailEntries();
    const int shown = entries ? static_cast<int>(entries->size()) : 0;
    HudWidgets::SetActive(zwwp.Get(), shown == 0);
    for (int i = 0; i < shown; ++i) {
        GameObject* row = Row(i);
        if (!row) break;
        const ItemGridData& entry = (*entries)[static_cast<size_t>(i)];
        const auto prop = KnapsackManager::GetPropData(entry.propID);
        const std::string name = prop ? prop->Name() : std::string();
        // Rows are reused, so the sprite is also reset when there is no prop data; otherwise the
        // icon of an earlier entry would remain.
        if (Transform* icon = row->GetTransform()->Find("icon"))
            if (auto* image = icon->GetGameObject()->GetComponent<engine::Image>())
                image->sprite = prop ? HudWidgets::Icon(prop->Skin()) : nullptr;
        SetMailText(row->GetTransform()->Find("count"), name + "x" + std::to_string(entry.count));
        SetMailText(row->GetTransform()->Find("name"), name);
        row->SetActive(true);
    }
    // Hides surplus rows instead of destroying them: after one of five entries is taken, rows 0 to
    // 3 are filled again and row 4 is hidden.
    for (int i = shown; i < items->ChildCount(); ++i)
        items->GetChild(i)->GetGameObject()->SetActive(false);
    if (count) count->text = std::to_string(shown);
}

void MailPanel::UpdateGoldText() {
    HudWidgets::ShowGold(goldText.Get(), goldSizeFitter.Get());
}

// True tells the caller that the entry was taken and the view needs a redraw. An empty toast means
// success without a message.
bool MailPanel::Taken(MailTake outcome, const std::string& toast) {
    switch (outcome) {
    case MailTake::Taken:
        if (!toast.empty()) UIManager::ShowToast(toast, false);
        return true;
    case MailTake::NoRoom:
        UIManager::ShowToast(kMailNoRoom, true);
        return false;
    case MailTake::Gone:
        engine::Log::Warning("邮件已领取");
        return false;
    }
    return false;
}

void MailPanel::OnSingleGetClick(int index) {
    const ItemGridData* entry = MailEntry(index);
    if (!entry) return;
    // A copy is needed because TakeMail may alter the list that entry points into, and C++ doesn't
    // fix whether TakenText runs before or after it.
    const ItemGridData taken = *entry;
    // Gold gets no toast; the refreshed balance shows the gain.
    const bool gold = taken.propID == KnapsackModule::PropID::C_Gold;
    if (!Taken(RewardManager::TakeMail(taken, index, 1), gold ? "" : TakenText(taken, 1))) return;
    UpdateView();
    UpdateGoldText();
}

void MailPanel::OnDoubleGetClick(int index) {
    const ItemGridData* entry = MailEntry(index);
    if (!entry) return;
    // Room for the doubled amount is checked before the video, so the player doesn't watch one for
    // nothing. TakeMail can still report NoRoom afterwards.
    if (!RewardManager::MailFits(*entry, 2)) {
        UIManager::ShowToast(kMailNoRoom, true);
        return;
    }
    // The video may end after the rows changed: the entry itself is taken, wherever it is by then.
    const ItemGridData taken = *entry;
    const engine::Handle<MailPanel> self(this);
    NativeBridge::Instance().ShowVideoAd([self, taken, index] {
        const bool gold = taken.propID == KnapsackModule::PropID::C_Gold;
        if (!Taken(RewardManager::TakeMail(taken, index, 2), gold ? "" : TakenText(taken, 2))) return;
        // The reward is granted even if the panel is gone when the video ends; only the redraw
        // depends on it.
        if (!self) return;
        self->UpdateView();
        self->UpdateGoldText();
    });
}

void MailPanel::AddBtnClick() {
    UIManager::ShowGiftBag(RewardType::GoldGiftBag);
}
