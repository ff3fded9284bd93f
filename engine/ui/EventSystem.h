#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

class Graphic;

// Turns pointers (the mouse as id -1, each finger by its id) into UI events. Each frame it hit-tests
// every pointer against the graphics of the active canvases, top-most first (the reverse of the draw
// order), honouring raycast targets, masks and raycast filters, and sends enter, exit, down, up, click,
// begin-drag, drag and end-drag to the nearest handler up the hierarchy of the hit object.
// A click needs the release over the object that took the press and no drag taken by another object.
class EventSystem {
public:
    // Movement in pixels from the press position before a drag begins.
    static inline float pixelDragThreshold = 10.0f;

    // Runs once a frame after Input::Update (installed by InstallUI).
    static void Process();

    // Graphics under the point, top-most first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // Whether the pointer (mouse by default) is over a UI object that takes hits.
    static bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseId);
    // The pointer's state, or nullptr when it is not known.
    static const PointerEventData* GetPointer(int pointerId);

    static GameObject* CurrentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);

    // Forgets all pointers and the selection (tests, engine reset).
    static void Reset();

private:
    struct Pointer {
        PointerEventData data;
        std::vector<Handle<GameObject>> hovered;
        Vector2 lastPosition;
        bool known = false;
    };

    static void ProcessPointer(int id, Pointer& pointer, Vector2 position, bool pressed, bool released,
                               bool hovers);
    static void ProcessPress(Pointer& pointer, GameObject* hit);
    static void ProcessRelease(Pointer& pointer, GameObject* hit, bool hovers);
    static void ProcessDrag(Pointer& pointer);
    static void UpdateHover(Pointer& pointer, GameObject* target);
    static std::map<int, Pointer>& Pointers();
    static Handle<GameObject>& Selected();
};

} // namespace engine
