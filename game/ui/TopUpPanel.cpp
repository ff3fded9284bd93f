/*
 * Shows the saved gold and turns button clicks into a gift bag or a rewarded video. Clicks arrive
 * by button name, gold changes through an event, and enabling refreshes the number as well.
 * Rewards are handled inside the callbacks given to showVideo, so they run after the click handler
 * has returned.
 */
#include "game/ui/TopUpPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/items/KnapsackManager.h"
#include "game/rewards/GoodsPack.h"
#include "game/rewards/RewardManager.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PaySingleData.h"
#include "game/ui/UIManager.h"

#include <cmath>

using KnapsackModule::PropID;

void TopUpPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) {
        if (name == kAddButton)
            AddGoldClick();
        else if (name == kVideoButton)
            VideoClick();
    });
    // The listener is not removed on destruction, so it tests a handle that reads as none once the
    // panel is gone.
    const engine::Handle<TopUpPanel> self(this);
    EventListener::On(PathData::Event_UpdateGoldText, [self] {
        if (self) self->UpdateGoldText();
    });
}

void TopUpPanel::OnEnable() {
    UpdateGoldText();
}

void TopUpPanel::UpdateGoldText() {
    if (!DataManager::instance || !goldText) return;
    goldText->text = std::to_string(DataManager::instance->saveModuleData.gold);
    if (goldSizeFitter)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(goldSizeFitter->GetTransform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void TopUpPanel::AddGoldClick() {
    UIManager::ShowGiftBag(RewardType::GoldGiftBag);
}

void TopUpPanel::VideoClick() {
    ADManager* ads = ADManager::instance.Get();
    if (!ads) return;
    ads->showVideo([] {
        UIManager::ShowRewardPanel({PropID::W_Iron_Axe}, {1}, {}, false, true);
        RewardManager::RewardSingle(KnapsackModule::KnapsackManager::Knapsack_Pocket.get(),
                                    {PropID::W_Iron_Axe, 1}, false);
    });
}

void TopUpPanel::GetButtonClick(PaySingleData& pack) {
    if (pack.IsTaken() || !pack.payData) return;
    ADManager* ads = ADManager::instance.Get();
    if (!ads) return;
    // The pack view may be destroyed while the video runs, hence the handle; the row is a plain
    // pointer and must stay valid until the callback.
    const engine::Handle<PaySingleData> target(&pack);
    const JsonDataModule::PayDataConfigs* row = pack.payData;
    ads->showVideo([target, row] {
        if (GoodsPack::Watched(*row)) {
            if (row->id > GoodsPack::kFirstPack)
                if (engine::GameObject* hud = UIManager::GetExistUIPanel(PathData::UIPanel_GamePanel))
                    if (auto* panel = hud->GetComponent<GamePanel>()) panel->UpdateGiftBagBts();
            UIManager::ShowRewardPanel(row->propIDArr, row->countArr, {}, false, true);
        }
        // Refreshed whether or not Watched returned true.
        if (target) target->InitView();
    });
}

std::string TopUpPanel::DiscountSprite(double discount) const {
    // A discount of 7.6 becomes "8" and matches "tags/8" but not "tags/18", because the whole last
    // path part is compared. Without a slash, npos + 1 wraps to 0 and the full name is compared.
    const std::string number = std::to_string(static_cast<int>(std::round(discount)));
    for (const auto& sprite : off)
        if (sprite.substr(sprite.find_last_of('/') + 1) == number) return sprite;
    return {};
}
