/*
 * Draws the sign-in days from the saved state and passes claims on to SigninCycle. Each time the
 * panel is enabled, InitDay runs before InitView, because the view reads signinDay and isSignin
 * from the save. A claim, made directly or at the end of a video, runs InitView again when it
 * succeeds, so the cells and both claim buttons follow the save. Enabling hides the banner, and
 * disabling resumes the automatic ads.
 */
#include "game/ui/SigninPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/ads/NativeBridge.h"
#include "game/core/DataManager.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/items/KnapsackManager.h"
#include "game/rewards/SigninCycle.h"
#include "game/ui/hud/HudWidgets.h"

using engine::Transform;

namespace {

constexpr engine::Color kOtherDayText{0.7764706f, 0.5372549f, 0.3529412f, 1};
constexpr engine::Color kTodayText{0.29803923f, 0.1882353f, 0.03137255f, 1};
// Days count from 0, so the last cell's index is one less than the number of days.
constexpr int kLastDay = SigninCycle::kDays - 1;

engine::Text* CellText(Transform* cell, const char* name) {
    Transform* child = cell->Find(name);
    return child ? HudWidgets::TextOf(child) : nullptr;
}

} // namespace

void SigninPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) {
        if (name == kSigninButton)
            OnSiginClick();
        else if (name == kDoubleButton)
            OnDoubleClick();
        else if (name == kCloseButton)
            OnCloseClick();
    });
}

void SigninPanel::OnEnable() {
    Init();
    PlayUIStartAnim(panel.Get(), scaleImg.Get());
    InitDay();
    InitView();
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->hideBanner();
        if (ads->isOPPO || ads->isMi) ads->DelayShowInsertID(PathData::UIPanel_SigninPanel);
    }
}

void SigninPanel::OnDisable() {
    UI_Ctrl::OnDisable();
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->hideNativeAd();
        ads->ResumeAutoAds();
    }
}

void SigninPanel::InitDay() {
    // One reading of the clock serves both calls, so a midnight between them cannot make the
    // cycle's day and currentDay disagree.
    const LocalTime::DateTime now = SigninCycle::Now();
    SigninCycle::InitDay(now);
    currentDay = SigninCycle::ShortDate(now);
}

void SigninPanel::InitView() {
    if (!DataManager::instance) return;
    const SaveSystemData& system = DataManager::instance->saveSystemData;
    const auto& rewards = PropData::SigninData();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        engine::Image* frame = items[static_cast<std::size_t>(i)].Get();
        if (!frame) continue;
        Transform* cell = frame->GetTransform();
        const bool today = i == system.signinDay;
        if (engine::Text* day = CellText(cell, "dayText")) day->text = "第" + std::to_string(i + 1) + "天";
        // Cells past the end of the reward table keep their old text and icon but still get the
        // colour and the claimed mark.
        if (static_cast<std::size_t>(i) < rewards.size()) {
            const auto prop = KnapsackModule::KnapsackManager::GetPropData(rewards[i].propID);
            if (engine::Text* msg = CellText(cell, "msg"))
                msg->text = (prop ? prop->Name() : std::string()) + "x" + std::to_string(rewards[i].count);
            if (Transform* icon = cell->Find("icon"))
                if (auto* image = icon->GetGameObject()->GetComponent<engine::Image>())
                    image->sprite = prop ? HudWidgets::Icon(prop->Skin()) : nullptr;
        }
        if (engine::Text* msg = CellText(cell, "msg")) msg->color = today ? kTodayText : kOtherDayText;
        // The last day's frame keeps its own sprite, whether or not it is today.
        if (i < kLastDay) frame->SetSprite(today ? siginDoneSprite : commonSprite);
        // With signinDay 2, cells 0 and 1 show as claimed; cell 2 joins them once isSignin is
        // true.
        if (Transform* yet = cell->Find("yet"))
            yet->GetGameObject()->SetActive(i < system.signinDay || (today && system.isSignin));
    }
    HudWidgets::SetActive(signinButton.Get(), !system.isSignin);
    HudWidgets::SetActive(doubleButton.Get(), !system.isSignin);
}

void SigninPanel::OnSiginClick() {
    if (SigninCycle::Claim(1)) InitView();
}

void SigninPanel::OnDoubleClick() {
    // Asked before the video, so that none is played when there is nothing to claim.
    if (!SigninCycle::CanClaim()) return;
    const engine::Handle<SigninPanel> self(this);
    NativeBridge::Instance().ShowVideoAd(
        [self] {
            // Claim comes before the test of self, so the claim is made even if the panel is gone
            // by then.
            if (SigninCycle::Claim(2) && self) self->InitView();
        },
        {});
}

void SigninPanel::OnCloseClick() {
    PlayUICloseAnim(panel.Get(), scaleImg.Get());
}
