#pragma once

#include "engine/ui/UIComponents.h"

namespace engine {

struct PointerEventData;

// Interfaces a component implements to receive UI pointer events. Events go to the nearest object up the
// hierarchy from the hit object that has a component implementing the interface.
class IPointerEnterHandler : UIComponents::Listed {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;
    virtual ~IPointerEnterHandler() = default;
};
class IPointerExitHandler : UIComponents::Listed {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;
    virtual ~IPointerExitHandler() = default;
};
class IPointerDownHandler : UIComponents::Listed {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;
    virtual ~IPointerDownHandler() = default;
};
class IPointerUpHandler : UIComponents::Listed {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;
    virtual ~IPointerUpHandler() = default;
};
class IPointerClickHandler : UIComponents::Listed {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;
    virtual ~IPointerClickHandler() = default;
};
// Sent on press to the object that would take a drag, before any drag starts.
class IInitializePotentialDragHandler : UIComponents::Listed {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
    virtual ~IInitializePotentialDragHandler() = default;
};
class IBeginDragHandler : UIComponents::Listed {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;
    virtual ~IBeginDragHandler() = default;
};
class IDragHandler : UIComponents::Listed {
public:
    virtual void OnDrag(PointerEventData& data) = 0;
    virtual ~IDragHandler() = default;
};
class IEndDragHandler : UIComponents::Listed {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;
    virtual ~IEndDragHandler() = default;
};
class IScrollHandler : UIComponents::Listed {
public:
    virtual void OnScroll(PointerEventData& data) = 0;
    virtual ~IScrollHandler() = default;
};

} // namespace engine
