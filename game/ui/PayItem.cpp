/*
 * Times a press in Update: pressing starts the count, and release or drag stops it and hides the
 * description, so a new hold needs a new press.
 */
#include "game/ui/PayItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PathData.h"
#include "game/ui/UIManager.h"

void PayItem::Update() {
    if (!isCountTime) return;
    touchTime += engine::Time::deltaTime;
    if (touchTime <= kHoldSeconds) return;
    // Stops the count before opening, so one hold opens the description once.
    isCountTime = false;
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!prop || !rect) return;
    // Corners 0 and 2 lie opposite each other, so their average is the icon's centre: (10, 20) and
    // (30, 60) give (20, 40).
    const auto corners = rect->WorldCorners();
    UIManager::ShowDescriptionPanel(*prop,
                                    {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
}

void PayItem::OnPointerDown(engine::PointerEventData&) {
    touchTime = 0;
    isCountTime = true;
}

void PayItem::OnPointerUp(engine::PointerEventData&) {
    HideDescription();
}

void PayItem::OnDrag(engine::PointerEventData&) {
    HideDescription();
}

void PayItem::HideDescription() {
    isCountTime = false;
    touchTime = 0;
    if (engine::GameObject* description = UIManager::GetExistUIPanel(PathData::UIPanel_DescriptionPanel))
        description->SetActive(false);
}
