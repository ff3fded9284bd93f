#include "content/player/CastawayPose.h"

#include "engine/anim/AimIK.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/core/CalculateUtils.h"
#include "game/items/WeaponProp.h"
#include "game/player/AnimLayer.h"
#include "game/player/PlayerCtrl.h"
#include "game/player/PlayerState.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr const char* kJointNames[] = {"hips",    "spine", "head",  "shoulder_L", "shoulder_R", "elbow_L",
                                       "elbow_R", "leg_L", "leg_R", "knee_L",     "knee_R"};
constexpr float kWalkStrides = 1.0f; // strides a second at walking speed
constexpr float kRunStrides = 1.45f;
constexpr float kLyingHips = 0.13f; // hips above the ground, lying on the back
constexpr float kSeatedHips = 0.1f; // hips above the seat: the shorts' lower edge rests on it
constexpr float kFallShare = 0.4f;  // of the death clip spent falling

float Wave(float phase) {
    return std::sin(phase * 2 * Mathf::PI);
}

// 0 at the clip's start and end, 1 in its middle.
float Arc(float t) {
    return std::sin(Mathf::Clamp01(t) * Mathf::PI);
}

// Eased 0 to 1 between two normalized times.
float Ramp(float t, float from, float to) {
    const float x = Mathf::Clamp01((t - from) / (to - from));
    return x * x * (3 - 2 * x);
}

// A strike that lands at 0.4 of the clip: wound up behind by 0.3, through the blow by 0.45, back by 1.
float Strike(float t, float raised, float struck) {
    if (t < 0.3f) return Mathf::Lerp(0, raised, Ramp(t, 0, 0.3f));
    if (t < 0.45f) return Mathf::Lerp(raised, struck, Ramp(t, 0.3f, 0.45f));
    return Mathf::Lerp(struck, 0, Ramp(t, 0.45f, 1));
}

using Pose = CastawayPose::Pose;

void Chop(Pose& pose, float t) {
    pose.angles[CastawayPose::ShoulderR] = {Strike(t, -165, -45), 0, 0};
    pose.angles[CastawayPose::ElbowR] = {Strike(t, -40, -10), 0, 0};
    pose.angles[CastawayPose::ShoulderL] = {Strike(t, -120, -40), 0, 0};
    pose.angles[CastawayPose::ElbowL] = {Strike(t, -40, -20), 0, 0};
    pose.angles[CastawayPose::Spine] = {Strike(t, -12, 22), Strike(t, -20, 10), 0};
    pose.angles[CastawayPose::Head] = {Strike(t, -10, 10), 0, 0};
}

// A jab with the right or the left: the elbow straightens as the blow lands.
void Punch(Pose& pose, float t, bool left) {
    const int shoulder = left ? CastawayPose::ShoulderL : CastawayPose::ShoulderR;
    const int elbow = left ? CastawayPose::ElbowL : CastawayPose::ElbowR;
    const float reach = Ramp(t, 0.1f, 0.4f) * (1 - Ramp(t, 0.55f, 1));
    pose.angles[shoulder] = {Mathf::Lerp(-40, -88, reach), 0, 0};
    pose.angles[elbow] = {Mathf::Lerp(-110, -5, reach), 0, 0};
    pose.angles[left ? CastawayPose::ShoulderR : CastawayPose::ShoulderL] = {-50, 0, 0};
    pose.angles[left ? CastawayPose::ElbowR : CastawayPose::ElbowL] = {-100, 0, 0};
    pose.angles[CastawayPose::Spine] = {8 * reach, (left ? 18.0f : -18.0f) * reach, 0};
}

void Thrust(Pose& pose, float t) {
    const float reach = Ramp(t, 0.15f, 0.4f) * (1 - Ramp(t, 0.6f, 1));
    pose.angles[CastawayPose::ShoulderR] = {Mathf::Lerp(-50, -85, reach), 0, 0};
    pose.angles[CastawayPose::ElbowR] = {Mathf::Lerp(-90, 0, reach), 0, 0};
    pose.angles[CastawayPose::ShoulderL] = {-70, 0, 0};
    pose.angles[CastawayPose::ElbowL] = {-40, 0, 0};
    pose.angles[CastawayPose::Spine] = {10 * reach, -15 * reach, 0};
}

