/*
 * Drives layout in four tree walks, two per axis, over the enabled layout components of active
 * objects. Each gathering walk ends at the root, so a parent reads finished child sizes; each
 * setting walk starts there, so a child is handled after its parent has set its rectangles.
 * RebuildAll applies this to the active canvases.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElementSource.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class T> std::vector<T*> Live(GameObject* object) {
    std::vector<T*> live;
    for (T* item : object->GetComponents<T>()) {
        // A component that is not a Behaviour has no enabled flag, so it always takes part.
        auto* behaviour = dynamic_cast<Behaviour*>(item);
        if (!behaviour || behaviour->Enabled()) live.push_back(item);
    }
    return live;
}

template <class Visit> void ChildrenFirst(Transform* t, Visit visit) {
    // An inactive object cuts off its whole subtree, not just itself.
    if (!t->GetGameObject()->ActiveInHierarchy()) return;
    for (int i = 0; i < t->ChildCount(); ++i)
        ChildrenFirst(t->GetChild(i), visit);
    visit(t->GetGameObject());
}

template <class Visit> void ParentsFirst(Transform* t, Visit visit) {
    if (!t->GetGameObject()->ActiveInHierarchy()) return;
    visit(t->GetGameObject());
    for (int i = 0; i < t->ChildCount(); ++i)
        ParentsFirst(t->GetChild(i), visit);
}

void Control(GameObject* object, int axis) {
    const auto controllers = Live<LayoutController>(object);
    // Two sweeps put self controllers first whatever the component order, so a group arranges its
    // children inside the size the object has just given itself.
    for (bool self : {true, false}) {
        for (LayoutController* controller : controllers) {
            if (controller->ControlsSelf() != self) continue;
            if (axis == 0)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    // Also covers a canvas whose transform is not a RectTransform, where the cast in RebuildAll
    // gives null.
    if (!root) return;
    ChildrenFirst(root, [](GameObject* o) {
        for (LayoutElementSource* s : Live<LayoutElementSource>(o))
            s->CalculateLayoutInputHorizontal();
    });
    ParentsFirst(root, [](GameObject* o) { Control(o, 0); });
    ChildrenFirst(root, [](GameObject* o) {
        for (LayoutElementSource* s : Live<LayoutElementSource>(o))
            s->CalculateLayoutInputVertical();
    });
    ParentsFirst(root, [](GameObject* o) { Control(o, 1); });
}

void LayoutRebuilder::RebuildAll() {
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        // The canvas rectangle is the root the anchors below are measured against, so it has to be
        // fitted before the walks.
        canvas->FitToScreen();
        ForceRebuildLayoutImmediate(dynamic_cast<RectTransform*>(canvas->GetTransform()));
    }
}

} // namespace engine
