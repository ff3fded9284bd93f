#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponents.h"

#include <vector>

namespace engine {

// Delivery of UI events to the components that implement a handler interface, found in the cached
// component lists of UI objects.
class ExecuteEvents {
public:
    // Whether the object has an enabled component implementing H.
    template <class H> static bool CanHandle(const GameObject* object) {
        if (!object || !object->ActiveInHierarchy()) return false;
        UIComponents plain;
        for (const auto& handler : HandlersOf<H>(object, plain)) {
            if (handler.Live()) return true;
        }
        return false;
    }

    // The nearest object, from `object` up through its parents, that can handle H.
    template <class H> static GameObject* GetEventHandler(GameObject* object) {
        for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
            if (CanHandle<H>(t->GetGameObject())) return t->GetGameObject();
        }
        return nullptr;
    }

    // Calls `call` on every enabled H of the object; returns whether there was one.
    template <class H, class Call> static bool Execute(GameObject* object, Call call) {
        if (!CanHandle<H>(object)) return false;
        // A copy: a handler may add or remove components.
        UIComponents plain;
        const std::vector<UIComponents::Entry<H>> handlers = HandlersOf<H>(object, plain);
        for (const auto& handler : handlers) {
            if (handler.Live()) call(*handler.component);
        }
        return true;
    }

    // Execute on the nearest handler up the hierarchy; returns the object that handled it.
    template <class H, class Call> static GameObject* ExecuteHierarchy(GameObject* object, Call call) {
        GameObject* target = GetEventHandler<H>(object);
        if (target) Execute<H>(target, call);
        return target;
    }

private:
    // From the object's RectTransform, or read into `plain` for an object with a plain transform.
    template <class H>
    static const std::vector<UIComponents::Entry<H>>& HandlersOf(const GameObject* object,
                                                                 UIComponents& plain) {
        if (const RectTransform* rect = RectTransform::From(object->GetTransform()))
            return rect->Components().Handlers<H>();
        plain.Collect(object);
        return plain.Handlers<H>();
    }
};

} // namespace engine
