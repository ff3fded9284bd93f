#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Aiming solver: turns an aim transform (a gun's muzzle) so that its forward points at a target.
// There is no skeleton; the solver stores its set-up and offers the solved rotation to the renderer and
// tests. It aims while enabled (and active) with an aim transform and a weight above zero.
class AimIK : public Behaviour {
public:
    void SetAimTransform(Transform* aim) { aimTransform = aim; }
    Transform* AimTransform() const { return aimTransform.Get(); }
    // A target transform wins over a target position.
    void SetTarget(Transform* target) { targetTransform = target; }
    Transform* Target() const { return targetTransform.Get(); }
    void SetTargetPosition(Vector3 position) { targetPosition = position; }
    Vector3 TargetPosition() const;
    float Weight() const { return weight; }
    void SetWeight(float value);

    bool IsAiming() const;
    // The aim transform's world rotation turned toward the target by the weight (its own rotation when
    // not aiming or when the target sits on it).
    Quaternion SolvedRotation() const;

private:
    Handle<Transform> aimTransform;
    Handle<Transform> targetTransform;
    Vector3 targetPosition = Vector3::zero();
    float weight = 1;
};

} // namespace engine
