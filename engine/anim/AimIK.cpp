/*
 * Works out on request how far the aim transform should turn toward a target, without moving it.
 */
#include "engine/anim/AimIK.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

Vector3 AimIK::TargetPosition() const {
    return targetTransform ? targetTransform->Position() : targetPosition;
}

void AimIK::SetWeight(float value) {
    weight = std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f;
}

bool AimIK::IsAiming() const {
    return IsActiveAndEnabled() && aimTransform && weight > 0;
}

Quaternion AimIK::SolvedRotation() const {
    Transform* aim = aimTransform.Get();
    if (!aim) return Quaternion::identity();
    const Quaternion own = aim->Rotation();
    const Vector3 toTarget = TargetPosition() - aim->Position();
    if (!IsAiming() || toTarget.SqrMagnitude() < 1e-10f) return own;
    // The turn is a world-space one, so it multiplies the current rotation from the left. A weight
    // of 0.5 goes half the way.
    const Quaternion aimed = Quaternion::FromToRotation(aim->Forward(), toTarget) * own;
    return Quaternion::Slerp(own, aimed, weight);
}

} // namespace engine
