#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MessageArg.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Transform;
template <class T> struct BehaviourCallbacksOf; // Behaviour.h

// A named node of the scene graph: a transform plus components, a tag, a layer and an active flag.
// Game objects are created through Create/CreateWith (or a resource builder) and freed by Destroy.
class GameObject final : public Object {
public:
    std::string tag = "Untagged";
    int layer = 0;

    // A new active object at the origin of `parent` (local position zero, identity, unit scale).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Same with a transform of a derived kind (RectTransform for UI objects).
    template <class TTransform> static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        return CreateWithTransform(std::move(name), std::make_unique<TTransform>(), parent);
    }

    Transform* GetTransform() const { return transformComponent; }
    Transform* transform() const { return transformComponent; }

    // Activating wakes components that have not woken yet (Awake) and enables them (OnEnable);
    // deactivating disables them (OnDisable) and ends their routines. Children follow.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    bool CompareTag(std::string_view other) const { return tag == other; }

    // Adds a component; on an active object it wakes at once (Awake, then OnEnable when enabled),
    // unless the object is being built by a resource or scene builder, which wakes it afterwards.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        if constexpr (std::is_base_of_v<Behaviour, T>) raw->callbacks = BehaviourCallbacksOf<T>::value;
        Attach(std::move(component));
        return raw;
    }

    // Lookups by type are remembered until a component comes or goes.
    template <class T> T* GetComponent() const {
        const std::type_info* type = &typeid(T);
        for (const Lookup& lookup : lookups)
            if (lookup.type == type) return static_cast<T*>(lookup.found);
        T* match = nullptr;
        for (const auto& component : components)
            if ((match = As<T>(component.get()))) break;
        lookups.push_back({type, match});
        return match;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components)
            if (auto* match = As<T>(component.get())) found.push_back(match);
        return found;
    }
    // Searches this object and then its descendants depth first, in child order; skips inactive
    // objects unless `includeInactive`.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        for (GameObject* object : Subtree(includeInactive))
            if (T* match = object->GetComponent<T>()) return match;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        for (GameObject* object : Subtree(includeInactive))
            for (T* match : object->GetComponents<T>())
                found.push_back(match);
        return found;
    }
    // Searches this object and then its ancestors.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (GameObject* object : SelfAndAncestors(includeInactive))
            if (T* match = object->GetComponent<T>()) return match;
        return nullptr;
    }
    std::vector<Component*> AllComponents() const;

    // Calls the handler named `method` on every behaviour of this object that registered one, enabled
    // or not. Inactive objects receive no messages. Returns whether any handler was called.
    bool SendMessage(std::string_view method, const MessageArg& arg = {});

    // First active object with this name; "a/b/c" finds the child path below an active object named
    // "a", and a leading "/" restricts "a" to root objects.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Components of type T on active objects.
    template <class T> static std::vector<T*> FindObjectsOfType() {
        std::vector<T*> found;
        for (GameObject* object : AllActive())
            for (T* match : object->GetComponents<T>())
                found.push_back(match);
        return found;
    }
    template <class T> static T* FindObjectOfType() {
        for (GameObject* object : AllActive())
            if (T* match = object->GetComponent<T>()) return match;
        return nullptr;
    }
    // Every active object in creation order.
    static std::vector<GameObject*> AllActive();

private:
    friend class Object;
    friend class Transform;
    friend class Component;
    friend class ObjectRegistry;
    friend class SceneManager;

    explicit GameObject(std::string name);
    template <class T> static T* As(Component* component) {
        if constexpr (std::is_same_v<T, Behaviour>)
            return component->AsBehaviour();
        else
            return dynamic_cast<T*>(component);
    }
    static GameObject* CreateWithTransform(std::string name, std::unique_ptr<Transform> transform,
                                           Transform* parent);
    void Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component* component);
    void DestroyNow() override;
    // Recomputes activeInHierarchy here and below after a change of the own flag or of the parent.
    void RefreshActivation();
    std::vector<GameObject*> Subtree(bool includeInactive) const;
    std::vector<GameObject*> SelfAndAncestors(bool includeInactive) const;

    std::vector<std::unique_ptr<Component>> components;
    struct Lookup {
        const std::type_info* type;
        void* found; // a T*, or nullptr
    };
    mutable std::vector<Lookup> lookups;
    Transform* transformComponent = nullptr;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool keptAcrossLoads = false;
    size_t registryIndex = 0;
};

template <class T> T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T> std::vector<T*> Component::GetComponents() const {
    return owner->GetComponents<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
