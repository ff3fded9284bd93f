/*
 * Builds the objects of the boss fights from primitive meshes, particle emitters and gameplay
 * components, and registers the builders by path. Thrown props share one helper and carry a
 * ThrowProp; the ground marker carries a SkillIndicator. The landing effects get their lifetime
 * from TimedEffect, while the burning patch and the stun stars set it on an EffectCtrl together
 * with a flag for their kind. Looks without a named shape use the default cone, which throws along
 * the emitter's +z, so the effect's rotation aims them.
 */
#include "content/effects/BossEffectPrefabs.h"

#include "content/effects/EffectShapes.h"
#include "content/world/WorldShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/StandardShader.h"
#include "game/creatures/SkillIndicator.h"
#include "game/creatures/ThrowProp.h"
#include "game/player/EffectCtrl.h"

#include <string>

namespace castaway {

using engine::Color;
using engine::GameObject;
using engine::ParticleShapeType;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// Sets both the time before the fog goes back to the pool and its emitter's duration, so the two
// stay equal.
constexpr float kFogLife = 3;
constexpr float kFireFieldLife = 4;
constexpr float kStunLife = 2;
// The patch's other widths are fractions of this: embers 7 * 0.7 = 4.9 wide, flames from a radius
// of 7 * 0.45 = 3.15, tips from 7 * 0.3 = 2.1.
constexpr float kPatchWidth = 7;
// The marker's projector looks down from this high onto the floor.
constexpr float kProjectorHeight = 3;

// A see-through part on its own material.
GameObject* Veil(engine::Transform* parent, const char* name, PrimitiveType type, Vector3 position,
                 Vector3 size, Color color) {
    GameObject* part = WorldShapes::Part(parent, name, type, position, size, color);
    auto material = engine::StandardShader::CreateMaterial(color, std::string(name) + "Veil");
    // The mode is set on the material itself, so on a material shared with other parts it would
    // turn those see-through too.
    engine::StandardShader::SetRenderingMode(*material, engine::RenderingMode::Transparent);
    // Takes the place of the material the part was created with.
    part->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return part;
}

// A child emitter offset from the effect's origin.
void EmitterAt(GameObject* effect, const char* name, Vector3 position, const ParticleLook& look) {
    // The position is local, so the offset turns with the effect: {0, 0, 1.5f} is 1.5 along the
    // effect's own +z, whichever way that points.
    GameObject* child = GameObject::Create(name, effect->GetTransform());
    child->GetTransform()->SetLocalPosition(position);
    EffectShapes::Emitter(child, look);
}

// Puts the size on the child "Body" and the ThrowProp on the root. The root keeps a scale of one,
// so whatever else hangs on it, such as the fireball's flames, is not enlarged along with the
// body.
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

} // namespace

// The last part of each path is also the name the builder gives its object, so change both
// together. Path and function can differ: "Effect/Dizzy" is StunStars here, while
// EffectPrefabs::Dizzy is registered under another path.
void BossEffectPrefabs::Install() {
    using engine::Resources;
    Resources::Register("Effect/RockCubicA", RockCubicA);
    Resources::Register("Effect/FireHR", FireHR);
    Resources::Register("Effect/Poisonous", Poisonous);
    Resources::Register("Effect/SkillArea", SkillArea);
    Resources::Register("Effect/Smoke", Smoke);
    Resources::Register("Effect/PoisonousFog", PoisonousFog);
    Resources::Register("Effect/FireExplosionDirectionalHR", FireExplosion);
    Resources::Register("Effect/FireFieldHR", FireField);
    Resources::Register("Effect/Dizzy", StunStars);
}

GameObject* BossEffectPrefabs::RockCubicA() {
    return Projectile("RockCubicA", SkillType::Stone, 14, PrimitiveType::Cube, 1.2f, "#7A6E62");
}

