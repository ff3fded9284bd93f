/*
 * Shows a reward and pays it out through one guarded path. UpdateView loads the reward, clears
 * isTaken and advances showing; a button press then goes through TakeReward, which sets isTaken,
 * and on to Pay with a multiple of 1 or 2. The double path runs through a video whose callback
 * arrives later and compares showing to learn whether its reward is still current. Closing also
 * sets isTaken, so presses during the closing animation pay nothing.
 */
#include "game/ui/RewardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/ADManager.h"
#include "game/ads/NativeBridge.h"
#include "game/core/DataManager.h"
#include "game/core/PathData.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"
#include "game/items/KnapsackManager.h"
#include "game/rewards/RewardManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/HudWidgets.h"

using engine::GameObject;
using KnapsackModule::KnapsackManager;

namespace {

constexpr float kRewardInsertDelay = 0.8f;
constexpr float kRewardSoundVolume = 1.0f;
constexpr float kRewardBannerInterval = 50;

// Without a DataManager the step is 0, which holds back the ads of mission rewards in RequestAds.
int RewardGuideStep() {
    return DataManager::instance ? DataManager::instance->saveModuleData.guideStep : 0;
}

void PlayAwardSound() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundName::award, kRewardSoundVolume);
}

} // namespace

void RewardPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
}

void RewardPanel::OnEnable() {
    OnShown();
}

void RewardPanel::OnShown() {
    Init();
    PlayUIStartAnim(panel.Get(), scaleImg.Get());
    PlayAwardSound();
    ADManager* ads = ADManager::instance.Get();
    if (ads) ads->DelayShowInsert(kRewardInsertDelay);
    HudWidgets::SetActive(oppoCloseBtn.Get(), ads && ads->isOPPO);
}

void RewardPanel::OnDisable() {
    UI_Ctrl::OnDisable();
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->hideNativeAd();
        ads->bannertimejg = kRewardBannerInterval;
        ads->autoInsert = true;
    }
}

// UpdateView switches to the two take buttons, so a caller that wants only ok_bt has to call
// SetForm(false) after it.
void RewardPanel::SetForm(bool showMty) {
    isShowMty = showMty;
    if (title) title->SetSprite(showMty ? kMissionTitle : kPropTitle);
    HudWidgets::SetActive(single_bt.Get(), showMty);
    HudWidgets::SetActive(double_bt.Get(), showMty);
    HudWidgets::SetActive(ok_bt.Get(), !showMty);
}

void RewardPanel::RequestAds() const {
    ADManager* ads = ADManager::instance.Get();
    if (!ads) return;
    const int step = RewardGuideStep();
    if (ads->isOPPO || ads->isMi) {
        // Rewards outside missions request the ad at any guide step, mission rewards from step 3
        // on; at step 2 it is still held back.
        if (!isMissionReward || step > 2) {
            ads->hideNativeAd();
            ads->DelayShowInsertID(PathData::UIPanel_RewardPanel);
        }
    }
    if (ads->is233 && isMissionReward && step > 4) ads->DelayShow233Insert(true);
}

GameObject* RewardPanel::Row(int i) {
    // Adds rows until index i exists: with one row present, Row(2) makes two more. The caller must
    // have checked items.
    while (items->ChildCount() <= i)
        if (!engine::Resources::Instantiate(kRowResource, items.Get())) return nullptr;
    return items->GetChild(i)->GetGameObject();
}

void RewardPanel::UpdateView(const std::vector<KnapsackModule::PropID>& propIDs,
                             const std::vector<int>& counts) {
    RequestAds();
    isTaken = false;
    ++showing;
    HudWidgets::SetActive(ok_bt.Get(), false);
    HudWidgets::SetActive(single_bt.Get(), true);
    HudWidgets::SetActive(double_bt.Get(), true);
    if (propIDs.size() != counts.size()) engine::Log::Error("资源组数据不一致");
    propIDArr = propIDs;
    countArr = counts;
    if (!items) return;
    // The shorter list decides: three props with two counts fill two rows, and a third row left
    // from before is hidden.
    const int lines = static_cast<int>(std::min(propIDs.size(), counts.size()));
    for (int i = lines; i < items->ChildCount(); ++i)
        items->GetChild(i)->GetGameObject()->SetActive(false);
    for (int i = 0; i < lines; ++i) {
        GameObject* row = Row(i);
        if (!row) break;
        const auto prop = KnapsackManager::GetPropData(propIDs[static_cast<size_t>(i)]);
        if (engine::Transform* icon = row->GetTransform()->Find("icon"))
            if (auto* image = icon->GetGameObject()->GetComponent<engine::Image>())
                image->sprite = prop ? HudWidgets::Icon(prop->Skin()) : nullptr;
        SetChildText(row, "x" + std::to_string(counts[static_cast<size_t>(i)]));
        row->SetActive(true);
    }
}

void RewardPanel::OnButtonClick(const std::string& bt_name) {
    if (bt_name == kSingleButton) {
        // isTaken is set before anything is closed or paid, so a second press stops here.
        if (!TakeReward()) return;
        Close();
        Pay(1);
    } else if (bt_name == kDoubleButton) {
        if (isTaken) return;
        // A video that ends after the panel moved on to another reward pays nothing.
        const engine::Handle<RewardPanel> self(this);
        // The callback keeps the number that was current at the press: asked at 4, it does nothing
        // once another UpdateView has made showing 5.
        NativeBridge::Instance().ShowVideoAd([self, asked = showing] {
            if (self && self->showing == asked) self->OnDoubleVideoWatched();
        });
    } else if (bt_name == kOkButton || bt_name == kOppoCloseButton) {
        Close();
    }
}

bool RewardPanel::TakeReward() {
    if (isTaken) return false;
    // Set before isStillDue is asked, so a refused reward stays closed to later presses too.
    isTaken = true;
    if (!isStillDue || isStillDue()) return true;
    engine::Log::Warning("奖励已领取，不再发放");
    Close();
    return false;
}

void RewardPanel::Pay(int multiple) {
    // The claim (the callback's bookkeeping) and the reward reach the file together.
    DataManager::SaveScope saveOnce;
    if (getSucceedCall) getSucceedCall();
    RewardManager::RewardMultiple(KnapsackManager::Knapsack_Pocket.get(), propIDArr, countArr, multiple);
}

void RewardPanel::OnDoubleVideoWatched() {
    // Visibility is tested first, so a video that ends while the panel is hidden does not mark the
    // reward as taken.
    if (!GetGameObject()->ActiveInHierarchy() || !TakeReward()) return;
    PlayUIStartAnim(panel.Get(), scaleImg.Get());
    // Only the text doubles: a count of 3 reads x6 while countArr keeps 3, because Pay(2) passes
    // the multiple separately.
    if (items)
        for (int i = 0; i < items->ChildCount() && i < static_cast<int>(countArr.size()); ++i)
            SetChildText(items->GetChild(i)->GetGameObject(),
                         "x" + std::to_string(countArr[static_cast<size_t>(i)] * 2));
    PlayAwardSound();
    HudWidgets::SetActive(ok_bt.Get(), true);
    HudWidgets::SetActive(single_bt.Get(), false);
    HudWidgets::SetActive(double_bt.Get(), false);
    UIManager::ShowToast("成功获取双倍奖励！", true);
    Pay(2);
}

void RewardPanel::Close() {
    isTaken = true;
    PlayUICloseAnim(panel.Get(), scaleImg.Get());
}
