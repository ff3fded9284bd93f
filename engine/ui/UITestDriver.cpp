/*
 * Turns gestures into touch input, running an engine frame after each touch event so that the UI
 * handles one before the next arrives. Taps and drags are built from Press, MoveTo and Release,
 * which share fingerId; it must stay the same from press to release.
 */
#include "engine/ui/UITestDriver.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 UITestDriver::CenterOf(const GameObject* object) {
    if (!object) return Vector2::zero();
    if (auto* rect = dynamic_cast<const RectTransform*>(object->GetTransform())) {
        const auto corners = rect->WorldCorners();
        // The midpoint of two opposite corners is the centre even when the rectangle is rotated.
        // Its world x and y serve directly as screen coordinates, with no camera involved.
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        return Vector2{centre.x, centre.y};
    }
    const Vector3 p = object->GetTransform()->Position();
    return Vector2{p.x, p.y};
}

bool UITestDriver::IsHitAt(const GameObject* object, Vector2 screenPoint) {
    if (!object) return false;
    const auto hits = EventSystem::RaycastAll(screenPoint);
    if (hits.empty() || !hits.front().gameObject) return false;
    const Transform* hit = hits.front().gameObject->GetTransform();
    // A child counts as well, since a label on top of a button may be what the ray meets first.
    return hit == object->GetTransform() || hit->IsChildOf(object->GetTransform());
}

void UITestDriver::Press(Vector2 screenPoint) {
    Input::TouchDown(fingerId, screenPoint);
    Engine::Frame();
}

void UITestDriver::MoveTo(Vector2 screenPoint) {
    Input::TouchMove(fingerId, screenPoint);
    Engine::Frame();
}

void UITestDriver::Release(Vector2 screenPoint) {
    Input::TouchUp(fingerId, screenPoint);
    Engine::Frame();
}

void UITestDriver::Tap(Vector2 screenPoint) {
    Press(screenPoint);
    Release(screenPoint);
}

void UITestDriver::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    // From 0 to 100 in 5 steps the moves land on 20, 40, 60, 80 and 100, making 7 frames with
    // press and release. With 0 steps no move is sent.
    for (int i = 1; i <= steps; ++i)
        MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Release(to);
}

bool UITestDriver::Tap(const GameObject* object) {
    if (!object || !object->ActiveInHierarchy()) return false;
    const Vector2 centre = CenterOf(object);
    // Tested before any input is sent, so a false result means no frame has run.
    if (!IsHitAt(object, centre)) return false;
    Tap(centre);
    return true;
}

bool UITestDriver::Tap(std::string_view name) {
    return Tap(GameObject::Find(name));
}

} // namespace engine
