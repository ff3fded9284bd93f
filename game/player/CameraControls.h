#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/player/ViewState.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class PlayerCtrl;

// The third-person follow camera, on the camera object (a child of its pivot). The pivot rides 1.5
// above the followed body; the camera glides to its view's offset under the pivot, or in front of a
// wall between the pivot and that spot. Drags turn the pivot. It also owns the player's view switch.
class CameraControls : public engine::Behaviour {
public:
    static inline const engine::Vector3 kOverallOffset{0, 0.5f, -3.5f};
    static inline const engine::Vector3 kAimOffset{0.42f, 0.52f, -1.68f};
    static constexpr float kPivotHeight = 1.5f;
    static constexpr float kMaxPitch = 70;
    static constexpr float kMinPitch = -40;

    float rotateSpeed = 1;
    float TargetBodyRotateLerp = 1;
    engine::Handle<engine::GameObject> TargetBody;
    engine::Handle<engine::GameObject> CameraPivot;
    engine::Handle<engine::Transform> Origin;
    engine::Vector3 cameraStartPos = kOverallOffset;
    engine::Vector3 wallHit;
    // The player whose view this rig switches; found by the tag "Player" when unset.
    engine::Handle<PlayerCtrl> playerCtrl;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void SwitchCameraView(ViewState viewState);
    void RotateCamera(int touchID);
    void SetCameraInJustBack();
    bool Inwall();
    void MoveCamera();
    // World euler angles as signed inspector angles, each rounded to a whole degree.
    static engine::Vector3 GetInpectorEulers(const engine::Transform& transform);
    void EnableCamera();

private:
    void FindPlayer();
};
