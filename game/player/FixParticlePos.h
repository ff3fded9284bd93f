#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

// On a flame or beam effect: keeps the effect on `target`'s pose of the previous frame, whatever its
// own parent, so the stream leaves the muzzle as the weapon moves. A creature its particles touch that
// is not burning yet enters its hit state (with the flamethrower in hand it starts burning).
class FixParticlePos : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> target;
    engine::Vector3 targetPosition = engine::Vector3::zero();
    engine::Quaternion targetRotation = engine::Quaternion::identity();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnParticleCollision(engine::GameObject* other) override;

private:
    void Capture();
};
