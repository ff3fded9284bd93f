#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Camera.h"
#include "engine/math/Ray.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                                                Vector2 screenPoint,
                                                                                Camera* camera) {
    if (!rect) return std::nullopt;
    Vector3 origin{screenPoint.x, screenPoint.y, -100.0f};
    Vector3 direction = Vector3::forward();
    if (camera) {
        const Ray ray = camera->ScreenPointToRay(Vector3{screenPoint.x, screenPoint.y, 0});
        origin = ray.origin;
        direction = ray.direction;
    }
    const Vector3 normal = rect->Forward();
    const float denom = Vector3::Dot(direction, normal);
    if (std::fabs(denom) < 1e-6f) return std::nullopt;
    const float t = Vector3::Dot(rect->Position() - origin, normal) / denom;
    const Vector3 local = rect->InverseTransformPoint(origin + direction * t);
    return Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        Camera* camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    if (!local) return false;
    const Rect r = rect->GetRect();
    return local->x >= r.x && local->x <= r.x + r.width && local->y >= r.y && local->y <= r.y + r.height;
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, const Vector3& worldPoint) {
    if (!camera) return Vector2{worldPoint.x, worldPoint.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return Vector2{screen.x, screen.y};
}

} // namespace engine
