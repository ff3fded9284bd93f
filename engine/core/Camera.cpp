/*
 * Converts points between world, viewport and screen space for a perspective camera and keeps the
 * shared list of enabled cameras. World and viewport points meet in the transform's local space,
 * where z is depth, and conversions between world and screen pass through viewport coordinates.
 * Nothing is cached: each call reads the transform, lens fields and Screen afresh. OnEnable and
 * OnDisable maintain the list that main and AllCameras read.
 */
#include "engine/core/Camera.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

Rect Camera::PixelRect() const {
    auto width = static_cast<float>(Screen::width);
    auto height = static_cast<float>(Screen::height);
    return {rect.x * width, rect.y * height, rect.width * width, rect.height * height};
}

float Camera::Aspect() const {
    Rect pixels = PixelRect();
    // A rectangle without height, as when Screen::height is 0, gives 1 instead of a division by
    // zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* view = GetTransform();
    Vector3 local = Quaternion::Inverse(view->Rotation()) * (world - view->Position());
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    // Dividing by depth times tanHalf puts the edges of the view at 0 and 1. At 60 degrees tanHalf
    // is about 0.577, so a point 10 ahead and 5.77 up gets y = 0.5 + 0.5 * 5.77 / 5.77 = 1, the
    // top edge.
    return {0.5f + 0.5f * local.x / (local.z * tanHalf * Aspect()),
            0.5f + 0.5f * local.y / (local.z * tanHalf), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Transform* view = GetTransform();
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 local{(viewport.x * 2 - 1) * viewport.z * tanHalf * Aspect(),
                  (viewport.y * 2 - 1) * viewport.z * tanHalf, viewport.z};
    return view->Position() + view->Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect pixels = PixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The camera position and a point at near depth fix the direction, so nearClipPlane has to be
    // non-zero.
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    return Ray(onNear, onNear - GetTransform()->Position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Matrix4x4 Camera::ProjectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform* view = GetTransform();
    // Unit scale keeps the object's own scale out of view space, so view depths stay in world
    // units.
    return Matrix4x4::TRS(view->Position(), view->Rotation(), Vector3::one()).Inverse();
}

Camera* Camera::main() {
    for (Camera* camera : EnabledCameras())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() {
    // The list is live: enabling or disabling a camera while walking it changes it underneath the
    // caller.
    return EnabledCameras();
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

} // namespace engine