// Both arms along the barrel, kicked up by the shot.
void Shoot(Pose& pose, float t) {
    const float kick = t < 0.4f ? 0 : Arc((t - 0.4f) / 0.6f);
    pose.angles[CastawayPose::ShoulderR] = {-85 - 12 * kick, 0, 0};
    pose.angles[CastawayPose::ElbowR] = {-5, 0, 0};
    pose.angles[CastawayPose::ShoulderL] = {-80 - 12 * kick, 0, 25};
    pose.angles[CastawayPose::ElbowL] = {-35, 0, 0};
    pose.angles[CastawayPose::Spine] = {-4 * kick, 0, 0};
}

// Stooping to pick with bare hands.
void Pick(Pose& pose, float t) {
    const float bend = Arc(t);
    pose.angles[CastawayPose::Spine] = {45 * bend, 0, 0};
    pose.angles[CastawayPose::Head] = {-15 * bend, 0, 0};
    for (int arm : {CastawayPose::ShoulderL, CastawayPose::ShoulderR})
        pose.angles[static_cast<size_t>(arm)] = {-55 * bend, 0, 0};
    pose.angles[CastawayPose::ElbowR] = {-30 * bend * (1 + Wave(t * 2)) / 2, 0, 0};
    for (int knee : {CastawayPose::KneeL, CastawayPose::KneeR})
        pose.angles[static_cast<size_t>(knee)] = {35 * bend, 0, 0};
    for (int leg : {CastawayPose::LegL, CastawayPose::LegR})
        pose.angles[static_cast<size_t>(leg)] = {-20 * bend, 0, 0};
    pose.hipsDrop = 0.06f * bend;
}

void Flinch(Pose& pose, float t) {
    const float hit = Arc(t);
    pose.angles[CastawayPose::Spine] = {-18 * hit, 0, 0};
    pose.angles[CastawayPose::Head] = {-15 * hit, 0, 0};
    pose.angles[CastawayPose::ShoulderL] = {-30 * hit, 0, -20 * hit};
    pose.angles[CastawayPose::ShoulderR] = {-30 * hit, 0, 20 * hit};
}

// The knees buckle, then he falls back and half round, coming to rest flat on his back across the
// way he faced: the left arm loose by his side, the right flung up by his head, one knee raised a
// little, the head rolled to the side.
void Lie(Pose& pose, float t) {
    const float fall = Ramp(t, 0, kFallShare);
    const float buckle = Arc(Ramp(t, 0, kFallShare * 0.8f));
    pose = Pose{};
    pose.angles[CastawayPose::Hips] = {-90 * fall, 65 * fall, 0};
    pose.angles[CastawayPose::Spine] = {-10 * buckle, 0, 6 * fall};
    pose.angles[CastawayPose::Head] = {0, 55 * fall, 0};
    pose.angles[CastawayPose::ShoulderL] = {10 * fall - 30 * buckle, 0, -14 * fall - 25 * buckle};
    pose.angles[CastawayPose::ElbowL] = {-10 * buckle, 0, 0};
    pose.angles[CastawayPose::ShoulderR] = {10 * fall - 30 * buckle, 0, 75 * fall};
    pose.angles[CastawayPose::ElbowR] = {0, 0, 55 * fall};
    // Thigh and shin angles that bring the raised foot back down to the ground.
    pose.angles[CastawayPose::LegL] = {-20 * fall - 20 * buckle, 0, -6 * fall};
    pose.angles[CastawayPose::KneeL] = {50 * fall + 30 * buckle, 0, 0};
    pose.angles[CastawayPose::LegR] = {-6 * fall - 20 * buckle, 0, 12 * fall};
    pose.angles[CastawayPose::KneeR] = {20 * fall + 30 * buckle, 0, 0};
    pose.hipsDrop = fall;
}

