/*
 * Adds landing effects to the projectile by fetching pooled bursts that suit its skill type and
 * placing them at the target point.
 */
#include "game/creatures/ThrowProp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/creatures/AssetsManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A pooled effect at a world point, turned so that its +z points up when `upright`.
void Burst(const char* name, Vector3 at, bool upright) {
    // Without a manager or an effect the landing merely shows nothing; the damage comes from the
    // marker, not from here.
    if (!AssetsManager::instance) return;
    GameObject* effect = AssetsManager::instance->GetEffect(name, nullptr, Vector3::zero());
    if (!effect) return;
    effect->GetTransform()->SetPosition(at);
    if (upright) effect->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
}

} // namespace

void ThrowProp::Impact() {
    switch (skillType) {
    case SkillType::Stone:
        // The smoke starts one unit above the target point and keeps the rotation it came with.
        Burst("Smoke", targetPos + Vector3(0, 1, 0), false);
        break;
    case SkillType::Poisonous:
        Burst("PoisonousFog", targetPos, true);
        break;
    case SkillType::Fire:
        Burst("FireExplosionDirectionalHR", targetPos, true);
        // A fireball shows two effects at the same point, the explosion and the burning patch.
        GroundFire();
        break;
    }
}

void ThrowProp::GroundFire() {
    Burst("FireFieldHR", targetPos, true);
}
