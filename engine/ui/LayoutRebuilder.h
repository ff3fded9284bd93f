#pragma once

namespace engine {

class LayoutController;
class RectTransform;

// Runs the layout components of a UI tree: first every object's horizontal sizes are computed (children
// before parents) and set (parents before children, an object's own fitter before its group), then the
// same for the vertical axis, so heights can depend on the widths just set (wrapped text).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Brings every active canvas up to date; runs before each frame is drawn (installed by InstallUI).
    // A layout controller runs again only when its inputs (LayoutController::AddInputs) differ from the
    // frame before, and then from its layout root: the topmost of the layout groups it is nested in, as
    // those read its size. That gives what rebuilding every canvas would give.
    static void RebuildAll();

private:
    // Whether the controller's object is known (it is looked up once the controller is attached).
    static bool Attach(LayoutController& controller);
};

} // namespace engine
