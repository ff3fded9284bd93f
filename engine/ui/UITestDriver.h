#pragma once

#include "engine/math/Vector2.h"

#include <string_view>

namespace engine {

class GameObject;

// Drives the UI the way a finger does, for tests and scripted play: each step feeds Input and runs one
// engine frame, so the event system sees exactly what a player's touch produces.
class UITestDriver {
public:
    static inline int fingerId = 0;

    // Screen position of the centre of an object's rectangle (its transform position for other objects).
    static Vector2 CenterOf(const GameObject* object);
    // Whether the top-most UI hit at the point is the object or one of its children.
    static bool IsHitAt(const GameObject* object, Vector2 screenPoint);

    static void Press(Vector2 screenPoint);
    static void MoveTo(Vector2 screenPoint);
    static void Release(Vector2 screenPoint);
    static void Tap(Vector2 screenPoint);
    // Press, move in `steps` equal steps, release.
    static void Drag(Vector2 from, Vector2 to, int steps = 5);

    // Taps the centre of the object; false (and no tap) when the object is missing, inactive or covered
    // by another UI object at that point.
    static bool Tap(const GameObject* object);
    // Same for the first active object of that name (or path, see GameObject::Find).
    static bool Tap(std::string_view name);
};

} // namespace engine
