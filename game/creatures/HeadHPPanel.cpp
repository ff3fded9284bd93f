/*
 * Drives a panel that switches between a health view and a rebirth countdown. Apply turns the
 * flags shown and countView into active child objects, so the other methods set flags and then
 * call it. Hiding can be delayed through a method registered by name, which lets a later update
 * cancel it. The countdown works on the creature last passed to UpdateHeadPanel and lowers that
 * creature's dieTime.
 */
#include "game/creatures/HeadHPPanel.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/creatures/EnemyAI.h"
#include "game/mounts/MountAI.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kHideMethod = "HideHeadPanel";
constexpr const char* kCountSuffix = " 秒后重置";

} // namespace

void HeadHPPanel::Awake() {
    // Invoke and CancelInvoke refer to the method by this name, so it is registered before the
    // first delayed hide.
    RegisterMethod(kHideMethod, std::function<void()>([this] { HideHeadPanel(); }));
    if (engine::RectTransform* bar = Bar()) {
        // Read once, before ShowValues shrinks the bar. Fractions are taken of this width, not of
        // the current one, so they do not compound.
        width = bar->SizeDelta().x;
        const engine::Transform* owner = GetTransform()->Parent();
        if (owner && owner->CompareTag("Mount"))
            if (auto* image = bar->GetComponent<engine::Image>()) image->sprite = blueBg;
    }
}

void HeadHPPanel::LateUpdate() {
    if (const engine::Camera* camera = engine::Camera::main())
        GetTransform()->SetRotation(camera->GetTransform()->Rotation());
}

engine::RectTransform* HeadHPPanel::Bar() const {
    if (GetTransform()->ChildCount() < 1) return nullptr;
    engine::Transform* value = GetTransform()->GetChild(0)->Find("value");
    return value ? dynamic_cast<engine::RectTransform*>(value) : nullptr;
}

void HeadHPPanel::Apply() {
    const int views = GetTransform()->ChildCount();
    if (views > 0) GetTransform()->GetChild(0)->GetGameObject()->SetActive(shown && !countView);
    if (views > 1) GetTransform()->GetChild(1)->GetGameObject()->SetActive(shown && countView);
}

void HeadHPPanel::UpdateHeadPanel(EnemyAI* enemyAI, bool isDeley) {
    if (!enemyAI) return;
    // Cancelling first restarts the wait: with isDeley, an update 2 s after another hides the
    // panel 3 s after the later one.
    CancelInvoke(kHideMethod);
    if (isDeley) Invoke(kHideMethod, kHideDelay);
    shown = true;
    Apply();
    ShowValues(enemyAI->lv, enemyAI->aiName, enemyAI->hp, enemyAI->maxHp);
    currentEnemyAI = enemyAI;
}

void HeadHPPanel::UpdateHeadPanel(const MountAI* mountAI) {
    if (mountAI) ShowValues(mountAI->lv, mountAI->aiName, mountAI->hp, mountAI->maxHp);
}

void HeadHPPanel::ShowValues(int lv, const std::string& name, int hp, int maxHp) {
    if (text) text->text = "LV" + std::to_string(lv) + " " + name;
    if (engine::RectTransform* bar = Bar(); bar && maxHp > 0) {
        // With hp 30 of 120 the fraction is 0.25, so a full width of 200 becomes 50. Negative hp
        // draws an empty bar, and a maxHp of zero never reaches the division.
        const float fraction = static_cast<float>(std::max(hp, 0)) / static_cast<float>(maxHp);
        bar->SetSizeDelta({width * fraction, bar->SizeDelta().y});
    }
}

void HeadHPPanel::DeleyHide() {
    // A dead creature's panel carries the countdown, which a delayed hide would cut off.
    if (currentEnemyAI && currentEnemyAI->aiState == AIState::Die) return;
    Invoke(kHideMethod, kHideDelay);
}

void HeadHPPanel::HideHeadPanel() {
    shown = false;
    Apply();
}

void HeadHPPanel::ShowResetTimeCount() {
    CancelInvoke(kHideMethod);
    if (!currentEnemyAI) return;
    countView = true;
    Apply();
    const int resetTime = currentEnemyAI->resetTime;
    if (timeText) timeText->text = std::to_string(resetTime) + kCountSuffix;
    if (state) state->text = "受伤...";
    if (countImg) countImg->fillAmount = 1;
    currentEnemyAI->dieTime = resetTime;
    // Two countdowns running together would each lower dieTime, so the earlier one is stopped.
    StopRoutine(countDown);
    countDown = StartRoutine(CountDown());
}

engine::Routine HeadHPPanel::CountDown() {
    while (currentEnemyAI && currentEnemyAI->dieTime > 0) {
        co_await engine::WaitForSeconds(1);
        // The creature may have gone during the wait.
        if (!currentEnemyAI) break;
        EnemyAI& creature = *currentEnemyAI;
        if (countImg && creature.resetTime > 0)
            countImg->fillAmount =
                static_cast<float>(creature.dieTime) / static_cast<float>(creature.resetTime);
        creature.dieTime -= 1;
        if (timeText) timeText->text = std::to_string(creature.dieTime) + kCountSuffix;
    }
}

void HeadHPPanel::ResetPanel() {
    StopRoutine(countDown);
    // Needed although both views end up hidden: UpdateHeadPanel sets only shown, so a leftover
    // countView would bring the countdown back instead of the health view.
    countView = false;
    HideHeadPanel();
}
