#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class Animator;
class BoxCollider;
class CharacterController;
class Joystick;
class NavMeshAgent;
class Transform;
} // namespace engine

class MountAI;
class PlayerCtrl;

// On every mount beside its brain: whether and how it is ridden, where the rider's feet go, and the
// mount's attack while ridden. While ridden the stick drives its character controller, its brain and
// agent are off, and each physics step picks its clip and moves a flyer up, down and ahead.
class MountCtrl : public engine::Behaviour {
public:
    static constexpr float kRideSpeed = 6;
    static constexpr float kMaxLandingHeight = 2.5f;
    // A flyer climbs no higher than this.
    static constexpr float kCeiling = 97;
    // Stick deflection above which the mount runs; at exactly this the clip stays as it is.
    static constexpr float kRunDeflection = 0.5f;

    engine::Handle<engine::Joystick> joystick;
    engine::Handle<engine::Transform> ridePoint;
    engine::Handle<engine::BoxCollider> trigger;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::NavMeshAgent> meshAgent;
    engine::Handle<MountAI> mountAI;
    // Driven by the stick while ridden; off otherwise.
    engine::Handle<engine::CharacterController> controller;
    // The player riding it, while ridden.
    engine::Handle<PlayerCtrl> rider;
    bool isRide = false;
    bool isAttack = false;
    bool isHurt = false;
    bool isCanFly = false;
    float oriETCSpeed = 4;
    bool canRide = true;
    // The roster key of this mount (its MountSaveData's soleID).
    std::string soloID;
    // Flight: a rise or sink button is held; height change per physics step; pitch of the head.
    bool isChangeHeight = false;
    float changeValue = 0;
    float headAngle = 0;
    // Melee reach while ridden, in centimetres.
    int atkDis = 150;
    // The rider's foot targets under the ride point: local positions and angles.
    engine::Vector3 lPos;
    engine::Vector3 lRot;
    engine::Vector3 rPos;
    engine::Vector3 rRot;

    void Awake() override;
    void FixedUpdate() override;

    // The ride button: mounts, or dismounts when already riding. Ignored while the player waits on an
    // animation or is dead; refused for an injured mount.
    void InitRideState();
    // The camera follows the mount, raised and pulled back by half its length.
    void FixCameraPos();
    // Footsteps of the walk and run clips, while ridden.
    void PlayRunSound();
    // Whether the rider may get off here: always when dying or on a walker, else only near the ground.
    bool CanToFloor(bool isDie) const;
    // The ridden mount attacks, unless an attack or hurt clip is playing.
    void Attack();
    // Start climbing or sinking while a fly button is held.
    void FlyRise();
    void FlyFall();
    // A fly button was let go.
    void StopChangeHeight();
    // Puts the rider on the ground beside it. A flyer too high above the ground keeps its rider unless
    // the rider is dying.
    void ExitRideState(bool isDie);
    // The ground below the rider, or zero when there is none within 100.
    engine::Vector3 GetExitRidePos() const;
    // The stick's speed (6 riding, 0 during a ridden attack or hurt clip).
    void SetStickSpeed(float speed);

private:
    bool IsDead() const;
    void PlayLoop(const char* state);
    void RideStep();
    void ChangeHeight();
    void FlyAhead();
};
