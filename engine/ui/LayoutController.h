#pragma once

#include "engine/ui/LayoutInputs.h"
#include "engine/ui/UIComponents.h"

#include <vector>

namespace engine {

class GameObject;
class RectTransform;

// A component that sets rectangles during a layout rebuild: its own (ContentSizeFitter, a self
// controller, runs first) or its children's (layout groups). Every controller is listed from its
// construction to its destruction, so that the frame's rebuild can ask each whether its inputs changed.
class LayoutController : UIComponents::Listed {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool ControlsSelf() const { return false; }
    // Adds everything the controller's layout reads: its settings, its rectangle and what it asks of
    // the objects it sizes. The rebuild runs it again only when these change.
    virtual void AddInputs(LayoutInputs& inputs) const = 0;

    LayoutController();
    virtual ~LayoutController();

    static const std::vector<LayoutController*>& All();

private:
    friend class LayoutRebuilder;

    // Kept by LayoutRebuilder: what the controller is on (looked up on first use, after it was
    // attached) and the inputs it had at the last rebuild.
    bool attached = false;
    const Behaviour* behaviour = nullptr;
    const GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    LayoutInputs lastInputs;
    bool inputsKnown = false;
};

} // namespace engine
