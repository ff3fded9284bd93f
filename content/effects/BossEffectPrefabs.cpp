#include "content/effects/BossEffectPrefabs.h"

#include "content/effects/EffectShapes.h"
#include "content/world/WorldShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Projector.h"
#include "engine/ui/Material.h"
#include "game/creatures/SkillIndicator.h"
#include "game/creatures/ThrowProp.h"
#include "game/player/EffectCtrl.h"

#include <memory>

namespace castaway {

using engine::GameObject;
using engine::ParticleShapeType;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

constexpr float kMarkerHeight = 4;

GameObject* Projectile(const char* name, SkillType type, int speed, PrimitiveType shape, float size,
                       const char* hex) {
    GameObject* ball = GameObject::Create(name);
    WorldShapes::Part(ball->GetTransform(), "Body", shape, Vector3::zero(), Vector3::one() * size,
                      WorldShapes::Hex(hex));
    auto* prop = ball->AddComponent<ThrowProp>();
    prop->skillType = type;
    prop->speed = speed;
    return ball;
}

GameObject* RockCubicA() {
    return Projectile("RockCubicA", SkillType::Stone, 14, PrimitiveType::Cube, 1.2f, "#7A6E62");
}

GameObject* FireHR() {
    GameObject* ball = Projectile("FireHR", SkillType::Fire, 16, PrimitiveType::Sphere, 1.4f, "#FF7A1A");
    EffectShapes::Emitter(ball, {.color = WorldShapes::Hex("#FFB347"),
                                 .size = 0.6f,
                                 .speed = 1,
                                 .lifetime = 0.4f,
                                 .rate = 40,
                                 .loop = true,
                                 .shape = ParticleShapeType::Sphere,
                                 .radius = 0.6f});
    return ball;
}

GameObject* Poisonous() {
    return Projectile("Poisonous", SkillType::Poisonous, 12, PrimitiveType::Sphere, 0.9f, "#6DBE3C");
}

// The marker, one metre across before it is sized: child 0 projects the disc straight down; child 1,
// hidden, is the disc whose width gives the damage radius per unit of marker size.
GameObject* SkillArea() {
    GameObject* marker = GameObject::Create("SkillArea");
    GameObject* caster = GameObject::Create("Projector", marker->GetTransform());
    caster->GetTransform()->SetLocalPosition({0, kMarkerHeight, 0});
    caster->GetTransform()->SetLocalEulerAngles({90, 0, 0});
    auto* projector = caster->AddComponent<engine::Projector>();
    projector->farClipPlane = kMarkerHeight * 2;
    projector->material = std::make_shared<engine::Material>("SkillArea");
    projector->material->SetColor({0.9f, 0.1f, 0.05f, 0.1f});
    GameObject* disc = WorldShapes::Part(marker->GetTransform(), "Disc", PrimitiveType::Cylinder,
                                         Vector3::zero(), {1, 0.02f, 1}, WorldShapes::Hex("#E0301E"));
    disc->SetActive(false);
    marker->AddComponent<SkillIndicator>();
    return marker;
}

GameObject* Burst(const char* name, float life, const ParticleLook& look) {
    GameObject* effect = EffectShapes::TimedEffect(name, life);
    EffectShapes::Emitter(effect, look);
    return effect;
}

GameObject* Smoke() {
    return Burst("Smoke", 1.5f,
                 {.color = {0.75f, 0.70f, 0.62f, 0.7f},
                  .size = 1.2f,
                  .speed = 3,
                  .lifetime = 1,
                  .burst = 30,
                  .shape = ParticleShapeType::Sphere,
                  .radius = 0.8f});
}

// Rises along +z; the caster turns it upright.
GameObject* PoisonousFog() {
    return Burst("PoisonousFog", 2,
                 {.color = {0.45f, 0.80f, 0.25f, 0.6f},
                  .size = 1.5f,
                  .speed = 2,
                  .lifetime = 1.5f,
                  .burst = 40,
                  .angle = 60,
                  .radius = 2});
}

GameObject* FireExplosion() {
    return Burst("FireExplosionDirectionalHR", 1.5f,
                 {.color = WorldShapes::Hex("#FF6A1A"),
                  .size = 1.4f,
                  .speed = 8,
                  .lifetime = 0.6f,
                  .burst = 60,
                  .angle = 45,
                  .radius = 1});
}

GameObject* FireField() {
    GameObject* effect = GameObject::Create("FireFieldHR");
    auto* ctrl = effect->AddComponent<EffectCtrl>();
    ctrl->lifeTime = 3;
    ctrl->isGroundFire = true;
    EffectShapes::Emitter(effect, {.color = WorldShapes::Hex("#FF5A1F"),
                                   .size = 1.4f,
                                   .speed = 2,
                                   .lifetime = 0.8f,
                                   .rate = 30,
                                   .loop = true,
                                   .angle = 10,
                                   .radius = 4});
    return effect;
}

// Stars circling over a stunned boss's head for its two clock ticks.
GameObject* Dizzy() {
    GameObject* effect = GameObject::Create("Dizzy");
    auto* ctrl = effect->AddComponent<EffectCtrl>();
    ctrl->lifeTime = 2;
    ctrl->isDizzy = true;
    EffectShapes::Emitter(effect, {.color = WorldShapes::Hex("#FFE14D"),
                                   .size = 0.35f,
                                   .speed = 0.8f,
                                   .lifetime = 0.6f,
                                   .rate = 30,
                                   .loop = true,
                                   .shape = ParticleShapeType::Sphere,
                                   .radius = 1});
    return effect;
}

} // namespace

void InstallBossEffects() {
    using engine::Resources;
    Resources::Register("Effect/RockCubicA", RockCubicA);
    Resources::Register("Effect/FireHR", FireHR);
    Resources::Register("Effect/Poisonous", Poisonous);
    Resources::Register("Effect/SkillArea", SkillArea);
    Resources::Register("Effect/Smoke", Smoke);
    Resources::Register("Effect/PoisonousFog", PoisonousFog);
    Resources::Register("Effect/FireExplosionDirectionalHR", FireExplosion);
    Resources::Register("Effect/FireFieldHR", FireField);
    Resources::Register("Effect/Dizzy", Dizzy);
}

} // namespace castaway
