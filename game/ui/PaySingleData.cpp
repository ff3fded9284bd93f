/*
 * Fills one goods pack's card from its table row: Awake looks the row up by id and wires the buy
 * button, and each OnEnable redraws the card through InitView. Clicks are passed to topUpPanel,
 * and the price label doubles as the taken state that IsTaken reads.
 */
#include "game/ui/PaySingleData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/KnapsackManager.h"
#include "game/rewards/GoodsPack.h"
#include "game/ui/PayItem.h"
#include "game/ui/TopUpPanel.h"
#include "game/ui/hud/HudWidgets.h"

#include <cmath>

using engine::Transform;
using KnapsackModule::KnapsackManager;

namespace {

std::string CountText(int count) {
    return "X" + std::to_string(count);
}

// The item's icon, held for its description.
void SetIcon(Transform* object, KnapsackModule::PropID id) {
    if (!object) return;
    std::shared_ptr<const KnapsackModule::Prop> prop = KnapsackManager::GetPropData(id);
    if (auto* image = object->GetGameObject()->GetComponent<engine::Image>())
        image->sprite = prop ? HudWidgets::Icon(prop->Skin()) : nullptr;
    // Cards are redrawn on each enable, so an existing PayItem is reused and a second one is not
    // added.
    auto* item = object->GetGameObject()->GetComponent<PayItem>();
    if (!item) item = object->GetGameObject()->AddComponent<PayItem>();
    item->prop = std::move(prop);
}

std::string PriceText(double value) {
    const double whole = std::round(value);
    // Whole prices are handled first, since trimming the zeros of "5.000000" would leave "5." with
    // its point. Others lose just their trailing zeros: 4.99 becomes "4.990000", then "4.99".
    if (std::abs(value - whole) < 1e-9) return std::to_string(static_cast<long long>(whole));
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

} // namespace

void PaySingleData::Awake() {
    payData = GoodsPack::Row(id);
    // Without a row no click listener is added, and InitView returns at once.
    if (!payData) {
        engine::Log::Error("没有礼包：" + std::to_string(id));
        return;
    }
    videoTimes = GoodsPack::VideoTimes(*payData);
    currentWatchTimes = GoodsPack::WatchTimes(id);
    if (price && price->GetTransform()->Parent())
        if (auto* button = price->GetTransform()->Parent()->GetGameObject()->GetComponent<engine::Button>()) {
            const engine::Handle<PaySingleData> self(this);
            button->onClick.AddListener([self] {
                if (self && self->topUpPanel) self->topUpPanel->GetButtonClick(*self);
            });
        }
}

void PaySingleData::OnEnable() {
    InitView();
}

bool PaySingleData::IsTaken() const {
    // Compares the label's text, so the answer is right only after InitView has written it.
    return price && price->text == kTaken;
}

void PaySingleData::InitView() {
    if (!payData) return;
    // Read again on each redraw, as videos may have been watched since Awake. One of three gives
    // "领取(1/3)".
    currentWatchTimes = GoodsPack::WatchTimes(id);
    if (payName) payName->text = payData->name;
    if (msg) msg->text = payData->message;
    if (rawPrice) rawPrice->text = "$" + PriceText(payData->rawPrice);
    if (price)
        price->text = "领取(" + std::to_string(currentWatchTimes) + "/" + std::to_string(videoTimes) + ")";
    const auto& ids = payData->propIDArr;
    const auto& counts = payData->countArr;
    if (!ids.empty()) {
        if (img) SetIcon(img->GetTransform(), ids[0]);
        if (count && !counts.empty()) count->text = CountText(counts[0]);
    }
    // Stops at the shorter of the cells and the item ids. The first item appears here too, besides
    // the large icon above.
    if (propList)
        for (int i = 0; i < propList->ChildCount() && i < static_cast<int>(ids.size()); ++i) {
            Transform* cell = propList->GetChild(i);
            SetIcon(cell->Find("icon"), ids[static_cast<std::size_t>(i)]);
            if (Transform* label = cell->Find("count"))
                if (engine::Text* text = HudWidgets::TextOf(label))
                    text->text = i < static_cast<int>(counts.size()) ? CountText(counts[i]) : "";
        }
    if (dis_tag && topUpPanel) dis_tag->SetSprite(topUpPanel->DiscountSprite(payData->disCounts));
    // Must follow the price text above, which would otherwise overwrite the taken label.
    if (GoodsPack::IsClaimed(id)) {
        if (price) price->text = kTaken;
        // The first pack hides its "original" child, while the other packs hide the raw price text
        // itself.
        if (id == GoodsPack::kFirstPack) {
            if (Transform* original = GetTransform()->Find("original"))
                original->GetGameObject()->SetActive(false);
        } else if (rawPrice) {
            rawPrice->GetGameObject()->SetActive(false);
        }
    }
}