// Astride: thighs forward and apart, shins down, hands on the reins.
void Sit(Pose& pose) {
    pose = Pose{};
    pose.angles[CastawayPose::LegL] = {-75, 0, -22};
    pose.angles[CastawayPose::LegR] = {-75, 0, 22};
    pose.angles[CastawayPose::KneeL] = {80, 0, 0};
    pose.angles[CastawayPose::KneeR] = {80, 0, 0};
    pose.angles[CastawayPose::ShoulderL] = {-45, 0, 0};
    pose.angles[CastawayPose::ShoulderR] = {-45, 0, 0};
    pose.angles[CastawayPose::ElbowL] = {-45, 0, 0};
    pose.angles[CastawayPose::ElbowR] = {-45, 0, 0};
    pose.angles[CastawayPose::Spine] = {8, 0, 0};
    pose.seated = true;
}

} // namespace

Pose CastawayPose::Locomotion(float speed, float phase) {
    Pose pose;
    const float moving = Mathf::Clamp01(speed * 2);
    const float running = Mathf::Clamp01(speed * 2 - 1);
    const float swing = Wave(phase);
    const float legSwing = Mathf::Lerp(24, 42, running) * moving * swing;
    const float armSwing = Mathf::Lerp(20, 45, running) * moving * swing;
    pose.angles[LegL] = {legSwing, 0, 0};
    pose.angles[LegR] = {-legSwing, 0, 0};
    // The knee bends as the leg swings through behind.
    pose.angles[KneeL] = {Mathf::Lerp(10, 55, running) * moving * std::max(0.0f, swing), 0, 0};
    pose.angles[KneeR] = {Mathf::Lerp(10, 55, running) * moving * std::max(0.0f, -swing), 0, 0};
    pose.angles[ShoulderL] = {-armSwing, 0, -4};
    pose.angles[ShoulderR] = {armSwing, 0, 4};
    pose.angles[ElbowL] = {-Mathf::Lerp(10, 70, running), 0, 0};
    pose.angles[ElbowR] = {-Mathf::Lerp(10, 70, running), 0, 0};
    // Idle breathing; a forward lean at a run.
    pose.angles[Spine] = {Mathf::Lerp(2 * Wave(phase * 0.5f), 12, running), 0, 0};
    pose.hipsDrop = -0.04f * moving * std::abs(Wave(phase));
    return pose;
}

bool CastawayPose::Action(std::string_view state, float time, Pose& pose) {
    const float t = Mathf::Clamp01(time);
    if (state == "Atk_01_A" || state == "Atk_01_B") {
        Punch(pose, t, state == "Atk_01_B");
    } else if (state.starts_with("Atk_02") || state == "Atk_04_A" || state == "Gether_2" ||
               state == "Gether_3") {
        Chop(pose, t);
    } else if (state == "Atk_03_A") {
        Thrust(pose, t);
    } else if (state.starts_with("Atk_05") || state == "Rpg_Atk_01") {
        Shoot(pose, t);
    } else if (state == "Gether_1") {
        Pick(pose, t);
    } else if (state == "Hit") {
        Flinch(pose, t);
    } else if (state == "Die") {
        Lie(pose, t);
    } else if (state == "Ride") {
        Sit(pose);
    } else {
        return false;
    }
    return true;
}

void CastawayPose::FindJoints() {
    found = true;
    animator = GetGameObject()->GetComponent<engine::Animator>();
    player = GetGameObject()->GetComponent<PlayerCtrl>();
    Transform* t = GetTransform();
    if (t->ChildCount() == 0) return;
    figure = t->GetChild(0);
    for (const char* name : {"hand_L", "hand_R", "foot_L", "foot_R"})
        bones[name] = CalculateUtils::FindChlidInAll(figure.Get(), name);
    for (int i = 0; i < kJoints; ++i) {
        joints[static_cast<size_t>(i)] = CalculateUtils::FindChlidInAll(figure.Get(), kJointNames[i]);
        bones[kJointNames[i]] = joints[static_cast<size_t>(i)];
    }
    if (joints[Hips]) hipsHeight = joints[Hips]->LocalPosition().y;
}

