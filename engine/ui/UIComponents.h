#pragma once

#include "engine/core/Behaviour.h"

#include <tuple>
#include <vector>

namespace engine {

class GameObject;
class Graphic;
class LayoutController;
class LayoutElement;
class LayoutElementSource;
class LayoutGroup;
class Mask;
class RaycastFilter;
class RectMask2D;
class IPointerEnterHandler;
class IPointerExitHandler;
class IPointerDownHandler;
class IPointerUpHandler;
class IPointerClickHandler;
class IInitializePotentialDragHandler;
class IBeginDragHandler;
class IDragHandler;
class IEndDragHandler;
class IScrollHandler;

// The UI components of one object, listed once and kept by its RectTransform, so that the per-frame UI
// passes (layout, draw list, hit test, events) need no type lookups. Each interface comes with its
// behaviour (none for a plain component) to ask Enabled(). Making or freeing a component of any listed
// kind anywhere starts a new generation, and the lists are read again on their next use.
class UIComponents {
public:
    template <class T> struct Entry {
        T* component = nullptr;
        Behaviour* behaviour = nullptr;
        bool Live() const { return !behaviour || behaviour->Enabled(); }
    };

    // Base of every listed kind (graphics, layout sources and controllers, raycast filters, event
    // handlers): counts its making and freeing.
    class Listed {
    protected:
        Listed() { Changed(); }
        Listed(const Listed&) = delete;
        Listed& operator=(const Listed&) = delete;
        ~Listed() { Changed(); }
    };

    std::vector<Graphic*> graphics;
    std::vector<Entry<LayoutElementSource>> sources;
    std::vector<Entry<LayoutController>> controllers;
    std::vector<Entry<RaycastFilter>> filters;
    std::vector<LayoutElement*> elements;
    std::vector<LayoutGroup*> groups;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    std::tuple<std::vector<Entry<IPointerEnterHandler>>, std::vector<Entry<IPointerExitHandler>>,
               std::vector<Entry<IPointerDownHandler>>, std::vector<Entry<IPointerUpHandler>>,
               std::vector<Entry<IPointerClickHandler>>, std::vector<Entry<IInitializePotentialDragHandler>>,
               std::vector<Entry<IBeginDragHandler>>, std::vector<Entry<IDragHandler>>,
               std::vector<Entry<IEndDragHandler>>, std::vector<Entry<IScrollHandler>>>
        handlers;

    template <class H> const std::vector<Entry<H>>& Handlers() const {
        return std::get<std::vector<Entry<H>>>(handlers);
    }

    void Collect(const GameObject* object);
    // Whether an enabled LayoutGroup lays out the object's children.
    bool HasEnabledGroup() const;
    // Whether an enabled Mask or RectMask2D clips the object's children.
    bool Clips() const;

    static unsigned Generation() { return generation; }

private:
    static void Changed() { ++generation; }
    static inline unsigned generation = 1;
};

} // namespace engine
