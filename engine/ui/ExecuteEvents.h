#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Delivery of UI events to the components that implement a handler interface.
class ExecuteEvents {
public:
    // Whether the object has an enabled component implementing H.
    template <class H> static bool CanHandle(const GameObject* object) {
        if (!object || !object->ActiveInHierarchy()) return false;
        for (H* handler : object->GetComponents<H>()) {
            if (Live(handler)) return true;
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
        for (H* handler : object->GetComponents<H>()) {
            if (Live(handler)) call(*handler);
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
    template <class H> static bool Live(H* handler) {
        auto* behaviour = dynamic_cast<Behaviour*>(handler);
        return !behaviour || behaviour->Enabled();
    }
};

} // namespace engine
