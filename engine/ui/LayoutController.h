#pragma once

namespace engine {

// A component that sets rectangles during a layout rebuild: its own (ContentSizeFitter, a self
// controller, runs first) or its children's (layout groups).
class LayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool ControlsSelf() const { return false; }
    virtual ~LayoutController() = default;
};

} // namespace engine
