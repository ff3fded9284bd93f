/*
 * Copies the target's pose late in each frame and applies that copy in the next Update; particle
 * hits are passed on to the creature that owns the struck part.
 */
#include "game/player/FixParticlePos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/EnemyAI.h"

void FixParticlePos::Start() {
    // Without this first capture, the first Update would put the effect at the world origin.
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

void FixParticlePos::OnParticleCollision(engine::GameObject* other) {
    if (!other) return;
    auto* creature =
        AssetsManager::GetParentNode(other->GetTransform())->GetGameObject()->GetComponent<EnemyAI>();
    if (creature && !creature->isBorn) creature->EnterDizzyState();
}
