#pragma once

namespace engine {

class RectTransform;

// Runs the layout components of a UI tree: first every object's horizontal sizes are computed (children
// before parents) and set (parents before children, an object's own fitter before its group), then the
// same for the vertical axis, so heights can depend on the widths just set (wrapped text).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Brings every active canvas up to date; runs before each frame is drawn (installed by InstallUI).
    static void RebuildAll();
};

} // namespace engine
