#pragma once

#include "engine/input/Touch.h"

// Finds touches by finger id.
class InputUtils {
public:
    static InputUtils& Instance();

    // The last touch on the screen, or an all-zero touch.
    engine::Touch GetNewestTouch() const;
    // The touch of that finger, or (logged) an all-zero touch, which is not moving.
    engine::Touch FindTouchInID(int touchID) const;
};
