/*
 * Awake stores the authored anchored position, and enabling returns the toast there before
 * starting its hide timer, so a reused toast does not keep the offset MakeRoom gave it.
 */
#include "game/ui/Toast.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

engine::RectTransform* ToastRect(engine::Behaviour& toast) {
    return dynamic_cast<engine::RectTransform*>(toast.GetTransform());
}

} // namespace

void Toast::Awake() {
    if (engine::RectTransform* rect = ToastRect(*this)) home = rect->AnchoredPosition();
}

void Toast::OnEnable() {
    if (engine::RectTransform* rect = ToastRect(*this)) rect->SetAnchoredPosition(home);
    StartRoutine(HideLater());
}

void Toast::MakeRoom() {
    engine::RectTransform* rect = ToastRect(*this);
    if (!rect) return;
    // Shifts add up: a toast 40 high moves 48 for each newer one.
    rect->SetAnchoredPosition(rect->AnchoredPosition() +
                              engine::Vector2(0, rect->GetRect().height + kSpacing));
}

engine::Routine Toast::HideLater() {
    co_await engine::WaitForSeconds(kShowSeconds);
    GetGameObject()->SetActive(false);
}
