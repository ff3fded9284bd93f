#include "content/creatures/CreaturePose.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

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

float Wave(float normalizedTime, float cycles) {
    return std::sin(normalizedTime * cycles * 2 * engine::Mathf::PI);
}

// 0 at the clip's start and end, 1 in its middle.
float Arc(float normalizedTime) {
    return std::sin(engine::Mathf::Clamp01(normalizedTime) * engine::Mathf::PI);
}

} // namespace

void CreaturePose::FindParts() {
    found = true;
    animator = GetGameObject()->GetComponent<engine::Animator>();
    engine::Transform* t = GetTransform();
    if (t->ChildCount() < 2) return;
    model = t->GetChild(1);
    modelPosition = model->LocalPosition();
    modelRotation = model->LocalRotation();
    for (int i = 0; i < model->ChildCount(); ++i) {
        engine::Transform* part = model->GetChild(i);
        const std::string_view name = part->GetGameObject()->name;
        if (name.starts_with("Leg_"))
            // Diagonal pairs step together (a trot); a biped's two legs take turns.
            legs.push_back({part, part->LocalRotation(),
                            (legs.size() % 2 == 0) == (legs.size() / 2 % 2 == 0) ? 1.0f : -1.0f});
        else if (name.starts_with("Wing_"))
            wings.push_back({part, part->LocalRotation(), name == "Wing_L" ? 1.0f : -1.0f});
    }
}

void CreaturePose::Place(float legSwing, float wingBeat, Vector3 position, Quaternion rotation) {
    model->SetLocalPositionAndRotation(position, rotation);
    for (const Limb& limb : legs)
        if (limb.part)
            limb.part->SetLocalRotation(
                legSwing == 0 ? limb.rest : Quaternion::Euler(limb.sign * legSwing, 0, 0) * limb.rest);
    for (const Limb& limb : wings)
        if (limb.part)
            limb.part->SetLocalRotation(
                wingBeat == 0 ? limb.rest : Quaternion::Euler(0, 0, limb.sign * wingBeat) * limb.rest);
}

void CreaturePose::LateUpdate() {
    if (!found) FindParts();
    if (!model || !animator) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    const float time = state.normalizedTime;
    const bool walking = state.IsName("Walk_1") || state.IsName("Run_1");
    const bool biting = state.IsName("Atk_1") || state.IsName("Atk_2");
    const bool posing =
        walking || biting || state.IsName("Fly_01") || state.IsName("Hurt") || state.IsName("Die");
    // Standing still at rest: nothing to move this frame.
    if (!posing && !posed) return;
    posed = posing;
    // Each part is written once a frame, from its rest pose.
    if (walking) {
        Place(kLegSwing * Wave(time, 1), 0, modelPosition + Vector3(0, 0.04f * std::abs(Wave(time, 1)), 0),
              modelRotation);
    } else if (state.IsName("Fly_01")) {
        Place(0, kWingBeat * Wave(time, 1), modelPosition, modelRotation);
    } else if (biting) {
        Place(0, 0, modelPosition, modelRotation * Quaternion::Euler(kLunge * Arc(time), 0, 0));
    } else if (state.IsName("Hurt")) {
        Place(0, 0, modelPosition, modelRotation * Quaternion::Euler(-kFlinch * Arc(time), 0, 0));
    } else if (state.IsName("Die")) {
        const float roll = engine::Mathf::Clamp01(time / kRollShare);
        Place(0, 0, modelPosition + Vector3(0, lyingLift * roll, 0),
              modelRotation * Quaternion::Euler(0, 0, 90 * roll));
    } else {
        Place(0, 0, modelPosition, modelRotation);
    }
}

} // namespace castaway
