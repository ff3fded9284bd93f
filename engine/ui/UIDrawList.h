#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

#include <optional>
#include <vector>

namespace engine {

class Camera;
class Graphic;

// One graphic to draw, with the screen rectangle its masks clip it to (none: unclipped). A graphic of a
// world-space canvas carries the map from world to screen pixels at its canvas.
struct UIDrawItem {
    Graphic* graphic = nullptr;
    std::optional<Rect> clip;
    std::optional<Matrix4x4> toScreen;
};

// The graphics of all active canvases in draw order: canvases by sorting order, then depth first in
// child order, so later items are drawn over earlier ones. Graphics hidden by their own mask
// (a Mask with showMaskGraphic off) are left out of the drawing but still take hits.
class UIDrawList {
public:
    static std::vector<UIDrawItem> Collect(bool includeHiddenMaskGraphics = false);
    // The same into a buffer the caller keeps from frame to frame. With a camera the world-space
    // canvases it sees come first, farthest first.
    static void Collect(std::vector<UIDrawItem>& out, bool includeHiddenMaskGraphics = false,
                        const Camera* camera = nullptr);
    // World to screen pixels around the point as the camera sees it (the perspective taken as flat
    // over a small panel), or none when the point is not in front of the camera.
    static std::optional<Matrix4x4> ScreenMapAt(const Camera& camera, Vector3 point);
};

} // namespace engine
