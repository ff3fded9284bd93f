/*
 * Turns a tamed mount into something the player steers, and back again. InitRideState seats the
 * player, hands stick, camera and buttons to the mount and switches its MountAI and agent off;
 * ExitRideState gives them back. In between, FixedUpdate runs RideStep, which picks the looping
 * clip and, for a flyer, applies the changeValue and headAngle set by the fly methods. An attack,
 * a hurt clip or death pauses that step. The rider handle is filled on mounting and reset at the
 * very end of a dismount, because the landing helpers read it.
 */
#include "game/mounts/MountCtrl.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/Screens.h"
#include "game/core/SoundManager.h"
#include "game/creatures/HeadHPPanel.h"
#include "game/creatures/ModelBounds.h"
#include "game/mounts/MountAI.h"
#include "game/mounts/MountManager.h"
#include "game/player/AnimLayer.h"
#include "game/player/CameraControls.h"
#include "game/player/PlayerCtrl.h"

#include <cmath>
#include <string>

using engine::Vector3;

namespace {
constexpr float kGroundRay = 100;
constexpr float kFlyHeadAngle = 25;
// Height gained or lost per physics step, not per second.
constexpr float kFlyStep = 0.05f;
// A flyer stops sinking this close above the terrain.
constexpr float kLowFlight = 1;
// A walker is pressed onto the ground by this much every step.
const Vector3 kGroundPress{0, -10, 0};
constexpr float kFlyAhead = 0.2f;
constexpr float kFootstepVolume = 0.3f;
// Local to the seat, because it is applied while the player is still its child.
const Vector3 kBesideRidePoint{2, 0, 0};

std::uint32_t TerrainMask() {
    return engine::LayerMask::GetMask({"Terrain"});
}
} // namespace

// Looks up only the handles that are still empty, so ones assigned beforehand are kept. The
// character controller starts disabled and the trigger enabled, which is the riderless setup that
// ExitRideState restores.
void MountCtrl::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!trigger) trigger = GetComponent<engine::BoxCollider>();
    if (!meshAgent) meshAgent = GetComponent<engine::NavMeshAgent>();
    if (!mountAI) mountAI = GetComponent<MountAI>();
    if (!controller) controller = GetComponent<engine::CharacterController>();
    if (controller) controller->SetEnabled(false);
    if (trigger) {
        trigger->SetEnabled(true);
        // Only the sideways offset is dropped: a centre of (0.3, 1, 0.5) becomes (0, 1, 0.5).
        const Vector3 centre = trigger->Center();
        trigger->SetCenter(Vector3(0, centre.y, centre.z));
    }
    if (!joystick) joystick = engine::GameObject::FindObjectOfType<engine::Joystick>();
    RegisterMethod("PlayRunSound", std::function<void()>([this] { PlayRunSound(); }));
}

// A mount without a brain counts as alive.
bool MountCtrl::IsDead() const {
    return mountAI && mountAI->mountAIState == MountAIState::Die;
}

void MountCtrl::SetStickSpeed(float speed) {
    if (joystick) joystick->SetSpeed(speed);
}

