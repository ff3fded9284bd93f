/*
 * Both masks refuse screen points outside their own rectangle, by the same test; on an object
 * without a RectTransform they have nothing to clip to and accept every point.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

bool Inside(const RectTransform* rect, Vector2 screenPoint, Camera* camera) {
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera);
}

} // namespace

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* camera) {
    return Inside(rect.Get(this), screenPoint, camera);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* camera) {
    return Inside(rect.Get(this), screenPoint, camera);
}

} // namespace engine
