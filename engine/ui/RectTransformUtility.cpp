/*
 * Maps screen points onto UI rectangles by meeting a ray with the rectangle's plane, and maps
 * world points back to the screen. Containment is tested in local space, so rotation and scale are
 * accounted for, while ScreenBounds keeps only an upright box.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Camera.h"
#include "engine/math/Ray.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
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
    // A ray almost parallel to the plane would divide by nearly zero, so it gives no point.
    if (std::fabs(denom) < 1e-6f) return std::nullopt;
    // Distance along the ray to the plane: from z -100 straight towards a plane at z 0 it is 100.
    // It may be negative, so an overlay rectangle lying before the start depth is still met.
    const float t = Vector3::Dot(rect->Position() - origin, normal) / denom;
    const Vector3 local = rect->InverseTransformPoint(origin + direction * t);
    return Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        Camera* camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    // A null rectangle also ends here, before it is dereferenced below.
    if (!local) return false;
    const Rect r = rect->GetRect();
    // Edges count as inside, so a point on a border shared by two rectangles is in both.
    return local->x >= r.x && local->x <= r.x + r.width && local->y >= r.y && local->y <= r.y + r.height;
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, const Vector3& worldPoint) {
    if (!camera) return Vector2{worldPoint.x, worldPoint.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return Vector2{screen.x, screen.y};
}

Rect RectTransformUtility::ScreenBounds(const RectTransform* rect) {
    const auto corners = rect->WorldCorners();
    // Starting from a real corner rather than zero keeps the origin out of the box.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

} // namespace engine
