/*
 * Poses a chest or a fist by code, from the name of the animator's current state and how far
 * through it is. Start records the model's built pose, and LateUpdate works out a fresh pose from
 * that record each frame, so offsets do not add up over time. A figure with a lid is posed as a
 * box, one without as a hand. Times are fractions of a clip and have to agree with the events in
 * StageAnimators.
 */
#include "content/lottery/StagePose.h"

#include "content/lottery/StageAnimators.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/ui/MySteryModel3DCtrl.h"

#include <cmath>
#include <string>

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace castaway {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kLidOpenAngle = -112;
// Fraction of the opening clip the lid takes to swing open.
constexpr float kLidSwing = 0.12f;

float Ease(float t) {
    // The clamp lets callers pass values beyond 1 and stay at the end; the curve is flat at both
    // ends, with Ease(0.5) = 0.5.
    t = Mathf::Clamp01(t);
    return t * t * (3 - 2 * t);
}

// The part of a looping clip's time within the current loop.
float Loop(float t) {
    return t - std::floor(t);
}

} // namespace

void StagePose::Start() {
    animator = GetGameObject()->GetComponent<engine::Animator>();
    if (!model) return;
    restPosition = model->LocalPosition();
    restRotation = model->LocalRotation();
}

void StagePose::LateUpdate() {
    if (!animator || !model) return;
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (lid)
        PoseBox(state.name, state.normalizedTime);
    else
        PoseHand(state.name, state.normalizedTime);
}

void StagePose::PoseHand(const std::string& state, float t) {
    Vector3 at = restPosition;
    Quaternion turn = restRotation;
    // The strike may still be the current state once its clip has ended; the hover below then
    // takes over.
    if (state == MySteryModel3DCtrl::kStrikeState && t < 1) {
        // Up and back to wind up, down onto the lid, then home again.
        constexpr float kWindUp = 0.3f;
        const Vector3 raised = restPosition + Vector3(0.15f, 0.35f, -0.05f);
        const Quaternion back = restRotation * Quaternion::Euler(0, 0, -35);
        const Quaternion down = restRotation * Quaternion::Euler(0, 0, 25);
        if (t < kWindUp) {
            at = Vector3::Lerp(restPosition, raised, Ease(t / kWindUp));
            turn = Quaternion::Slerp(restRotation, back, Ease(t / kWindUp));
        } else if (t < StageAnimators::kStrikeAt) {
            const float f = (t - kWindUp) / (StageAnimators::kStrikeAt - kWindUp);
            // Squaring makes the fall speed up until the blow: halfway through, at t = 0.425, the
            // fist has covered a quarter of the way.
            at = Vector3::Lerp(raised, strikePoint, f * f);
            turn = Quaternion::Slerp(back, down, f);
        } else {
            const float f = Ease((t - StageAnimators::kStrikeAt) / (1 - StageAnimators::kStrikeAt));
            at = Vector3::Lerp(strikePoint, restPosition, f);
            turn = Quaternion::Slerp(down, restRotation, f);
        }
    } else {
        const float phase = Loop(t) * kTwoPi;
        at = restPosition + Vector3(0, 0.05f * std::sin(phase), 0);
        turn = restRotation * Quaternion::Euler(0, 0, 4 * std::sin(phase + 1));
    }
    model->SetLocalPosition(at);
    model->SetLocalRotation(turn);
}

void StagePose::PoseBox(const std::string& state, float t) {
    float lidAngle = 0;
    Vector3 at = restPosition;
    Quaternion turn = restRotation;
    const bool opening = state == MySteryModel3DCtrl::kOpenState;
    if (opening && t < StageAnimators::kLidAt) {
        // The lock rattles harder and harder.
        const float shake = t / StageAnimators::kLidAt;
        turn = restRotation * Quaternion::Euler(0, 0, 5 * shake * std::sin(t * 90));
        // The absolute value keeps the angle at or below zero, the way the lid opens, so it does
        // not dip into the base.
        lidAngle = -6 * shake * std::fabs(std::sin(t * 70));
    } else if (opening) {
        // Counts in lid swings and runs on past 1: the lid is fully open at t = 0.35 + 0.12 =
        // 0.47, and the bounce and the hop die away after that.
        const float f = (t - StageAnimators::kLidAt) / kLidSwing;
        // A small bounce as the lid hits its stop.
        lidAngle = kLidOpenAngle * Ease(f) + (f > 1 ? 8 * std::exp(-(f - 1) * 2) * std::sin((f - 1) * 9) : 0);
        at = restPosition + Vector3(0, 0.06f * std::exp(-f * 0.8f) * Mathf::Clamp01(f * 4), 0);
    } else {
        at = restPosition + Vector3(0, 0.025f * std::sin(Loop(t) * kTwoPi), 0);
    }
    model->SetLocalPosition(at);
    model->SetLocalRotation(turn);
    lid->SetLocalEulerAngles({lidAngle, 0, 0});
    // Set each frame, so leaving the open state hides the glow again.
    if (glow) glow->SetActive(opening && t >= StageAnimators::kLidAt);
}

} // namespace castaway
