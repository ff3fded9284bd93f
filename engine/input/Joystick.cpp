/*
 * Turns a finger's drag, or the movement keys while no finger holds the stick, into one axis that
 * moves both the thumb graphic and the driven body. Pointer handlers run between updates and only
 * store the finger id and its axis; Update then reads the axis once and passes it on. The finger
 * id decides which source counts, so it and the touch axis are reset together.
 */
#include "engine/input/Joystick.h"

#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool AnyKey(KeyCode a, KeyCode b) {
    return Input::GetKey(a) || Input::GetKey(b);
}
} // namespace

Vector2 Joystick::Axis() const {
    if (!IsActiveAndEnabled()) return Vector2::zero();
    return finger != kNoFinger ? touchAxis : KeyAxis();
}

bool Joystick::IsMoving() const {
    return IsActiveAndEnabled() && (finger != kNoFinger || KeyAxis().SqrMagnitude() > 0);
}

// Opposite keys cancel out, and normalizing keeps diagonals no faster than straight moves: D with
// W gives (1, 1), which becomes about (0.71, 0.71).
Vector2 Joystick::KeyAxis() const {
    const float x = (AnyKey(KeyCode::D, KeyCode::RightArrow) ? 1.0f : 0.0f) -
                    (AnyKey(KeyCode::A, KeyCode::LeftArrow) ? 1.0f : 0.0f);
    const float y = (AnyKey(KeyCode::W, KeyCode::UpArrow) ? 1.0f : 0.0f) -
                    (AnyKey(KeyCode::S, KeyCode::DownArrow) ? 1.0f : 0.0f);
    return Vector2(x, y).Normalized();
}

void Joystick::SetSpeed(float value) {
    speed = std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
}

void Joystick::SetExtraYaw(float degrees) {
    extraYaw = std::isfinite(degrees) ? degrees : 0.0f;
}

void Joystick::SetControlled(Transform* newBody, CharacterController* newController) {
    controller = newController;
    body = newBody ? newBody : newController ? newController->GetTransform() : nullptr;
}

void Joystick::SetThumb(RectTransform* newThumb) {
    thumb = newThumb;
}

void Joystick::OnPointerDown(PointerEventData& data) {
    // A second finger is ignored until the first one is released.
    if (finger != kNoFinger) return;
    finger = data.pointerId;
    Follow(data);
}

void Joystick::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false; // the stick follows the finger from the first pixel
}

void Joystick::OnDrag(PointerEventData& data) {
    if (data.pointerId == finger) Follow(data);
}

void Joystick::OnPointerUp(PointerEventData& data) {
    if (data.pointerId == finger) Release();
}

void Joystick::Follow(const PointerEventData& data) {
    RectTransform* rect = ownRect.Get(this);
    if (!rect) return;
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, data.position, nullptr);
    if (!local) return;
    const float reach = Reach();
    // Written as a negated test so that a NaN reach is rejected along with zero, before the
    // division.
    if (!(reach > 0)) return;
    // With a reach of 50, an offset of (30, 40) gives (0.6, 0.8), while (100, 0) is cut to (1, 0).
    touchAxis = Vector2::ClampMagnitude((*local - rect->GetRect().Center()) / reach, 1.0f);
}

float Joystick::Reach() const {
    if (radius > 0) return radius;
    const RectTransform* rect = ownRect.Get(this);
    if (!rect) return 0;
    const Rect area = rect->GetRect();
    return std::min(std::abs(area.width), std::abs(area.height)) / 2;
}

void Joystick::Release() {
    finger = kNoFinger;
    touchAxis = Vector2::zero();
}

void Joystick::OnDisable() {
    // Without this, a finger held at the moment of disabling would still own the stick after
    // enabling and block new presses.
    Release();
    ShowThumb(Vector2::zero());
}

float Joystick::CameraYaw() const {
    if (Transform* camera = cameraTransform.Get()) return camera->EulerAngles().y;
    if (Camera* main = Camera::main()) return main->GetTransform()->EulerAngles().y;
    return 0;
}

void Joystick::Update() {
    const Vector2 axis = Axis();
    ShowThumb(axis);
    Drive(axis);
}

void Joystick::Drive(Vector2 axis) {
    Transform* driven = body.Get();
    const float deflection = axis.Magnitude();
    if (!driven || !moveEnabled || deflection <= 0) return;
    // x comes first so that the angle is measured from forward towards right: (0, 1) gives 0
    // degrees and (1, 0) gives 90.
    const float yaw = CameraYaw() + extraYaw + std::atan2(axis.x, axis.y) * Mathf::Rad2Deg;
    const Quaternion facing = Quaternion::Euler(0, yaw, 0);
    const Vector3 motion = facing * Vector3::forward() * (speed * deflection * Time::deltaTime);
    if (CharacterController* character = controller.Get())
        character->Move(motion);
    else
        driven->SetPosition(driven->Position() + motion);
    // Replaces the whole rotation, so any pitch or roll on the body is lost.
    if (turnEnabled && body) body->SetRotation(facing);
}

void Joystick::ShowThumb(Vector2 axis) {
    if (RectTransform* shown = thumb.Get()) shown->SetAnchoredPosition(axis * Reach());
}

} // namespace engine
