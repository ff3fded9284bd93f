#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <optional>

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels and UI rectangles. With no camera (overlay canvases) a screen point
// is the world point (x, y) seen straight along +z.
class RectTransformUtility {
public:
    // The point in the rectangle's local space (relative to its pivot), or none when the screen ray
    // runs parallel to the rectangle.
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                                     Vector2 screenPoint, Camera* camera);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, Camera* camera);
    // Screen position of a world point: through the camera, or (x, y) with no camera.
    static Vector2 WorldToScreenPoint(Camera* camera, const Vector3& worldPoint);
    // The screen-aligned box around the rectangle's world corners (an overlay canvas's screen pixels).
    static Rect ScreenBounds(const RectTransform* rect);
};

} // namespace engine
