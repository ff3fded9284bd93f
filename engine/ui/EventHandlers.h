#pragma once

namespace engine {

struct PointerEventData;

// Interfaces a component implements to receive UI pointer events. Events go to the nearest object up the
// hierarchy from the hit object that has a component implementing the interface.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;
    virtual ~IPointerEnterHandler() = default;
};
class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;
    virtual ~IPointerExitHandler() = default;
};
class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;
    virtual ~IPointerDownHandler() = default;
};
class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;
    virtual ~IPointerUpHandler() = default;
};
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;
    virtual ~IPointerClickHandler() = default;
};
// Sent on press to the object that would take a drag, before any drag starts.
class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
    virtual ~IInitializePotentialDragHandler() = default;
};
class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;
    virtual ~IBeginDragHandler() = default;
};
class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;
    virtual ~IDragHandler() = default;
};
class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;
    virtual ~IEndDragHandler() = default;
};
class IScrollHandler {
public:
    virtual void OnScroll(PointerEventData& data) = 0;
    virtual ~IScrollHandler() = default;
};

} // namespace engine