// Every refusal comes before the first change, so a rejected attempt leaves player and mount as
// they were. After that the order matters: the roster and the camera are handled at points that
// depend on earlier steps.
void MountCtrl::InitRideState() {
    if (isRide) {
        ExitRideState(false);
        return;
    }
    // A finished ride resets rider, so the next one normally takes the player from the brain.
    PlayerCtrl* player = rider ? rider.Get() : mountAI ? mountAI->playerCtrl.Get() : nullptr;
    if (!player || !mountAI || IsDead() || player->isWaitAnimFinish ||
        player->currentState == PlayerState::Die)
        return;
    if (mountAI->IsInjured()) {
        Screens::Get().ShowToast("当前坐骑生命值过低，无法骑乘", true);
        return;
    }
    rider = player;
    player->currentMount = this;
    if (controller) controller->SetEnabled(true);
    if (joystick) joystick->SetControlled(GetTransform(), controller.Get());
    engine::Transform* body = player->GetTransform();
    // Without a ride point the player sits at the mount's own origin. The local pose is zeroed
    // after the parent change because it is relative to the new parent.
    body->SetParent(ridePoint ? ridePoint.Get() : GetTransform());
    body->SetLocalPosition(Vector3::zero());
    body->SetLocalRotation(engine::Quaternion::identity());
    if (player->animator) {
        player->animator->SetLayerWeight(Anim_AllBody, 1);
        player->animator->SetLayerWeight(Anim_UpperBody, 0);
    }
    player->SwitchState(PlayerState::Ride);
    if (player->animator) player->animator->Play("Ride", Anim_AllBody);
    if (player->cameraContrlos) player->cameraContrlos->SwitchCameraView(ViewState::Overall);
    // Stays set for the ride as far as this class is concerned; ExitRideState clears it. The guard
    // above refuses to mount while it is set.
    player->isWaitAnimFinish = true;

    EventListener::Dispatch(PathData::Event_UpdateMountProgress, static_cast<float>(mountAI->hp),
                            static_cast<float>(mountAI->maxHp));
    if (mountAI->hpPanel) mountAI->hpPanel->GetGameObject()->SetActive(false);
    // currentMount already points here, so SetCurrentMount recognises the player's own mount and
    // skips UpdatePos, which would otherwise reposition it under the rider. The call also gives a
    // Follow order, so it comes before the brain is switched off below.
    MountManager::Instance().DeployMount(soloID);
    EventListener::Dispatch(PathData::Event_UpdateMountProgressPanel, true);
    EventListener::Dispatch(PathData::Event_UpdateRideButtonUpActive, true, true);
    EventListener::Dispatch(PathData::Event_UpdateFollowButtonUpActive, false);
    EventListener::Dispatch(PathData::Event_UpdateExitFollowButtonUpActive, false);

    if (trigger) trigger->SetEnabled(false);
    isRide = mountAI->isRide = true;
    // A ride that ended mid-clip leaves no clip behind.
    isAttack = isHurt = mountAI->isAttack = false;
    mountAI->canShowHurt = true;
    if (meshAgent) meshAgent->SetEnabled(false);
    mountAI->SetEnabled(false);
    SetStickSpeed(kRideSpeed);
    // Has to follow SwitchCameraView, which resets cameraStartPos to the plain overall offset that
    // this adjusts.
    FixCameraPos();
    EventListener::Dispatch(PathData::Event_UpdateMountIcon, mountAI->icon);
    if (isCanFly) EventListener::Dispatch(PathData::Event_UpdateFlyButtonUpActive, true);
}

// Expects cameraStartPos to hold the unadjusted offset, since the pull-back is taken from its
// current z and a second call would add to the first. The height is replaced rather than raised:
// with a length of 4, (0, 1, -5) becomes (0, 2, -7).
void MountCtrl::FixCameraPos() {
    if (!rider || !rider->cameraContrlos || !mountAI) return;
    CameraControls& rig = *rider->cameraContrlos;
    rig.TargetBody = GetGameObject();
    const engine::Transform* own = GetTransform();
    // Measures the second child, scaled by the brain's scale; a mount with fewer than two children
    // gets length 0, hence no pull-back and a height of 0.
    const float length = own->ChildCount() > 1 ? ModelBounds::Size(own->GetChild(1)).z * mountAI->scale : 0;
    const Vector3 before = rig.cameraStartPos;
    rig.cameraStartPos = Vector3(before.x, length / 2, before.z - length / 2);
}

void MountCtrl::PlayRunSound() {
    if (isRide && mountAI && SoundManager::instance)
        SoundManager::instance->PlayAnimalSound(mountAI->sound_walk, kFootstepVolume);
}

// Skipping the whole step during an attack, a hurt clip or death also keeps PlayLoop from
// replacing that clip with a walk or idle loop.
void MountCtrl::FixedUpdate() {
    if (isRide && !isAttack && !isHurt && !IsDead()) RideStep();
}

void MountCtrl::PlayLoop(const char* state) {
    if (animator) animator->Play(state);
}

