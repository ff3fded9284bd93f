/*
 * Turns touches and the mouse into pointer events for UI objects. Process fits the canvases, then
 * runs each pointer through ProcessPointer, which finds the topmost hit and passes it on to the
 * press, hover, drag and release steps. Those steps share the pointer's event data, so what a
 * press records decides who later gets the drag, the release and the click. Pointer state and the
 * selected object are static and last between calls until Reset.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <set>

namespace engine {

std::map<int, EventSystem::Pointer>& EventSystem::Pointers() {
    static std::map<int, Pointer> pointers;
    return pointers;
}

Handle<GameObject>& EventSystem::Selected() {
    static Handle<GameObject> selected;
    return selected;
}

GameObject* EventSystem::CurrentSelectedGameObject() {
    return Selected().Get();
}
void EventSystem::SetSelectedGameObject(GameObject* object) {
    Selected() = object;
}

void EventSystem::Reset() {
    // Drops the state without sending exit, release or end-drag events.
    Pointers().clear();
    Selected().Reset();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    // The list's room is kept from call to call (a call made from inside a hit test finds none kept).
    static std::vector<UIDrawItem> kept;
    std::vector<UIDrawItem> items = std::move(kept);
    UIDrawList::Collect(items, true);
    std::vector<RaycastResult> hits;
    // The list is in draw order, so walking it backwards puts the topmost graphic first. The index
    // stored with a hit is its place in that order.
    for (size_t i = items.size(); i-- > 0;) {
        Graphic* graphic = items[i].graphic;
        if (!graphic->raycastTarget || !graphic->Raycast(screenPoint, nullptr)) continue;
        hits.push_back({graphic->GetGameObject(), screenPoint, static_cast<int>(i)});
    }
    kept = std::move(items);
    return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    const PointerEventData* data = GetPointer(pointerId);
    return data && data->pointerEnter;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) {
    auto it = Pointers().find(pointerId);
    // Points into the map, so it is valid until Process drops that pointer or Reset clears them
    // all.
    return it == Pointers().end() ? nullptr : &it->second.data;
}

void EventSystem::Process() {
    // Comes first so that hit tests see rectangles matching the current screen size.
    for (Canvas* canvas : Canvas::ActiveCanvases())
        canvas->FitToScreen();
    std::set<int> seen;
    for (const Touch& touch : Input::Touches()) {
        seen.insert(touch.fingerId);
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        ProcessPointer(touch.fingerId, Pointers()[touch.fingerId], touch.position,
                       touch.phase == TouchPhase::Began, released, false);
    }
    if (Input::MousePresent()) {
        seen.insert(PointerEventData::kMouseId);
        const Vector3 mouse = Input::MousePosition();
        ProcessPointer(PointerEventData::kMouseId, Pointers()[PointerEventData::kMouseId],
                       Vector2{mouse.x, mouse.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
                       true);
    }
    // Fingers that left the screen are forgotten once their release was handled.
    std::erase_if(Pointers(), [&](const auto& entry) { return !seen.contains(entry.first); });
}

void EventSystem::ProcessPointer(int id, Pointer& pointer, Vector2 position, bool pressed, bool released,
                                 bool hovers) {
    PointerEventData& data = pointer.data;
    data.pointerId = id;
    // A new pointer or a fresh press has no movement yet. After that, going from (100, 50) to
    // (104, 50) gives (4, 0).
    data.delta = pointer.known && !pressed ? position - pointer.lastPosition : Vector2::zero();
    data.position = position;
    data.used = false;
    pointer.lastPosition = position;
    pointer.known = true;

    const std::vector<RaycastResult> hits = RaycastAll(position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();

    if (pressed) ProcessPress(pointer, hit);
    // A press updates the hover itself. A finger that holds neither a pressed nor a draggable
    // object does not send hover events as it slides; the mouse does.
    if (!pressed && (hovers || data.pointerPress || data.pointerDrag)) UpdateHover(pointer, hit);
    // On release the last movement is left to ProcessRelease, so it is not dragged twice.
    if (!pressed && !released) ProcessDrag(pointer);
    if (released) ProcessRelease(pointer, hit, hovers);
}

void EventSystem::ProcessPress(Pointer& pointer, GameObject* hit) {
    PointerEventData& data = pointer.data;
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Enter events go out before the pointer-down event.
    UpdateHover(pointer, hit);

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(data); });
    // An object that handles clicks but not presses must still be remembered here, or the
    // comparison on release would find no match.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // Pressing where nothing responds clears the selection.
    if (Selected() != pressed) Selected() = pressed;
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.clickTime = 0;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(), [&](auto& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessDrag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        // Measured from where the press began, so slow movement adds up over several calls. A
        // handler can clear useDragThreshold in OnInitializePotentialDrag to start on the first
        // movement.
        const float moved = (data.position - data.pressPosition).Magnitude();
        if (data.useDragThreshold && moved < pixelDragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // A drag taken by another object than the pressed one cancels the press: no click follows.
    if (data.pointerPress != data.pointerDrag) {
        // For example, when a button inside a draggable list is pressed and moved, the list takes
        // the drag, the button gets its pointer-up now, and the release brings no click.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                                  [&](auto& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Read again because the handlers above receive the data by reference and may have changed it.
    if (data.pointerDrag)
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](auto& h) { h.OnDrag(data); });
}

void EventSystem::ProcessRelease(Pointer& pointer, GameObject* hit, bool hovers) {
    PointerEventData& data = pointer.data;
    // Movement arriving with the release is handled first; it can still start a drag and so cancel
    // the click.
    if (data.IsPointerMoving()) ProcessDrag(pointer);
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The handler is looked up from the object under the release, so pressing one child of a
    // button and releasing over another still counts as a click.
    if (pressed && pressed == clickHandler && data.eligibleForClick) {
        data.clickCount = 1;
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](auto& h) { h.OnPointerClick(data); });
    }
    // The end of a drag is sent after the pointer-up and any click, while pointerDrag is still
    // set.
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](auto& h) { h.OnEndDrag(data); });
    }
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    // A finger that lifts leaves whatever it was over; the mouse stays where it is.
    UpdateHover(pointer, hovers ? hit : nullptr);
}

// Compares the old and new chains of objects from the target up to its root, and sends exits
// before enters. Moving between two children of one panel sends the panel nothing, since it is in
// both chains.
void EventSystem::UpdateHover(Pointer& pointer, GameObject* target) {
    PointerEventData& data = pointer.data;
    std::vector<Handle<GameObject>> chain;
    for (Transform* t = target ? target->GetTransform() : nullptr; t; t = t->Parent()) {
        chain.emplace_back(t->GetGameObject());
    }
    auto contains = [](const std::vector<Handle<GameObject>>& list, const Handle<GameObject>& h) {
        return std::find(list.begin(), list.end(), h) != list.end();
    };
    const std::vector<Handle<GameObject>> previous = pointer.hovered;
    for (const Handle<GameObject>& old : previous) {
        if (!old || contains(chain, old)) continue;
        ExecuteEvents::Execute<IPointerExitHandler>(old.Get(), [&](auto& h) { h.OnPointerExit(data); });
    }
    // Changed between the two loops: exit handlers still see the old pointerEnter, enter handlers
    // the new one.
    data.pointerEnter = target;
    pointer.hovered = chain;
    for (const Handle<GameObject>& now : chain) {
        if (!now || contains(previous, now)) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(now.Get(), [&](auto& h) { h.OnPointerEnter(data); });
    }
}

} // namespace engine
