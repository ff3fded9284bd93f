/*
 * Carries a camera around a pivot that sticks to the target body. On each LateUpdate MoveCamera
 * places the pivot above TargetBody, then eases the camera towards cameraStartPos or, when Inwall
 * finds an obstacle, towards a point in front of it. RotateCamera turns the pivot from a touch
 * drag. Riding code changes TargetBody and cameraStartPos directly, and the next update picks them
 * up.
 */
#include "game/player/CameraControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/Screens.h"
#include "game/player/InputUtils.h"
#include "game/player/PlayerCtrl.h"

using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kDragRate = 5;
constexpr float kWallShare = 0.8f;
constexpr float kRefreshDelay = 0.1f;

// What the wall test sees: everything solid but characters, creatures and weapons.
std::uint32_t WallMask() {
    return ~engine::LayerMask::GetMask(
        {"Player", "Ignore Raycast", "Mob", "Weapon", "Mount", "Enemy", "BossWeapon"});
}

} // namespace

void CameraControls::Awake() {
    // Registered before the Invoke, which refers to the method by this name.
    RegisterMethod("EnableCamera", [this] { EnableCamera(); });
    Invoke("EnableCamera", kRefreshDelay);
}

void CameraControls::Start() {
    FindPlayer();
    if (!TargetBody) TargetBody = engine::GameObject::FindWithTag("Player");
}

void CameraControls::FindPlayer() {
    if (playerCtrl) return;
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
        playerCtrl = player->GetComponent<PlayerCtrl>();
}

void CameraControls::LateUpdate() {
    MoveCamera();
}

// Looks up the player itself because it may be called before Start. Resetting cameraStartPos
// discards any adjustment made for a mount, so such adjustments have to come after this call.
void CameraControls::SwitchCameraView(ViewState viewState) {
    FindPlayer();
    if (playerCtrl) playerCtrl->currentViewState = viewState;
    cameraStartPos = viewState == ViewState::Overall ? kOverallOffset : kAimOffset;
    if (Origin) Origin->SetLocalPosition(cameraStartPos);
    // The crosshair shows in the aiming and building views.
    EventListener::Dispatch(PathData::Event_ShowAimPoint, viewState != ViewState::Overall);
    if (playerCtrl) playerCtrl->SwitchView(viewState);
}

// Tests the line from the pivot to Origin, the camera's intended place, not to where the camera is
// now. wallHit is written only on a hit and is valid only after a true result.
bool CameraControls::Inwall() {
    if (!CameraPivot || !Origin) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Linecast(CameraPivot->GetTransform()->Position(), Origin->Position(), hit,
                                   WallMask(), engine::QueryTriggerInteraction::Ignore))
        return false;
    wallHit = hit.point;
    return true;
}

void CameraControls::MoveCamera() {
    if (!CameraPivot || !TargetBody) return;
    Transform* pivot = CameraPivot->GetTransform();
    pivot->SetPosition(TargetBody->GetTransform()->Position() + Vector3(0, kPivotHeight, 0));
    // The clamp keeps a long frame from overshooting the goal: a rate of 10 over 0.02 s moves a
    // fifth of the way, over 0.5 s exactly all of it.
    const float t = engine::Mathf::Clamp01(TargetBodyRotateLerp * engine::Time::deltaTime);
    Transform* camera = GetTransform();
    // The blocked case works in world space because the hit point does, the free case in the
    // camera's local space. A wall 5 away from the pivot puts the goal at 4, short of the surface.
    if (Inwall()) {
        const Vector3 goal = pivot->Position() + (wallHit - pivot->Position()) * kWallShare;
        camera->SetPosition(Vector3::Lerp(camera->Position(), goal, t));
    } else {
        camera->SetLocalPosition(Vector3::Lerp(camera->LocalPosition(), cameraStartPos, t));
    }
}

void CameraControls::RotateCamera(int touchID) {
    if (!CameraPivot) return;
    Transform* pivot = CameraPivot->GetTransform();
    const engine::Touch touch = InputUtils::Instance().FindTouchInID(touchID);
    float yaw = 0;
    if (engine::Input::TouchCount() > 0 && touch.phase == engine::TouchPhase::Moved) {
        const float pitch = touch.deltaPosition.y * kDragRate * engine::Time::deltaTime;
        yaw = touch.deltaPosition.x * kDragRate * engine::Time::deltaTime;
        // The limits need a signed angle: a raw Euler pitch of 350 would read as beyond the upper
        // limit, although it means -10.
        const float inspectorPitch = GetInpectorEulers(*pivot).x;
        // Dragging down tilts the view down, up to the limits.
        if ((pitch < 0 && inspectorPitch < kMaxPitch) || (pitch > 0 && inspectorPitch > kMinPitch))
            pivot->Rotate(Vector3::right(), rotateSpeed * -pitch, engine::Space::Self);
    }
    // Turning about the pivot's own tilted axis brings in roll, so z is set back to 0 right after.
    pivot->Rotate(Vector3::up(), yaw * rotateSpeed, engine::Space::Self);
    const Vector3 angles = pivot->EulerAngles();
    pivot->SetEulerAngles(Vector3(angles.x, angles.y, 0));
}

// Maps 0 to 360 degrees onto signed, rounded angles: 350 becomes -10. Past the vertical, Euler x
// folds back, so an upside-down pivot reading 80 is reported as 100.
Vector3 CameraControls::GetInpectorEulers(const Transform& transform) {
    const Vector3 angles = transform.EulerAngles();
    const bool upsideDown = Vector3::Dot(transform.Up(), Vector3::up()) < 0;
    const bool lowOrHigh = angles.x <= 90 || angles.x >= 270;
    float x = angles.x;
    if (upsideDown && lowOrHigh)
        x = 180 - angles.x;
    else if (angles.x >= 270)
        x = angles.x - 360;
    const float y = angles.y > 180 ? angles.y - 360 : angles.y;
    const float z = angles.z > 180 ? angles.z - 360 : angles.z;
    return Vector3(engine::Mathf::Round(x), engine::Mathf::Round(y), engine::Mathf::Round(z));
}

// Snaps once, without easing, and copies the target's pitch and roll along with its yaw.
void CameraControls::SetCameraInJustBack() {
    if (CameraPivot && TargetBody)
        CameraPivot->GetTransform()->SetEulerAngles(TargetBody->GetTransform()->EulerAngles());
}

void CameraControls::EnableCamera() {
    SetEnabled(false);
    SetEnabled(true);
}
