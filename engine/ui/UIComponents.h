#pragma once

#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class Graphic;
class LayoutController;
class LayoutElement;
class LayoutElementSource;
class LayoutGroup;
class Mask;
class RaycastFilter;
class RectMask2D;

// The UI components of one object, listed once and kept by its RectTransform, so that the per-frame UI
// passes (layout, draw list, hit test) need no type lookups. Each interface comes with its behaviour
// (none for a plain component) to ask Enabled(). Making or freeing any graphic, layout source, layout
// controller or raycast filter anywhere starts a new generation, and the lists are read again on their
// next use.
class UIComponents {
public:
    template <class T> struct Entry {
        T* component = nullptr;
        Behaviour* behaviour = nullptr;
        bool Live() const;
    };

    std::vector<Graphic*> graphics;
    std::vector<Entry<LayoutElementSource>> sources;
    std::vector<Entry<LayoutController>> controllers;
    std::vector<Entry<RaycastFilter>> filters;
    std::vector<LayoutElement*> elements;
    std::vector<LayoutGroup*> groups;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;

    void Collect(const GameObject* object);
    // Whether an enabled LayoutGroup lays out the object's children.
    bool HasEnabledGroup() const;
    // Whether an enabled Mask or RectMask2D clips the object's children.
    bool Clips() const;

    // Called by the constructors and destructors of those kinds.
    static void Changed() { ++generation; }
    static unsigned Generation() { return generation; }

private:
    static inline unsigned generation = 0;
};

} // namespace engine
