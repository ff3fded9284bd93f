/*
 * Finds the layout controllers whose inputs changed, climbs from each to the root of its nested
 * groups and lays out every such root once, in four walks of its tree. All controllers are
 * compared before the first root is laid out, so one layout cannot affect another controller's
 * comparison in the same frame. A controller with unchanged inputs still runs when it lies below a
 * root that is rebuilt.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElementSource.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// Layout components live on RectTransforms; plain transforms are passed through.
template <class Visit> void ChildrenFirst(Transform* t, RectTransform* rect, Visit visit) {
    // An inactive object ends the walk here, so its whole subtree is neither measured nor set.
    if (!t->GetGameObject()->ActiveInHierarchy()) return;
    RectTransform::EachChild(
        t, rect, [&](Transform* child, RectTransform* childRect) { ChildrenFirst(child, childRect, visit); });
    if (rect) visit(rect->Components());
}

template <class Visit> void ParentsFirst(Transform* t, RectTransform* rect, Visit visit) {
    if (!t->GetGameObject()->ActiveInHierarchy()) return;
    if (rect) visit(rect->Components());
    RectTransform::EachChild(
        t, rect, [&](Transform* child, RectTransform* childRect) { ParentsFirst(child, childRect, visit); });
}

void Control(const UIComponents& parts, int axis) {
    // Two rounds over the list, so the order of the components on the object does not decide
    // whether a self controller precedes a group.
    for (bool self : {true, false}) {
        for (const auto& controller : parts.controllers) {
            if (!controller.Live() || controller.component->ControlsSelf() != self) continue;
            if (axis == 0)
                controller.component->SetLayoutHorizontal();
            else
                controller.component->SetLayoutVertical();
        }
    }
}

void CalculateInputs(const UIComponents& parts, int axis) {
    for (const auto& source : parts.sources) {
        if (!source.Live()) continue;
        if (axis == 0)
            source.component->CalculateLayoutInputHorizontal();
        else
            source.component->CalculateLayoutInputVertical();
    }
}

// The topmost rectangle whose layout reads this one's size: up through parents with a layout group.
RectTransform* LayoutRoot(RectTransform* rect) {
    // The climb ends at the first parent that is no rectangle or has no enabled group; groups
    // beyond such a gap are not reached.
    while (RectTransform* parent = rect->RectParent()) {
        if (!parent->Components().HasEnabledGroup()) break;
        rect = parent;
    }
    return rect;
}

bool UnderCanvas(RectTransform* rect, const std::vector<Canvas*>& canvases) {
    // Only a canvas on the root of the hierarchy matches, not one further down.
    const Transform* root = rect->Root();
    return std::any_of(canvases.begin(), canvases.end(),
                       [root](const Canvas* canvas) { return canvas->GetTransform() == root; });
}

bool Inside(const Transform* t, const std::vector<RectTransform*>& roots) {
    // Climbs plain transforms as well as rectangles, and starts at the parent so that a root does
    // not count as inside itself.
    for (const Transform* above = t->Parent(); above; above = above->Parent())
        if (std::find(roots.begin(), roots.end(), above) != roots.end()) return true;
    return false;
}

} // namespace

// Ignores the recorded inputs and leaves them as they are. A null or inactive root does nothing.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    ChildrenFirst(root, root, [](const UIComponents& parts) { CalculateInputs(parts, 0); });
    ParentsFirst(root, root, [](const UIComponents& parts) { Control(parts, 0); });
    ChildrenFirst(root, root, [](const UIComponents& parts) { CalculateInputs(parts, 1); });
    ParentsFirst(root, root, [](const UIComponents& parts) { Control(parts, 1); });
}

void LayoutRebuilder::RebuildAll() {
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    // Done before the inputs are gathered, so a canvas resized here shows up in the same frame's
    // comparison.
    for (Canvas* canvas : canvases)
        canvas->FitToScreen();
    // Both buffers keep their memory between frames. Since they are shared, RebuildAll must not be
    // entered again from a layout component it runs.
    static LayoutInputs now;
    static std::vector<RectTransform*> roots;
    roots.clear();
    for (LayoutController* controller : LayoutController::All()) {
        // Attach comes first because it fills in the rect, object and behaviour tested after it. A
        // controller that is no Behaviour counts as enabled.
        const bool live = Attach(*controller) && controller->rect &&
                          controller->object->ActiveInHierarchy() &&
                          (!controller->behaviour || controller->behaviour->Enabled()) &&
                          UnderCanvas(controller->rect, canvases);
        if (!live) {
            // Whatever happened meanwhile, it runs when it is back.
            controller->inputsKnown = false;
            continue;
        }
        now.Clear();
        controller->AddInputs(now);
        if (controller->inputsKnown && now == controller->lastInputs) continue;
        // The swap hands the old list's memory to the next controller. The list kept dates from
        // before the layout, so a group that moves its children sees different inputs next frame
        // and runs again.
        std::swap(controller->lastInputs, now);
        controller->inputsKnown = true;
        roots.push_back(LayoutRoot(controller->rect));
    }
    // Sorting by address only brings duplicates together for unique; it says nothing about the
    // hierarchy.
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    for (RectTransform* root : roots)
        if (!Inside(root, roots)) ForceRebuildLayoutImmediate(root);
}

bool LayoutRebuilder::Attach(LayoutController& controller) {
    if (controller.attached) return true;
    const auto* component = dynamic_cast<const Component*>(&controller);
    // Not on an object yet: nothing is stored, and the next rebuild tries again.
    if (!component || !component->GetGameObject()) return false;
    controller.object = component->GetGameObject();
    controller.behaviour = dynamic_cast<const Behaviour*>(component);
    controller.rect = RectTransform::From(component->GetTransform());
    controller.attached = true;
    return true;
}

} // namespace engine
