#include "game/missions/GuidanceEventPenetrate.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/missions/GuidanceMananger.h"

namespace {

// The primary finger (or the mouse button standing in for it) lifted this frame.
bool PrimaryReleased() {
    if (engine::Input::GetMouseButtonUp(0)) return true;
    const auto& touches = engine::Input::Touches();
    return !touches.empty() && (touches.front().phase == engine::TouchPhase::Ended ||
                                touches.front().phase == engine::TouchPhase::Canceled);
}

} // namespace

bool GuidanceEventPenetrate::IsRaycastLocationValid(engine::Vector2 screenPoint, engine::Camera* camera) {
    engine::Image* target = _targetImage.Get();
    if (!target) return true;
    // Its control has left the screen (tapped while the hole still shrank, say): the overlay stands down
    // rather than take every touch over a hole on nothing.
    if (!target->GetGameObject()->ActiveInHierarchy()) {
        if (GuidanceMananger* guide = GuidanceMananger::instance.Get()) guide->HideGuidePanel();
        return false;
    }
    if (!canTouch) return false;
    if (!engine::RectTransformUtility::RectangleContainsScreenPoint(target->GetRectTransform(), screenPoint,
                                                                    camera))
        return true;
    if (PrimaryReleased()) {
        canTouch = false;
        if (GuidanceMananger* guide = GuidanceMananger::instance.Get()) {
            guide->circleMoveOver = false;
            guide->CurrentMissonNextGuideStep();
        }
    }
    return false;
}
