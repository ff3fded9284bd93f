#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {

// Keyboard, mouse and touch state as the frame sees it. Platform code (SDL on the desktop, tests headless)
// feeds events at any time; Update(), run by the engine at the start of each frame, applies them. A press
// and a release of the same key, button or finger fed for one frame are spread over two frames, so every
// press is seen down for at least one frame.
class Input {
public:
    static constexpr int kMouseButtons = 3; // 0 left, 1 right, 2 middle

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();
    static Vector2 MouseScrollDelta();
    // True once any mouse event was fed; the UI then treats the mouse as a pointer.
    static bool MousePresent();

    // Text typed this frame (UTF-8), for text fields.
    static const std::string& TypedText();

    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // Feeding.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void MoveMouse(Vector2 position);
    static void ScrollMouse(Vector2 delta);
    static void TouchDown(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchUp(int fingerId, Vector2 position);
    static void TouchCancel(int fingerId);
    static void TypeText(std::string utf8);

    static void Update();
    // Forgets all state and pending events (tests).
    static void Reset();
};

} // namespace engine
