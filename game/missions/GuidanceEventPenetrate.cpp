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