GameObject* BossEffectPrefabs::FireHR() {
    GameObject* ball = Projectile("FireHR", SkillType::Fire, 16, PrimitiveType::Sphere, 1.4f, "#FF7A1A");
    // A looping stream, since no burst is given: 40 a second living 0.4 s keep about 16 flames
    // round the ball. They start within 0.6 of the centre, inside a body 1.4 wide.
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

GameObject* BossEffectPrefabs::Poisonous() {
    return Projectile("Poisonous", SkillType::Poisonous, 12, PrimitiveType::Sphere, 0.9f, "#6DBE3C");
}

GameObject* BossEffectPrefabs::Smoke() {
    // Outlasts both emitters, whose particles live 1.4 s and 0.8 s after their burst, so the cloud
    // has faded before the object is pooled.
    GameObject* effect = EffectShapes::TimedEffect("Smoke", 2);
    // The slightly negative gravity lets the dust drift up, while the grit below has gravity 1 and
    // falls back.
    EffectShapes::Emitter(effect, {.color = {0.62f, 0.56f, 0.48f, 0.8f},
                                   .size = 1.6f,
                                   .speed = 3.5f,
                                   .lifetime = 1.4f,
                                   .burst = 40,
                                   .gravity = -0.05f,
                                   .shape = ParticleShapeType::Sphere,
                                   .radius = 0.8f});
    EmitterAt(effect, "Grit", Vector3::zero(),
              {.color = WorldShapes::Hex("#5A4A3A"),
               .size = 0.25f,
               .speed = 6,
               .lifetime = 0.8f,
               .burst = 24,
               .gravity = 1,
               .shape = ParticleShapeType::Sphere,
               .radius = 0.4f});
    return effect;
}

GameObject* BossEffectPrefabs::PoisonousFog() {
    GameObject* effect = EffectShapes::TimedEffect("PoisonousFog", kFogLife);
    // With no gravity and a slow speed the cloud stays low, and the 70 degree cone spreads it
    // sideways. 30 a second living 2.2 s add up to about 66 puffs. The emitter loops, so it is the
    // effect's timed return that ends the fog.
    EffectShapes::Emitter(effect, {.color = {0.45f, 0.85f, 0.2f, 0.55f},
                                   .size = 2.2f,
                                   .speed = 0.8f,
                                   .lifetime = 2.2f,
                                   .rate = 30,
                                   .loop = true,
                                   .duration = kFogLife,
                                   .angle = 70,
                                   .radius = 2.2f});
    // A single burst at the start, in a narrower cone than the fog and three times as fast, so the
    // bubbles rise out of it.
    EmitterAt(effect, "Bubbles", Vector3::zero(),
              {.color = WorldShapes::Hex("#B6FF3B"),
               .size = 0.3f,
               .speed = 2.5f,
               .lifetime = 0.9f,
               .burst = 30,
               .gravity = 0.3f,
               .angle = 40,
               .radius = 1});
    return effect;
}

// The layers start together and die in turn: flash after 0.25 s, flames after 0.6 s, smoke after
// 1.5 s. The 2 s of the effect must stay above the longest of them, or the smoke is cut off.
GameObject* BossEffectPrefabs::FireExplosion() {
    GameObject* effect = EffectShapes::TimedEffect("FireExplosionDirectionalHR", 2);
    // The cone sends the flames forward, up to about 10 * 0.6 = 6 units.
    EffectShapes::Emitter(effect, {.color = WorldShapes::Hex("#FF7A1A"),
                                   .size = 1.8f,
                                   .speed = 10,
                                   .lifetime = 0.6f,
                                   .burst = 70,
                                   .angle = 45,
                                   .radius = 1});
    // A sphere instead of a cone, so the flash spreads to all sides of the impact point.
    EmitterAt(effect, "Flash", Vector3::zero(),
              {.color = WorldShapes::Hex("#FFE08A"),
               .size = 3,
               .speed = 2,
               .lifetime = 0.25f,
               .burst = 12,
               .shape = ParticleShapeType::Sphere,
               .radius = 0.6f});
    // Starts 1.5 units along the burst, where the flames have already passed, and is left hanging
    // once they die.
    EmitterAt(effect, "Smoke", {0, 0, 1.5f},
              {.color = {0.18f, 0.14f, 0.12f, 0.75f},
               .size = 2.4f,
               .speed = 3,
               .lifetime = 1.5f,
               .burst = 24,
               .angle = 30,
               .radius = 1.2f});
    return effect;
}

GameObject* BossEffectPrefabs::FireField() {
    GameObject* effect = GameObject::Create("FireFieldHR");
    auto* ctrl = effect->AddComponent<EffectCtrl>();
    // The looping emitters below have no end of their own, so this lifetime is what limits the
    // fire.
    ctrl->lifeTime = kFireFieldLife;
    ctrl->isGroundFire = true;
    // Laid flat with +z up, the patch's disc lies in the effect's x-y plane.
    Veil(effect->GetTransform(), "Scorch", PrimitiveType::Cylinder, {0, 0, 0.03f},
         {kPatchWidth, 0.04f, kPatchWidth}, {0.16f, 0.06f, 0.03f, 0.85f})
        ->GetTransform()
        ->SetLocalEulerAngles({90, 0, 0});
    // Centred 0.03 above the scorch along +z. In the same plane the two discs would flicker
    // through each other. The turn about x brings the cylinder's flat face to +z, as for the
    // scorch.
    Veil(effect->GetTransform(), "Embers", PrimitiveType::Cylinder, {0, 0, 0.06f},
         {kPatchWidth * 0.7f, 0.04f, kPatchWidth * 0.7f}, {1, 0.35f, 0.05f, 0.6f})
        ->GetTransform()
        ->SetLocalEulerAngles({90, 0, 0});
    // Flames start within 3.15 of the centre, inside the scorch's 3.5, and the narrow cone keeps
    // them nearly upright. They rise about 2.5 * 0.9 = 2.25 units.
    EffectShapes::Emitter(effect, {.color = WorldShapes::Hex("#FF5A1F"),
                                   .size = 1.5f,
                                   .speed = 2.5f,
                                   .lifetime = 0.9f,
                                   .rate = 30,
                                   .loop = true,
                                   .angle = 10,
                                   .radius = kPatchWidth * 0.45f});
    // The tips start 0.5 up and climb 3.5 * 0.5 = 1.75 more, so they die at about the same 2.25 as
    // the flames. Their smaller radius makes the fire look highest in the middle.
    EmitterAt(effect, "Tips", {0, 0, 0.5f},
              {.color = WorldShapes::Hex("#FFD23F"),
               .size = 0.7f,
               .speed = 3.5f,
               .lifetime = 0.5f,
               .rate = 15,
               .loop = true,
               .angle = 8,
               .radius = kPatchWidth * 0.3f});
    return effect;
}

GameObject* BossEffectPrefabs::StunStars() {
    GameObject* effect = GameObject::Create("Dizzy");
    auto* ctrl = effect->AddComponent<EffectCtrl>();
    ctrl->lifeTime = kStunLife;
    // The same flag as on the stun gun's effect in EffectPrefabs::Dizzy.
    ctrl->isDizzy = true;
    // A ring of stars round the head, whichever way the effect is turned.
    for (int i = 0; i < 5; ++i) {
        // Five stars share the circle: 360 / 5 = 72 degrees apart, at 0, 72, 144, 216 and 288.
        // Changing the number of stars means changing this step too.
        const float angle = static_cast<float>(i) * 72;
        GameObject* star =
            WorldShapes::Part(effect->GetTransform(), "Star", PrimitiveType::Cube, Vector3::zero(),
                              Vector3::one() * 0.35f, WorldShapes::Hex("#FFE14D"), {45, angle, 45});
        // Turning the offset about y keeps the ring in the effect's x-z plane, 1.1 from the
        // centre. Star 0 sits at x = 1.1; star 1, at 72 degrees, has x = 1.1 * cos 72 = 0.34.
        star->GetTransform()->SetLocalPosition(engine::Quaternion::Euler(0, angle, 0) * Vector3(1.1f, 0, 0));
    }
    // A loose shimmer between the stars, about 30 * 0.6 = 18 sparks at a time.
    EffectShapes::Emitter(effect, {.color = WorldShapes::Hex("#FFF3A0"),
                                   .size = 0.22f,
                                   .speed = 0.5f,
                                   .lifetime = 0.6f,
                                   .rate = 30,
                                   .loop = true,
                                   .duration = kStunLife,
                                   .shape = ParticleShapeType::Sphere,
                                   .radius = 1});
    return effect;
}

GameObject* BossEffectPrefabs::SkillArea() {
    GameObject* marker = GameObject::Create("SkillArea");
    // One unit wide, flat: scaled by the skill's size it covers the damage radius.
    constexpr float kFlat = 0.01f;
    // Children inherit the flattened y, so their heights and y sizes below are written a hundred
    // times larger than they come out.
    marker->GetTransform()->SetLocalScale({1, kFlat, 1});
    // Must stay the first child created: the projector is expected as child 0.
    GameObject* fill = GameObject::Create("Projector", marker->GetTransform());
    // 3 / 0.01 = 300 in local units, which the flat y scale brings back to 3 units above the
    // ground.
    fill->GetTransform()->SetLocalPosition({0, kProjectorHeight / kFlat, 0});
    fill->GetTransform()->SetLocalEulerAngles({90, 0, 0});
    auto* projector = fill->AddComponent<engine::Projector>();
    projector->orthographicSize = 0.6f;
    // Twice the height, so the view ends 6 units down: ground up to 3 units below the marker is
    // still painted.
    projector->farClipPlane = kProjectorHeight * 2;
    projector->material = engine::StandardShader::CreateMaterial({1, 0.1f, 0.05f, 0.1f}, "SkillArea");
    // A faint disc under a bright rim, readable on sand, grass and lava rock alike.
    // Drawn a little above the ground, clear of the floor's own surface.
    GameObject* disc = WorldShapes::Part(marker->GetTransform(), "Disc", PrimitiveType::Cylinder, {0, 4, 0},
                                         {1, 2, 1}, {1, 0.2f, 0.1f, 0.3f});
    // Same steps as Veil: a material of its own, so that making it transparent leaves other parts
    // alone. The disc's height of 4 comes out as 0.04 above the ground.
    auto material = engine::StandardShader::CreateMaterial({1, 0.2f, 0.1f, 0.3f}, "SkillAreaDisc");
    engine::StandardShader::SetRenderingMode(*material, engine::RenderingMode::Transparent);
    disc->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    constexpr int kRimParts = 32;
    // Rim segments stay inside the disc's edge, so that the disc alone gives the marker's width.
    constexpr float kRim = 0.03f, kRimLength = 0.095f, kRimRadius = 0.48f;
    for (int i = 0; i < kRimParts; ++i) {
        // One step is 360 / 32 = 11.25 degrees. Round a radius of 0.48 that is an arc of about
        // 0.094, and segments 0.095 long just close it without gaps.
        const float angle = 360.0f * static_cast<float>(i) / kRimParts;
        GameObject* rim =
            WorldShapes::Part(marker->GetTransform(), "Rim", PrimitiveType::Cube, Vector3::zero(),
                              {kRim, 4, kRimLength}, WorldShapes::Hex("#FF3B1F"), {0, angle, 0});
        // Each segment is turned by the same angle as its offset, so its length follows the circle
        // and its 0.03 thickness points outward. The outer face lies at 0.48 + 0.015 = 0.495,
        // within the disc's 0.5. The height of 6 comes out as 0.06, above the disc's 0.04.
        rim->GetTransform()->SetLocalPosition(engine::Quaternion::Euler(0, angle, 0) *
                                              Vector3(kRimRadius, 6, 0));
    }
    // Added last, when the projector and the disc already exist as children.
    marker->AddComponent<SkillIndicator>();
    return marker;
}

} // namespace castaway
