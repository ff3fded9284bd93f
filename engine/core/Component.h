#pragma once

#include "engine/core/Object.h"

#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class Transform;

// Something attached to a game object. The object owns its components. `name` is a copy of the
// object's name at the time the component was added; use GetGameObject()->name for the current one.
class Component : public Object {
public:
    GameObject* GetGameObject() const { return owner; }
    GameObject* gameObject() const { return owner; }
    Transform* GetTransform() const;
    Transform* transform() const { return GetTransform(); }

    bool CompareTag(std::string_view tag) const;

    // These forward to the owning object (defined in GameObject.h).
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // This component as a behaviour, without a cast; nullptr for other kinds.
    Behaviour* AsBehaviour() const { return asBehaviour; }

protected:
    Component() = default;

private:
    friend class Behaviour;
    friend class GameObject;

    void DestroyNow() override;

    GameObject* owner = nullptr;
    Behaviour* asBehaviour = nullptr;
};

} // namespace engine

#include "engine/core/GameObject.h"