// A flyer loops its flying clip whatever the stick does. A walker chooses by deflection: 0 idles,
// 0.3 walks, 0.8 runs. Without a joystick the deflection reads 0.
void MountCtrl::RideStep() {
    const float deflection = joystick ? joystick->Deflection() : 0;
    if (isCanFly)
        PlayLoop("Fly_01");
    else if (deflection == 0)
        PlayLoop("Idle_1");
    else if (deflection < kRunDeflection)
        PlayLoop("Walk_1");
    else if (deflection > kRunDeflection)
        PlayLoop("Run_1");
    if (isChangeHeight) ChangeHeight();
    // Only the downward press happens here for a walker; its forward motion comes from the stick,
    // which was given this controller on mounting.
    if (!isCanFly) {
        if (controller && controller->Enabled()) controller->Move(kGroundPress);
        return;
    }
    FlyAhead();
}

void MountCtrl::ChangeHeight() {
    engine::Transform* own = GetTransform();
    if (own->Position().y > kCeiling && changeValue > 0) {
        Screens::Get().ShowToast("当前空气稀薄，无法继续上升", true);
        isChangeHeight = false;
        changeValue = 0;
        return;
    }
    // Near the ground it stops sinking; it may still rise.
    engine::RaycastHit hit;
    // The ray runs along the mount's own down direction, so it tilts with the pitch. Only
    // changeValue is zeroed; the pitch stays until StopChangeHeight.
    if (changeValue < 0 && engine::Physics::Raycast(own->Position(), -own->Up(), hit, kLowFlight,
                                                    TerrainMask(), engine::QueryTriggerInteraction::Ignore))
        changeValue = 0;
    own->SetPosition(own->Position() + Vector3(0, changeValue, 0));
}

// Moves along the present heading first and turns afterwards, so a new stick direction affects the
// movement from the next step on.
void MountCtrl::FlyAhead() {
    engine::Transform* own = GetTransform();
    const engine::Vector2 axis = joystick ? joystick->Axis() : engine::Vector2::zero();
    float yaw = own->EulerAngles().y;
    if (axis.Magnitude() > 0) {
        // Dropping y keeps height changes in ChangeHeight alone. The vector is not rescaled, so a
        // pitched flyer covers less ground: at 25 degrees the flat share is about 0.91, giving
        // about 0.18 per step instead of 0.2.
        const Vector3 forward = own->Forward();
        const Vector3 ahead(forward.x * kFlyAhead, 0, forward.z * kFlyAhead);
        if (controller && controller->Enabled())
            controller->Move(ahead);
        else
            own->SetPosition(own->Position() + ahead);
        // With x as the first argument, stick up (0, 1) gives 0 degrees and stick right (1, 0)
        // gives 90. Adding the yaw of the camera's parent makes the stick relative to the view.
        yaw = std::atan2(axis.x, axis.y) * engine::Mathf::Rad2Deg + (joystick ? joystick->ExtraYaw() : 0);
        if (rider && rider->cameraContrlos && rider->cameraContrlos->GetTransform()->Parent())
            yaw += rider->cameraContrlos->GetTransform()->Parent()->EulerAngles().y;
    }
    // Runs with the stick at rest too, so the pitch still follows the fly buttons while the yaw is
    // kept and roll is held at 0.
    own->SetEulerAngles(Vector3(headAngle, yaw, 0));
}

void MountCtrl::Attack() {
    if (isAttack || isHurt || !animator) return;
    // Set at once, so that this step's riding does not replace the clip; the clip's end clears it.
    isAttack = true;
    if (mountAI) mountAI->canShowHurt = false;
    SetStickSpeed(0);
    if (mountAI && SoundManager::instance) SoundManager::instance->PlayAnimalSound(mountAI->sound_atk, 1);
    // One layer holding the second clip is enough to let the random choice in; otherwise Atk_1 is
    // played.
    bool twoAttacks = false;
    for (int layer = 0; layer < animator->LayerCount(); ++layer)
        twoAttacks = twoAttacks || animator->HasState(layer, "Atk_2");
    // From the start: the last bite hands back a little before its clip ends.
    animator->Play(twoAttacks ? "Atk_" + std::to_string(engine::Random::Range(1, 3)) : std::string("Atk_1"),
                   -1, 0.0f);
}

// Only stores the request; ChangeHeight and FlyAhead use it on the following ride steps. A
// negative pitch points the head up.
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

// changeValue may keep its old number, since it is read only while isChangeHeight is set and both
// fly methods overwrite it.
void MountCtrl::StopChangeHeight() {
    isChangeHeight = false;
    headAngle = 0;
}

