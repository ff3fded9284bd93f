#include "game/player/FixParticlePos.h"

#include "engine/core/Transform.h"

void FixParticlePos::Start() {
    Capture();
}

void FixParticlePos::Update() {
    if (!target) return;
    GetTransform()->SetPositionAndRotation(targetPosition, targetRotation);
}

void FixParticlePos::LateUpdate() {
    Capture();
}

void FixParticlePos::Capture() {
    if (!target) return;
    targetPosition = target->Position();
    targetRotation = target->Rotation();
}
