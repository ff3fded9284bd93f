#pragma once

#include <memory>
#include <string>

namespace engine {

class GameObject;

namespace detail {
// Shared by an object and every handle to it; `alive` turns false when the object is destroyed.
struct Liveness {
    bool alive = true;
};
} // namespace detail

// Base of game objects and components: a name, an instance id and the destruction entry points.
class Object {
public:
    std::string name;

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId; }
    // True from the moment the object is being torn down (inside OnDisable/OnDestroy too).
    bool IsDestroying() const { return destroying; }

    // Destroys the object at the end of the current frame, or at the end of the first frame in which
    // `delay` seconds of scaled time have passed. A game object takes its children with it; destroying a
    // component removes only it (the transform cannot be removed this way).
    static void Destroy(Object* object, float delay = 0);
    // Destroys now. Prefer Destroy inside callbacks.
    static void DestroyImmediate(Object* object);
    // Keeps the object's root (and so the object) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* gameObject);

protected:
    explicit Object(std::string name = {});
    // Tears down and frees this object; called by the destruction machinery only.
    virtual void DestroyNow() = 0;
    void MarkDestroying();

private:
    template <class T> friend class Handle;
    friend class ObjectRegistry;

    int instanceId;
    bool destroying = false;
    std::shared_ptr<detail::Liveness> liveness;
};

} // namespace engine
