#pragma once

#include "engine/math/Rect.h"

#include <optional>
#include <vector>

namespace engine {

class Graphic;

// One graphic to draw, with the screen rectangle its masks clip it to (none: unclipped).
struct UIDrawItem {
    Graphic* graphic = nullptr;
    std::optional<Rect> clip;
};

// The graphics of all active canvases in draw order: canvases by sorting order, then depth first in
// child order, so later items are drawn over earlier ones. Graphics hidden by their own mask
// (a Mask with showMaskGraphic off) are left out of the drawing but still take hits.
class UIDrawList {
public:
    static std::vector<UIDrawItem> Collect(bool includeHiddenMaskGraphics = false);
    // The same into a buffer the caller keeps from frame to frame.
    static void Collect(std::vector<UIDrawItem>& out, bool includeHiddenMaskGraphics = false);
};

} // namespace engine
