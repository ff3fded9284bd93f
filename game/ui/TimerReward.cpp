/*
 * Runs a repeating timed gold reward. Start launches CountDown, which lowers finishTime once a
 * second and finally shows the open box; a click then pays kGold, resets the time to kSeconds and
 * launches the next countdown. The shared finishTime also decides whether a click is accepted.
 */
#include "game/ui/TimerReward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/core/CalculateUtils.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/items/KnapsackManager.h"
#include "game/rewards/RewardManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

namespace {

constexpr float kTimerRewardInsertDelay = 0.8f;

} // namespace

void TimerReward::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) {
        if (name == kButton) OnButtonClick();
    });
}

void TimerReward::Start() {
    if (text) text->text = CalculateUtils::NumberToMinute(finishTime);
    StartRoutine(CountDown());
}

engine::Routine TimerReward::CountDown() {
    while (true) {
        co_await engine::WaitForSeconds(1);
        // Tested before the decrement, so the loop never takes finishTime below zero.
        if (finishTime <= 0) break;
        --finishTime;
        if (text) text->text = CalculateUtils::NumberToMinute(finishTime);
    }
    ShowOpen(true);
}

void TimerReward::ShowOpen(bool open) {
    HudWidgets::SetActive(shines.Get(), open);
    HudWidgets::SetActive(gold_shine.Get(), open);
    if (boxImage) {
        boxImage->SetSprite(open ? openSprite : closeSprite);
        if (!open) boxImage->SetNativeSize();
    }
    // Closing leaves the text alone; OnButtonClick writes the new time itself.
    if (open && text) text->text = "（点击领取）";
}

void TimerReward::OnButtonClick() {
    if (finishTime > 0) {
        UIManager::ShowToast("时间还没有到，再等等哦！", true);
        return;
    }
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->DelayShowInsert(kTimerRewardInsertDelay);
        if (ads->isOPPO || ads->isMi) ads->DelayShowInsertID(PathData::UIPanel_SigninPanel);
    }
    RewardManager::RewardSingle(KnapsackModule::KnapsackManager::Knapsack_Mail.get(),
                                {KnapsackModule::PropID::C_Gold, kGold}, true);
    EventListener::Dispatch(PathData::Event_PopUpPanelNativeAd, false);
    // Must be reset before the new CountDown runs: left at 0, it would open the box again after
    // one second.
    finishTime = kSeconds;
    ShowOpen(false);
    if (text) text->text = CalculateUtils::NumberToMinute(finishTime);
    StartRoutine(CountDown());
}
