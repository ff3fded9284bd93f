/*
 * Sorts an object's components into lists by kind, in one pass with a dynamic_cast per kind, so
 * one component can land in several lists. The queries read Enabled() at call time, so they follow
 * a behaviour being switched on or off without a new Collect.
 */
#include "engine/ui/UIComponents.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutElementSource.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

namespace {

// The behaviour is null for a component that is no Behaviour, and Entry::Live then counts it as
// live.
template <class T> void Add(Component* component, std::vector<UIComponents::Entry<T>>& list) {
    if (auto* match = dynamic_cast<T*>(component))
        list.push_back({match, dynamic_cast<Behaviour*>(component)});
}

template <class T> void Add(Component* component, std::vector<T*>& list) {
    if (auto* match = dynamic_cast<T*>(component)) list.push_back(match);
}

} // namespace

void UIComponents::Collect(const GameObject* object) {
    *this = UIComponents{};
    for (Component* component : object->AllComponents()) {
        Add(component, graphics);
        Add(component, sources);
        Add(component, controllers);
        Add(component, filters);
        Add(component, elements);
        Add(component, groups);
        // The first mask of each type is kept and later ones are ignored.
        if (!mask) mask = dynamic_cast<Mask*>(component);
        if (!rectMask) rectMask = dynamic_cast<RectMask2D*>(component);
        // Offers the component to each handler list in turn; the list's element type picks the
        // interface.
        std::apply([component](auto&... lists) { (Add(component, lists), ...); }, handlers);
    }
}

bool UIComponents::HasEnabledGroup() const {
    for (const LayoutGroup* group : groups)
        if (group->Enabled()) return true;
    return false;
}

bool UIComponents::Clips() const {
    return (mask && mask->Enabled()) || (rectMask && rectMask->Enabled());
}

} // namespace engine
