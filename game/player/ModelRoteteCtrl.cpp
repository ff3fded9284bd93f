/*
 * Spins a model in place, either by itself or with a held pointer. A press accepted by the camera
 * ray test starts a drag, release ends it, and each frame stores the pointer's x so that the next
 * one turns by the difference.
 */
#include "game/player/ModelRoteteCtrl.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"

using engine::Input;
using engine::Vector3;

void ModelRoteteCtrl::Awake() {
    if (!liverMesh) liverMesh = GetComponentInChildren<engine::MeshRenderer>();
}

namespace {

// The pointer: the first finger on a touch screen, else the mouse.
engine::Vector2 Pointer() {
    if (Input::TouchCount() > 0) return Input::GetTouch(0).position;
    const Vector3 mouse = Input::MousePosition();
    return {mouse.x, mouse.y};
}

} // namespace

void ModelRoteteCtrl::Update() {
    const float pointerX = Pointer().x;
    if (Input::GetMouseButtonDown(0) && PointerOnModel()) {
        isClick = true;
        lastPointerX = pointerX;
    }
    // The mouse button and the touches must both be gone before the model goes back to turning by
    // itself.
    if (!Input::GetMouseButton(0) && Input::TouchCount() == 0) isClick = false;
    const Vector3 centre = liverMesh ? liverMesh->WorldBounds().center : GetTransform()->Position();
    // Held, a pointer moving from x 200 to 210 turns the model 10 degrees about the downward axis;
    // idle, speed 2 gives 2 * -0.3 = -0.6 degrees per frame about the upward one, which is the
    // same direction.
    if (isClick)
        GetTransform()->RotateAround(centre, {0, -1, 0}, (pointerX - lastPointerX) * kDragDegreesPerPixel);
    else
        GetTransform()->RotateAround(centre, Vector3::up(), speed * kIdleFactor);
    lastPointerX = pointerX;
}

bool ModelRoteteCtrl::PointerOnModel() const {
    if (!liverMesh) return false;
    const engine::Bounds bounds = liverMesh->WorldBounds();
    const int layerBit = 1 << GetGameObject()->layer;
    for (const engine::Camera* camera : engine::Camera::AllCameras()) {
        if (!camera->IsActiveAndEnabled() || camera->targetTexture || !(camera->cullingMask & layerBit))
            continue;
        float distance = 0;
        if (bounds.IntersectRay(camera->ScreenPointToRay(Input::MousePosition()), distance)) return true;
    }
    return false;
}
