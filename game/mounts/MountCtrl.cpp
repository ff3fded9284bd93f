#include "game/mounts/MountCtrl.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/Screens.h"
#include "game/player/AnimLayer.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"

#include <string>

using engine::Vector3;

namespace {
constexpr float kGroundRay = 100;
constexpr float kFlyHeadAngle = 25;
constexpr float kFlyStep = 0.05f;
const Vector3 kBesideRidePoint{2, 0, 0};
} // namespace

void MountCtrl::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!trigger) trigger = GetComponent<engine::BoxCollider>();
    if (trigger) {
        trigger->SetEnabled(true);
        const Vector3 centre = trigger->Center();
        trigger->SetCenter(Vector3(0, centre.y, centre.z));
    }
    if (!joystick) joystick = engine::GameObject::FindObjectOfType<engine::Joystick>();
}

void MountCtrl::Attack() {
    if (isAttack || isHurt || !animator) return;
    bool twoAttacks = false;
    for (int layer = 0; layer < animator->LayerCount(); ++layer)
        twoAttacks = twoAttacks || animator->HasState(layer, "Atk_2");
    animator->Play(twoAttacks ? "Atk_" + std::to_string(engine::Random::Range(1, 3)) : std::string("Atk_1"));
}

void MountCtrl::FlyRise() {
    headAngle = -kFlyHeadAngle;
    changeValue = kFlyStep;
    isChangeHeight = true;
}

void MountCtrl::FlyFall() {
    headAngle = kFlyHeadAngle;
    changeValue = -kFlyStep;
    isChangeHeight = true;
}

void MountCtrl::StopChangeHeight() {
    isChangeHeight = false;
    headAngle = 0;
}

Vector3 MountCtrl::GetExitRidePos() const {
    if (!rider) return Vector3::zero();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(rider->GetTransform()->Position(), Vector3::down(), hit, kGroundRay,
                                 engine::LayerMask::GetMask({"Terrain"}),
                                 engine::QueryTriggerInteraction::Ignore))
        return hit.point;
    return Vector3::zero();
}

void MountCtrl::ExitRideState(bool isDie) {
    if (!isRide || !rider) return;
    engine::Transform* body = rider->GetTransform();
    const Vector3 ground = GetExitRidePos();
    if (isCanFly && !isDie && Vector3::Distance(ground, body->Position()) > kMaxLandingHeight) {
        Screens::Get().ShowToast("当前高度过高，无法降落", true);
        return;
    }
    body->SetLocalPosition(kBesideRidePoint);
    if (ground != Vector3::zero()) body->SetPosition(ground);
    body->SetParent(nullptr);
    body->SetUp(Vector3::up());
    if (rider->animator) {
        rider->animator->SetLayerWeight(Anim_AllBody, 0);
        rider->animator->SetLayerWeight(Anim_UpperBody, 1);
    }
    if (rider->cameraContrlos) {
        rider->cameraContrlos->TargetBody = rider->GetGameObject();
        rider->cameraContrlos->cameraStartPos = CameraControls::kOverallOffset;
    }
    rider->isWaitAnimFinish = false;
    EventListener::Dispatch(PathData::Event_UpdateMountProgressPanel, false);
    rider->SwitchState(PlayerState::Idle);
    EventListener::Dispatch(PathData::Event_UpdateRideButtonUpActive, false, false);
    if (trigger) trigger->SetEnabled(true);
    isRide = false;
    if (joystick) {
        joystick->SetSpeed(oriETCSpeed);
        joystick->SetControlled(body, rider->Character.Get());
    }
    if (isCanFly) EventListener::Dispatch(PathData::Event_UpdateFlyButtonUpActive, false);
    rider.Reset();
}
