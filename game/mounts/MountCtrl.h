#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class Animator;
class BoxCollider;
class Joystick;
class Transform;
} // namespace engine

class PlayerCtrl;

// On every mount beside its brain: whether and how it is ridden, where the rider's feet go, and the
// mount's attack while ridden.
class MountCtrl : public engine::Behaviour {
public:
    static constexpr float kRideSpeed = 6;
    static constexpr float kMaxLandingHeight = 2.5f;

    engine::Handle<engine::Joystick> joystick;
    engine::Handle<engine::Transform> ridePoint;
    engine::Handle<engine::BoxCollider> trigger;
    engine::Handle<engine::Animator> animator;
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
};
