#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class CharacterController;

// The on-screen movement stick, on a UI object whose graphic takes the touches. A finger pressed on it
// and dragged deflects the stick by its offset from the rectangle's centre, up to `radius` (canvas
// units; 0 means half the rectangle's smaller side); lifting the finger lets it spring back. Only the
// finger that pressed it moves it. While no finger holds it, W/A/S/D and the arrow keys push it fully in
// their direction (diagonals too). A disabled joystick reads as centred.
//
// Each frame (its Update) it moves the body it drives, if the move switch is on and the stick is
// deflected: along the stick direction turned by the camera's yaw (the camera transform set here, else
// the main camera's, else none) plus `ExtraYaw()`, at
//     velocity = Speed() x Deflection()   (units per second of scaled time),
// through the character controller when one is set (it slides along walls), else by moving the
// transform. With the turn switch on the body then faces that direction (yaw only). With the move switch
// off it neither moves nor turns anything. It applies no gravity.
class Joystick : public Behaviour,
                 public IPointerDownHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
public:
    float radius = 0;

    // Stick offset in the unit disc: x right, y up.
    Vector2 Axis() const;
    float Horizontal() const { return Axis().x; }
    float Vertical() const { return Axis().y; }
    // 0 (centred) to 1 (pushed to the rim).
    float Deflection() const { return Axis().Magnitude(); }
    // A finger (or a movement key) is holding the stick.
    bool IsMoving() const;

    bool MoveEnabled() const { return moveEnabled; }
    void SetMoveEnabled(bool value) { moveEnabled = value; }
    bool TurnEnabled() const { return turnEnabled; }
    void SetTurnEnabled(bool value) { turnEnabled = value; }
    float Speed() const { return speed; }
    void SetSpeed(float value);
    float ExtraYaw() const { return extraYaw; }
    void SetExtraYaw(float degrees);

    // The body the stick drives. With only a controller, its own transform is driven.
    void SetControlled(Transform* body, CharacterController* controller = nullptr);
    Transform* ControlledTransform() const { return body.Get(); }
    CharacterController* ControlledController() const { return controller.Get(); }
    void SetCameraTransform(Transform* camera) { cameraTransform = camera; }
    // A UI child moved to show the deflection.
    void SetThumb(RectTransform* thumb);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;

private:
    static constexpr int kNoFinger = -1000;

    void Follow(const PointerEventData& data);
    void Release();
    float Reach() const;
    Vector2 KeyAxis() const;
    float CameraYaw() const;
    void Drive(Vector2 axis);
    void ShowThumb(Vector2 axis);

    Handle<Transform> body;
    Handle<CharacterController> controller;
    Handle<Transform> cameraTransform;
    Handle<RectTransform> thumb;
    RectTransform::Of ownRect;
    int finger = kNoFinger;
    Vector2 touchAxis = Vector2::zero();
    bool moveEnabled = true;
    bool turnEnabled = true;
    float speed = 4;
    float extraYaw = 0;
};

} // namespace engine
