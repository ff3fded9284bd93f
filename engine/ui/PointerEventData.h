#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {

// The top-most UI object under a screen point.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Vector2 screenPosition;
    int depth = -1; // draw position; higher is drawn later (on top)
};

// The state of one pointer (the mouse: id -1; a finger: its finger id) handed to every UI event.
struct PointerEventData {
    static constexpr int kMouseId = -1;

    int pointerId = kMouseId;
    Vector2 position;
    Vector2 delta;         // movement since the previous frame
    Vector2 pressPosition; // where the current press began
    Vector2 scrollDelta;
    Handle<GameObject> pointerEnter;    // object the pointer is over (the hit object)
    Handle<GameObject> pointerPress;    // object that took the press (down or click handler)
    Handle<GameObject> rawPointerPress; // object hit by the press
    Handle<GameObject> pointerDrag;     // object that takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

} // namespace engine
