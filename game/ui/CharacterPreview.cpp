/*
 * Moves the player's preview camera on a circle round its parent and shows its image through
 * CameraPicture. Enabling picks a first angle from the sun, dragging changes it, and both leave
 * the move to PlaceCamera.
 */
#include "game/ui/CharacterPreview.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/ui/PointerEventData.h"
#include "game/player/PlayerCtrl.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

namespace {

engine::Camera* PreviewCamera() {
    PlayerCtrl* player = engine::GameObject::FindObjectOfType<PlayerCtrl>();
    if (!player || !player->knapsasckCamera) return nullptr;
    return player->knapsasckCamera->GetComponent<engine::Camera>();
}

// The angle that puts the camera in front of the castaway, turned at most kAside toward the sun.
float LitAngle(const engine::Camera& camera) {
    constexpr float kAside = 30;
    const engine::Light* sun = engine::Light::Sun();
    const engine::Transform* player = camera.GetTransform()->Parent();
    if (!sun || !player) return 0;
    const Vector3 towardSun = player->InverseTransformDirection(-sun->GetTransform()->Forward());
    // A sun almost straight above or below gives no usable horizontal direction, so the camera
    // stays in front.
    if (towardSun.x * towardSun.x + towardSun.z * towardSun.z < 1e-4f) return 0;
    // With the sun straight ahead this gives -30; 30 degrees toward negative x gives 30 - 30 = 0;
    // 90 degrees that way gives 60, cut to 30.
    return std::clamp(-std::atan2(towardSun.x, towardSun.z) * engine::Mathf::Rad2Deg - kAside, -kAside,
                      kAside);
}

} // namespace

void CharacterPreview::OnEnable() {
    engine::Camera* camera = PreviewCamera();
    Show(camera);
    if (!camera || Shown() != camera) return;
    angle = LitAngle(*camera);
    PlaceCamera();
}

void CharacterPreview::OnDrag(engine::PointerEventData& data) {
    // Keeps the angle within one turn: at 350, a drag of 40 pixels adds 20 and leaves 10.
    angle = std::fmod(angle + data.delta.x * kDegreesPerPixel, 360.0f);
    PlaceCamera();
}

// Same distance and height as built, turned by the angle about the castaway's up axis.
void CharacterPreview::PlaceCamera() const {
    engine::Camera* camera = PreviewCamera();
    if (!camera) return;
    engine::Transform* t = camera->GetTransform();
    const Vector3 at = t->LocalPosition();
    const float distance = std::sqrt(at.x * at.x + at.z * at.z);
    const engine::Quaternion turn = engine::Quaternion::Euler(0, -angle, 0);
    t->SetLocalPosition(turn * Vector3(0, at.y, distance));
    // At angle 0 the camera stands on positive z and looks back at 180. Position and view turn by
    // the same angle, so it keeps facing the axis.
    t->SetLocalEulerAngles({0, 180 - angle, 0});
}
