#include "content/creatures/CreaturePose.h"

#include "content/creatures/GroundTilt.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"

#include <cmath>
#include <string_view>

using engine::Quaternion;
using engine::Vector3;

namespace castaway {

namespace {

constexpr float kLegSwing = 28;    // degrees either way
constexpr float kWingBeat = 30;    // degrees either way
constexpr float kLunge = 14;       // degrees forward at the height of a bite
constexpr float kFlinch = 10;      // degrees back when hurt
constexpr float kRollShare = 0.4f; // of the death clip spent rolling over
constexpr float kFlapsPerSecond = 1.6f;
constexpr float kAirborne = 0.5f; // metres off the mesh that count as flying

// Runs from -1 to 1 and repeats once time passes 1, which suits looping clips. With one cycle,
// time 0.25 gives 1 and time 0.75 gives -1.
float Wave(float normalizedTime, float cycles) {
    return std::sin(normalizedTime * cycles * 2 * engine::Mathf::PI);
}

// 0 at the clip's start and end, 1 in its middle.
float Arc(float normalizedTime) {
    // The clamp holds the result at 0 once a clip has run past its end, where a bare sine would go
    // negative and tip the body the other way.
    return std::sin(engine::Mathf::Clamp01(normalizedTime) * engine::Mathf::PI);
}

// A bool of the controller; false when it has none of that name (not every creature takes off).
bool Flag(const engine::Animator& animator, std::string_view name) {
    return animator.HasParameter(name) && animator.GetBool(name);
}

// Rises from 0 to 1 over the first part of a clip and holds.
float Rise(float normalizedTime, float share) {
    return engine::Mathf::Clamp01(normalizedTime / share);
}

} // namespace

void CreaturePose::FindParts() {
    found = true;
    animator = GetGameObject()->GetComponent<engine::Animator>();
    agent = GetGameObject()->GetComponent<engine::NavMeshAgent>();
    ground = GetGameObject()->GetComponent<GroundTilt>();
    engine::Transform* t = GetTransform();
    if (t->ChildCount() < 2) return;
    model = t->GetChild(1);
    for (int i = 0; i < model->ChildCount(); ++i) {
        engine::Transform* part = model->GetChild(i);
        const std::string_view name = part->GetGameObject()->name;
        if (name.starts_with("Leg_"))
            // Diagonal pairs step together (a trot); a biped's two legs take turns.
            legs.push_back({part, part->LocalRotation(),
                            (legs.size() % 2 == 0) == (legs.size() / 2 % 2 == 0) ? 1.0f : -1.0f});
        else if (name.starts_with("Wing_"))
            wings.push_back({part, part->LocalRotation(), name == "Wing_L" ? 1.0f : -1.0f});
        else if (name.starts_with("Arm_"))
            arms.push_back({part, part->LocalRotation(), name == "Arm_L" ? 1.0f : -1.0f});
        else if (name == "Sting")
            tails.push_back({part, part->LocalRotation(), 1});
    }
}

bool CreaturePose::InTheAir() const {
    return agent && agent->baseOffset > kAirborne;
}

CreaturePose::Frame CreaturePose::FrameFor(float time, bool walking) {
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    const bool flying = InTheAir() || state.IsName("Fly_01");
    const bool takingOff = Flag(*animator, "takeOff") || state.IsName("TakeOff");
    const bool landing = Flag(*animator, "land") || state.IsName("Land");
    Frame f;
    if (flying || takingOff || landing) {
        // Hard strokes to climb and to brake, an easy beat aloft.
        const float strength = takingOff || landing ? 1.5f : 1.0f;
        f.wingBeat = kWingBeat * strength * Wave(flapTime, kFlapsPerSecond * strength);
        f.legSwing = -35; // legs trailing back
        if (takingOff) f.turn.x = -15;
        if (landing) {
            f.turn.x = -10;
            f.legSwing = 20; // legs reaching for the ground
        }
    } else if (walking) {
        f.legSwing = kLegSwing * Wave(time, 1);
        f.lift.y = 0.04f * std::abs(Wave(time, 1));
    }
    if (state.IsName("Atk_1") || state.IsName("Atk_2")) {
        f.turn.x += kLunge * Arc(time);
        f.armRaise = 120 * Arc(time * 1.4f); // the ape king's fists up, then down on the target
        f.sting = 60 * Arc(time);
    } else if (state.IsName("Skill")) {
        // Rear back, then throw forward.
        const float wind = Arc(time * 1.6f), strike = Arc(time * 2 - 0.8f);
        f.turn.x += -18 * wind + 16 * strike;
        f.armRaise = 170 * wind;
        f.sting = 90 * wind - 30 * strike;
        f.wingLift = 25 * wind;
    } else if (state.IsName("Bellow")) {
        const float up = Rise(time, 0.2f);
        f.turn.x = -14 * up;
        f.lift.y = 0.1f * up;
        f.armRaise = 70 * up;
        f.armBeat = 35 * up * Wave(time, 6);
    } else if (state.IsName("Dizzy")) {
        f.turn.x = 8;
        f.turn.z = 9 * Wave(time, 1);
        f.sting = -25;
        f.wingLift = -20;
    } else if (state.IsName("Hurt")) {
        f.turn.x = -kFlinch * Arc(time);
    } else if (state.IsName("Die")) {
        const float roll = engine::Mathf::Clamp01(time / kRollShare);
        f = {};
        f.lift.y = lyingLift * roll;
        f.turn.z = 90 * roll;
    }
    return f;
}

void CreaturePose::Place(const Frame& f) {
    ground->SetPose(f.lift, Quaternion::Euler(f.turn.x, f.turn.y, f.turn.z));
    for (const Limb& limb : legs)
        if (limb.part)
            limb.part->SetLocalRotation(
                f.legSwing == 0 ? limb.rest : Quaternion::Euler(limb.sign * f.legSwing, 0, 0) * limb.rest);
    for (const Limb& limb : wings)
        if (limb.part)
            limb.part->SetLocalRotation(Quaternion::Euler(0, 0, limb.sign * (f.wingBeat + f.wingLift)) *
                                        limb.rest);
    for (const Limb& limb : arms)
        if (limb.part)
            limb.part->SetLocalRotation(Quaternion::Euler(-(f.armRaise + limb.sign * f.armBeat), 0, 0) *
                                        limb.rest);
    for (const Limb& limb : tails)
        if (limb.part) limb.part->SetLocalRotation(Quaternion::Euler(f.sting, 0, 0) * limb.rest);
}

void CreaturePose::LateUpdate() {
    if (!found) FindParts();
    if (!model || !animator || !ground) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    const bool walking = state.IsName("Walk_1") || state.IsName("Run_1");
    const bool airborne = InTheAir() || Flag(*animator, "takeOff") || Flag(*animator, "land") ||
                          state.IsName("TakeOff") || state.IsName("Land");
    const bool posing = walking || airborne || state.IsName("Atk_1") || state.IsName("Atk_2") ||
                        state.IsName("Fly_01") || state.IsName("Hurt") || state.IsName("Die") ||
                        state.IsName("Skill") || state.IsName("Bellow") || state.IsName("Dizzy");
    // Standing still at rest: nothing to move this frame.
    if (!posing && !posed) return;
    posed = posing;
    flapTime += engine::Time::deltaTime;
    // Each part is written once a frame, from its rest pose.
    Place(posing ? FrameFor(state.normalizedTime, walking) : Frame{});
}

} // namespace castaway