void CastawayPose::Apply(const Pose& pose) {
    for (int i = 0; i < kJoints; ++i)
        if (Transform* joint = joints[static_cast<size_t>(i)].Get()) {
            const Vector3 a = pose.angles[static_cast<size_t>(i)];
            joint->SetLocalRotation(Quaternion::Euler(a.x, a.y, a.z));
        }
    if (Transform* hips = joints[Hips].Get()) {
        // hipsDrop is a share of the way down to lying (dying) or a small bob in metres (moving).
        const float drop =
            pose.angles[Hips].x < 0 ? pose.hipsDrop * (hipsHeight - kLyingHips) : pose.hipsDrop;
        hips->SetLocalPosition({0, pose.seated ? kSeatedHips : hipsHeight - drop, 0});
    }
}

// Each child of the holder takes the place of the figure's part it is named after.
void CastawayPose::Follow(Transform* holder) {
    for (int i = 0; i < holder->ChildCount(); ++i) {
        Transform* piece = holder->GetChild(i);
        if (!piece->GetGameObject()->ActiveSelf()) continue;
        for (int j = 0; j < piece->ChildCount(); ++j) {
            Transform* part = piece->GetChild(j);
            const auto bone = bones.find(part->GetGameObject()->name);
            if (bone != bones.end() && bone->second)
                part->SetPositionAndRotation(bone->second->Position(), bone->second->Rotation());
        }
    }
}

void CastawayPose::LateUpdate() {
    if (!found) FindJoints();
    if (!figure || !animator) return;
    const float speed = animator->GetFloat("speed");
    const float aimSpeed =
        Mathf::Clamp01(Vector3(animator->GetFloat("moveX"), 0, animator->GetFloat("moveY")).Magnitude());
    const float pace = std::max(speed, aimSpeed);
    stride = Mathf::Repeat(stride + engine::Time::deltaTime * Mathf::Lerp(kWalkStrides, kRunStrides, pace) *
                                        (pace > 0.01f ? 1.0f : 0.3f),
                           1);
    Pose pose = Locomotion(pace, stride);
    // Both hands along a gun or a launcher.
    const bool twoHanded = player && player->currentWeaponProp && player->currentWeaponProp->animMoveID >= 4;
    if (twoHanded || animator->GetLayerWeight(Anim_BothHands) > 0) Shoot(pose, 0);
    const engine::AnimatorStateInfo whole = animator->GetCurrentAnimatorStateInfo(Anim_AllBody);
    const engine::AnimatorStateInfo upper = animator->GetCurrentAnimatorStateInfo(Anim_UpperBody);
    const bool riding = player && player->currentState == PlayerState::Ride;
    if (riding) {
        Action("Ride", 0, pose);
    } else if (!(animator->GetLayerWeight(Anim_AllBody) > 0 &&
                 Action(whole.name, whole.normalizedTime, pose)) &&
               animator->GetLayerWeight(Anim_UpperBody) > 0) {
        Action(upper.name, upper.normalizedTime, pose);
    }
    Apply(pose);
    Transform* hand = bones["hand_R"].Get();
    if (weaponParent && hand) {
        // In the hand, facing where the body faces: a gun points there (or at what it aims at); a tool
        // lies along the forearm, hanging down at rest.
        weaponParent->SetPositionAndRotation(hand->Position(), GetTransform()->Rotation());
        const auto* aim = GetGameObject()->GetComponent<engine::AimIK>();
        if (twoHanded && aim && aim->IsAiming()) weaponParent->SetRotation(aim->SolvedRotation());
        if (!twoHanded)
            for (int i = 0; i < weaponParent->ChildCount(); ++i)
                if (Transform* model = weaponParent->GetChild(i); model->GetGameObject()->ActiveSelf())
                    model->SetRotation(hand->Rotation() * Quaternion::Euler(90, 0, 0));
    }
    if (equipmentParent) Follow(equipmentParent.Get());
}
