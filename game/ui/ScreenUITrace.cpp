/*
 * Keeps a screen marker on a world target, holding it inside a margin when the target is out of
 * view. Init supplies target and camera; until both are set, LateUpdate does nothing. Each update
 * projects the target, clamps the marker, turns the arrow from the marker towards the real point
 * and writes the player's distance.
 */
#include "game/ui/ScreenUITrace.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

// Only references that are still unset are searched for, so ones assigned beforehand are kept.
void ScreenUITrace::Awake() {
    if (!traceImg) traceImg = GetComponent<engine::Image>();
    if (!arrow)
        if (engine::Transform* child = GetTransform()->Find("arrow"))
            arrow = dynamic_cast<engine::RectTransform*>(child);
    if (!disText) disText = GetComponentInChildren<engine::Text>(true);
}

void ScreenUITrace::Init(engine::Transform* target, engine::Camera* camera, TraceType type) {
    targetSprite3D = target;
    playerCamera = camera;
    traceType = type;
    // Places the marker at once, so it does not spend a frame at its old position.
    LateUpdate();
}

Vector2 ScreenUITrace::MarkerPoint(Vector2 screenPoint, Vector2 screen, bool inFront) {
    const float minX = screen.x * screenMinScale;
    const float maxX = screen.x * 0.8f;
    // Projection mirrors a point behind the camera, so x is flipped back and the marker is held at
    // the lower margin. On a screen 1000 wide maxX is 800, and a projected x of 300 becomes 500
    // before clamping.
    if (!inFront) return {Mathf::Clamp(maxX - screenPoint.x, minX, maxX), screen.y * screenMinScale};
    return {Mathf::Clamp(screenPoint.x, minX, maxX),
            Mathf::Clamp(screenPoint.y, screen.y * screenMinScale, screen.y * 0.8f)};
}

float ScreenUITrace::ArrowAngle(Vector2 marker, Vector2 screenPoint, bool inFront) {
    const Vector2 toTarget = screenPoint - marker;
    // The arctangent measures from the right-hand axis, while the arrow's zero rotation points up,
    // hence the 90 degrees. A target straight to the right gives 0 - 90 = -90, a quarter turn
    // clockwise.
    const float angle = std::atan2(toTarget.y, toTarget.x) * Mathf::Rad2Deg - 90;
    // Behind the camera the projected point lies on the opposite side, so the arrow is turned
    // round.
    return inFront ? angle : angle + 180;
}

void ScreenUITrace::LateUpdate() {
    if (!targetSprite3D || !playerCamera) return;
    const engine::Transform* camera = playerCamera->GetTransform();
    const Vector3 target = targetSprite3D->Position();
    const Vector3 screenPoint3 = playerCamera->WorldToScreenPoint(target);
    const Vector2 screenPoint{screenPoint3.x, screenPoint3.y};
    const float angle = Vector3::SignedAngle(camera->Forward(), target - camera->Position(), Vector3::up());
    // More than a quarter turn from the view direction, to either side, means the target is behind
    // the camera.
    const bool inFront = angle >= -90 && angle <= 90;
    const Vector2 screen{static_cast<float>(engine::Screen::width),
                         static_cast<float>(engine::Screen::height)};
    const Vector2 marker = MarkerPoint(screenPoint, screen, inFront);
    GetTransform()->SetPosition({marker.x, marker.y, 0});
    GetTransform()->SetRotation(engine::Quaternion::identity());
    if (arrow) {
        // Compares squared lengths to avoid a square root. An unclamped marker sits exactly on the
        // point, which leaves the arrow without a direction, so it is hidden.
        const bool near = (marker - screenPoint).SqrMagnitude() <= kArrowHideDistance * kArrowHideDistance;
        arrow->GetGameObject()->SetActive(!near);
        if (!near) arrow->SetEulerAngles({0, 0, ArrowAngle(marker, screenPoint, inFront)});
    }
    if (const engine::GameObject* player = engine::GameObject::Find("Player")) {
        // Measured from the player, not the camera, and rounded down: 12.9 shows as "12m". Without
        // a player object the last distance stays.
        dis = Mathf::FloorToInt(Vector3::Distance(player->GetTransform()->Position(), target));
        if (disText) disText->text = std::to_string(dis) + "m";
    }
}
