/*
 * Runs a pop-up that is reused for successive questions, with closing as the state that ties its
 * methods together. ShowHint and ShowIcon first go through ClearView, which installs the new
 * callbacks and hides the optional parts, then switch on what their form needs. A press goes
 * through Close, which starts the closing animation and then runs the chosen callback; until
 * OnEnable clears closing, further presses are ignored.
 */
#include "game/ui/PopUpPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ADManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/creatures/AssetsManager.h"
#include "game/missions/GuidanceMananger.h"

#include <utility>

using engine::GameObject;

namespace {

constexpr float kInsertDelay = 0.8f;

void SetObjectActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

engine::RectTransform* RectOf(GameObject* object) {
    // Gives nullptr for a missing object as well as for a transform that is no RectTransform, so
    // callers need one check.
    return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
}

// The OK button in the middle when it is alone, else mirrored across from the cancel button.
void PlaceOkButton(GameObject* ok, GameObject* cancel, bool alone) {
    engine::RectTransform* okRect = RectOf(ok);
    engine::RectTransform* cancelRect = RectOf(cancel);
    if (!okRect || !cancelRect) return;
    const engine::Vector2 at = okRect->AnchoredPosition();
    // With the cancel button at x = -120 the OK button goes to 120, or to 0 when alone; its own y
    // is kept.
    okRect->SetAnchoredPosition({alone ? 0 : -cancelRect->AnchoredPosition().x, at.y});
}

} // namespace

void PopUpPanel::Awake() {
    engine::Button::BindAll(GetGameObject(), [this](const std::string& name) { OnButtonClick(name); });
    EventListener::On<bool>(PathData::Event_PopUpPanelNativeAd, {this, &PopUpPanel::SetNativeAdActive});
}

void PopUpPanel::OnDestroy() {
    try {
        EventListener::Off<bool>(PathData::Event_PopUpPanelNativeAd, {this, &PopUpPanel::SetNativeAdActive});
    } catch (const EventListenerError&) {
        // The bus was cleared already (leaving for the menu).
    }
}

void PopUpPanel::OnEnable() {
    Init();
    closing = false;
    PlayUIStartAnim(bg.Get(), target.Get());
    if (ADManager* ads = ADManager::instance.Get()) {
        if (ads->isOPPO) SetObjectActive(nativeAd.Get(), true);
        ads->DelayShowInsert(kInsertDelay);
    }
}

void PopUpPanel::OnDisable() {
    UI_Ctrl::OnDisable();
    if (ADManager* ads = ADManager::instance.Get()) {
        ads->hideNativeAd();
        ads->autoInsert = true;
    }
}

void PopUpPanel::ClearView(EventCallBack cancel, EventCallBack ok) {
    // Replaces both callbacks, so those of an unanswered question are dropped without being run.
    cancelCallBack = std::move(cancel);
    okCallBack = std::move(ok);
    if (hint) SetObjectActive(hint->GetGameObject(), false);
    SetObjectActive(cancelButton.Get(), false);
    SetObjectActive(okButton.Get(), false);
    SetObjectActive(OkMark(), false);
    if (icon) SetObjectActive(icon->GetGameObject(), false);
    // Asked again while closing: open again instead.
    if (closing) OnEnable();
}

void PopUpPanel::ShowHint(PopUpType popUIType, const std::string& hintText, EventCallBack cancel,
                          EventCallBack ok) {
    ClearView(std::move(cancel), std::move(ok));
    if (hint) hint->text = hintText;
    if (popUIType == PopUpType::IMG) return;
    if (hint) SetObjectActive(hint->GetGameObject(), true);
    SetObjectActive(okButton.Get(), true);
    SetObjectActive(cancelButton.Get(), true);
    PlaceOkButton(okButton.Get(), cancelButton.Get(), false);
    if (popUIType == PopUpType::RADIO) SetObjectActive(OkMark(), true);
}

void PopUpPanel::ShowIcon(PopUpType popUIType, const std::string& skin, int itemCount, EventCallBack cancel,
                          EventCallBack ok) {
    ClearView(std::move(cancel), std::move(ok));
    // Other forms end here with the callbacks replaced and the optional parts hidden.
    if (popUIType != PopUpType::IMG) return;
    if (icon) {
        if (AssetsManager::instance) icon->sprite = AssetsManager::instance->GetIconSprite2D(skin);
        SetObjectActive(icon->GetGameObject(), true);
    }
    SetObjectActive(okButton.Get(), true);
    PlaceOkButton(okButton.Get(), cancelButton.Get(), true);
    if (count) count->text = "x" + std::to_string(itemCount);
}

void PopUpPanel::OnButtonClick(const std::string& buttonName) {
    if (closing) return;
    if (buttonName == kCancelButton) Close(cancelCallBack);
    if (buttonName != kOkButton) return;
    Close(okCallBack);
    // Read after Close, so a step changed by the callback counts here.
    const int step = GuidanceMananger::GuideStep();
    if ((step == 2 || step == 6) && GuidanceMananger::instance &&
        GuidanceMananger::instance->currentStep == 4)
        GuidanceMananger::instance->CurrentMissonNextGuideStep();
}

void PopUpPanel::Close(EventCallBack& callBack) {
    // callBack refers to one of the two members, so it is moved out before both are cleared. The
    // call comes last because it may open the pop-up again: ShowHint then fills the members anew
    // and, finding closing set, reopens the panel; clearing afterwards would wipe the new
    // question's callbacks.
    EventCallBack call = std::exchange(callBack, {});
    cancelCallBack = {};
    okCallBack = {};
    closing = true;
    PlayUICloseAnim(bg.Get(), target.Get());
    call();
}

void PopUpPanel::SetNativeAdActive(bool isActive) {
    SetObjectActive(nativeAd.Get(), isActive);
}

GameObject* PopUpPanel::OkMark() const {
    if (!okButton) return nullptr;
    // The mark is looked up by name under the OK button; without such a child the callers'
    // SetObjectActive does nothing.
    engine::Transform* mark = okButton->GetTransform()->Find(kOkMark);
    return mark ? mark->GetGameObject() : nullptr;
}