// The zero vector doubles as the answer for no ground and for no rider, so callers compare with it
// before using the point.
Vector3 MountCtrl::GetExitRidePos() const {
    if (!rider) return Vector3::zero();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(rider->GetTransform()->Position(), Vector3::down(), hit, kGroundRay,
                                 TerrainMask(), engine::QueryTriggerInteraction::Ignore))
        return hit.point;
    return Vector3::zero();
}

bool MountCtrl::CanToFloor(bool isDie) const {
    if (isDie || !isCanFly || !rider) return true;
    // A rider whose saved health has run out may get off at any height.
    if (DataManager::instance && DataManager::instance->saveModuleData.hpValue <= 0) return true;
    // Measured from the rider, not from the mount's feet: ground 2.4 below allows the dismount, 3
    // refuses it, and finding no ground refuses it too.
    const Vector3 ground = GetExitRidePos();
    return ground != Vector3::zero() &&
           Vector3::Distance(ground, rider->GetTransform()->Position()) <= kMaxLandingHeight;
}

// Does nothing unless a ride is on, so repeated calls are harmless to the player's state. The
// landing check comes before any change, and a refusal leaves the ride running.
void MountCtrl::ExitRideState(bool isDie) {
    if (!isRide || !rider) return;
    if (!CanToFloor(isDie)) {
        Screens::Get().ShowToast("当前高度过高，无法降落", true);
        return;
    }
    PlayerCtrl& player = *rider;
    engine::Transform* body = player.GetTransform();
    // Moved aside before the ground is looked up, so the ray starts beside the mount and the
    // landing point is not under the seat.
    body->SetLocalPosition(kBesideRidePoint);
    // With no ground below, the rider stays beside the seat.
    if (const Vector3 ground = GetExitRidePos(); ground != Vector3::zero()) body->SetPosition(ground);
    // Removes the tilt taken over from a pitched seat.
    body->SetUp(Vector3::up());
    body->SetParent(nullptr);
    if (player.animator) {
        player.animator->SetLayerWeight(Anim_AllBody, 0);
        player.animator->SetLayerWeight(Anim_UpperBody, 1);
    }
    // Undoes FixCameraPos, so the next ride starts again from the plain offset.
    if (player.cameraContrlos) {
        player.cameraContrlos->TargetBody = player.GetGameObject();
        player.cameraContrlos->cameraStartPos = CameraControls::kOverallOffset;
    }
    player.isWaitAnimFinish = false;
    EventListener::Dispatch(PathData::Event_UpdateMountProgressPanel, false);
    player.SwitchState(PlayerState::Idle);
    EventListener::Dispatch(PathData::Event_UpdateRideButtonUpActive, false, false);

    // Cleared by hand because MountAnimClip ignores a mount whose isRide is false: a clip ending
    // after the dismount would no longer reset isAttack.
    isAttack = isHurt = false;
    if (controller) controller->SetEnabled(false);
    if (mountAI) {
        if (mountAI->hpPanel) {
            mountAI->hpPanel->GetGameObject()->SetActive(true);
            mountAI->hpPanel->UpdateHeadPanel(mountAI.Get());
        }
        mountAI->isRide = false;
        mountAI->isAttack = false;
        mountAI->canShowHurt = true;
        mountAI->SetEnabled(true);
    }
    // A dead mount keeps its agent off and its Die state; setting Idle here would overwrite it.
    if (!IsDead()) {
        if (meshAgent) meshAgent->SetEnabled(true);
        if (mountAI) mountAI->SetMountState(MountAIState::Idle);
    }
    if (trigger) trigger->SetEnabled(true);
    isRide = false;
    // The stick goes back to the player's own character controller at the walking speed kept in
    // oriETCSpeed.
    if (joystick) {
        joystick->SetSpeed(oriETCSpeed);
        joystick->SetControlled(body, player.Character.Get());
    }
    // A flyer may still hang in the air: a living one is placed by its brain, a dead one is put
    // where the rider landed.
    if (isCanFly) {
        EventListener::Dispatch(PathData::Event_UpdateFlyButtonUpActive, false);
        if (!IsDead() && mountAI)
            mountAI->UpdatePos();
        else
            GetTransform()->SetPosition(body->Position());
    }
    rider.Reset();
}
