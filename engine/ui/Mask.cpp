/*
 * Gives both mask components one shared hit test that refuses points outside their object's
 * rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

bool InsideOwnRect(const Component* mask, Vector2 screenPoint, Camera* camera) {
    auto* rect = dynamic_cast<const RectTransform*>(mask->GetTransform());
    // Without a RectTransform there is nothing to clip by, so every point passes.
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera);
}

} // namespace

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* camera) {
    return InsideOwnRect(this, screenPoint, camera);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* camera) {
    return InsideOwnRect(this, screenPoint, camera);
}

} // namespace engine
