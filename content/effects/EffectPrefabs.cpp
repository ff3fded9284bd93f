/*
 * Builds the general effects, the rockets, the flamethrower's flame and the lying bucket from
 * primitive parts and particle emitters. Helpers cover the families that differ in little more
 * than name, colour or length: chips, rockets and beams. Short effects get their lifetime from
 * TimedEffect, and the lasting conditions set it on an EffectCtrl with a flag. For the beams, the
 * explosion and the flame the particles also touch creatures, so speed and lifetime there decide
 * reach as well as looks.
 */
#include "content/effects/EffectPrefabs.h"

#include "content/effects/EffectShapes.h"
#include "content/world/WorldShapes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/EffectCtrl.h"
#include "game/player/FixParticlePos.h"
#include "game/player/RpgBoomCheck.h"
#include "game/player/RpgMove.h"

namespace castaway {

using engine::Color;
using engine::GameObject;
using engine::ParticleShapeType;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// Chips flying off a struck resource.
GameObject* Chips(const char* name, const char* hex) {
    // One second covers the 0.8 s the chips live, so they are gone before the effect is pooled.
    GameObject* effect = EffectShapes::TimedEffect(name, 1);
    EffectShapes::Emitter(effect, {.color = WorldShapes::Hex(hex),
                                   .size = 0.15f,
                                   .speed = 4,
                                   .lifetime = 0.8f,
                                   .burst = 14,
                                   .gravity = 1,
                                   .angle = 50});
    return effect;
}

// A rocket: flies along its -up axis, trailing smoke.
GameObject* Rocket(const char* name, float length, const char* hex) {
    GameObject* rocket = GameObject::Create(name);
    // Set on the root, the object that carries the collider and the rigidbody.
    rocket->layer = engine::LayerMask::NameToLayer("Weapon");
    WorldShapes::Part(rocket->GetTransform(), "Body", PrimitiveType::Cylinder, Vector3::zero(),
                      {0.16f, length, 0.16f}, WorldShapes::Hex(hex));
    // Turned half round so that the cone's tip points along -y, the way of flight. For a length of
    // 0.6 the head's centre is at -0.3 - 0.1 = -0.4; being 0.2 tall, it starts right at the body's
    // end at -0.3.
    WorldShapes::Part(rocket->GetTransform(), "Head", PrimitiveType::Cone, {0, -length * 0.5f - 0.1f, 0},
                      {0.16f, 0.2f, 0.16f}, WorldShapes::Hex("#B03A2E"), {180, 0, 0});
    // A little wider than the body, whose radius is 0.08, and the same for both rocket lengths.
    rocket->AddComponent<engine::SphereCollider>()->SetRadius(0.12f);
    auto* body = rocket->AddComponent<engine::Rigidbody>();
    // Without this the rocket would sag out of its straight line.
    body->useGravity = false;
    body->mass = 0.5f;
    rocket->AddComponent<RpgMove>();
    GameObject* smoke = GameObject::Create("Smoke", rocket->GetTransform());
    // The tail is the +y end, opposite the head. The turn that follows brings the emitter's +z
    // onto the rocket's +y, so the smoke leaves backwards.
    smoke->GetTransform()->SetLocalPosition({0, length * 0.5f, 0});
    smoke->GetTransform()->SetLocalEulerAngles({-90, 0, 0}); // streams out of the tail
    EffectShapes::Emitter(smoke, {.color = {0.8f, 0.8f, 0.8f, 0.7f},
                                  .size = 0.3f,
                                  .speed = 1,
                                  .lifetime = 0.5f,
                                  .rate = 40,
                                  .loop = true,
                                  .angle = 10});
    return rocket;
}

// The shot of a beam gun, from the muzzle forward.
GameObject* Beam(const char* name, Color color) {
    GameObject* beam = EffectShapes::TimedEffect(name, 0.5f);
    // The beam is a tight burst of fast particles that reaches about 40 * 0.3 = 12 units. Since
    // the particles do the touching, shortening their life or slowing them shortens the gun's
    // reach.
    EffectShapes::Emitter(beam, {.color = color,
                                 .size = 0.25f,
                                 .speed = 40,
                                 .lifetime = 0.3f,
                                 .burst = 30,
                                 .duration = 0.3f,
                                 .angle = 2,
                                 .radius = 0.05f});
    // Has to come after Emitter, which puts the particle system on the object.
    EffectShapes::CollideWithCreatures(*beam->GetComponent<engine::ParticleSystem>());
    beam->AddComponent<FixParticlePos>();
    return beam;
}

constexpr float kBloodScale = 0.1f;

} // namespace

GameObject* EffectPrefabs::Blood() {
    GameObject* effect = EffectShapes::TimedEffect("Blood", 1);
    // Callers ask for sizes 2 to 10; the drops sit on a child at a tenth of that.
    GameObject* drops = GameObject::Create("drops", effect->GetTransform());
    // The child's scale multiplies with the effect's: a caller's size of 5 gives 5 * 0.1 = 0.5.
    // Put on the root, this factor would be lost as soon as a caller set the root's scale.
    drops->GetTransform()->SetLocalScale(engine::Vector3::one() * kBloodScale);
    EffectShapes::Emitter(drops, {.color = WorldShapes::Hex("#A3161A"),
                                  .size = 2,
                                  .speed = 3,
                                  .lifetime = 0.6f,
                                  .burst = 20,
                                  .gravity = 1,
                                  .shape = ParticleShapeType::Sphere,
                                  .radius = 0.2f});
    return effect;
}

GameObject* EffectPrefabs::Wood() {
    return Chips("Wood", "#9C6B3C");
}

GameObject* EffectPrefabs::Stone() {
    return Chips("Stone", "#8E8E8E");
}

GameObject* EffectPrefabs::Ripple() {
    GameObject* effect = EffectShapes::TimedEffect("Ripple", 1);
    effect->GetTransform()->SetLocalEulerAngles({-90, 0, 0}); // rings spread over the water
    // At 85 degrees the cone is almost flat, so the particles slide outward close to the water,
    // about 1.2 * 0.8 = 0.96 units. With no gravity set they do not sink.
    EffectShapes::Emitter(effect, {.color = {0.85f, 0.95f, 1, 0.6f},
                                   .size = 0.35f,
                                   .speed = 1.2f,
                                   .lifetime = 0.8f,
                                   .burst = 16,
                                   .angle = 85,
                                   .radius = 0.2f});
    return effect;
}

GameObject* EffectPrefabs::Crater() {
    // A scorched dent left by a bullet; it shows its top along the effect's -z (the surface normal
    // turned half round).
    GameObject* effect = EffectShapes::TimedEffect("Crater", 3);
    // The turn about x lays the cylinder's thin side along z, which makes a disc 0.12 wide and
    // 0.005 thick flat against the surface.
    WorldShapes::Part(effect->GetTransform(), "Dent", PrimitiveType::Cylinder, Vector3::zero(),
                      {0.12f, 0.005f, 0.12f}, WorldShapes::Hex("#2B2622"), {90, 0, 0});
    EffectShapes::Emitter(effect, {.color = WorldShapes::Hex("#FFB347"),
                                   .size = 0.05f,
                                   .speed = 2,
                                   .lifetime = 0.2f,
                                   .burst = 6,
                                   .angle = 40});
    return effect;
}

GameObject* EffectPrefabs::Dust() {
    // A puff off the struck surface, along its normal (+z).
    GameObject* effect = EffectShapes::TimedEffect("Dust", 1);
    // Low speed and a light gravity let the puff hang and settle slowly, unlike the chips with
    // their full gravity.
    EffectShapes::Emitter(effect, {.color = {0.72f, 0.66f, 0.56f, 0.7f},
                                   .size = 0.25f,
                                   .speed = 1.5f,
                                   .lifetime = 0.7f,
                                   .burst = 12,
                                   .gravity = 0.2f,
                                   .angle = 30});
    return effect;
}

GameObject* EffectPrefabs::RpgBoom() {
    GameObject* effect = EffectShapes::TimedEffect("RpgBoom", 2);
    // The flames are also what touches creatures. They start up to 0.3 from the centre and fly 9 *
    // 0.5 = 4.5 further, so the blast reaches about 4.8 units; a change to speed, lifetime or
    // radius changes that too.
    auto* fire = EffectShapes::Emitter(effect, {.color = WorldShapes::Hex("#FF8A1E"),
                                                .size = 0.8f,
                                                .speed = 9,
                                                .lifetime = 0.5f,
                                                .burst = 60,
                                                .shape = ParticleShapeType::Sphere,
                                                .radius = 0.3f});
    EffectShapes::CollideWithCreatures(*fire);
    effect->AddComponent<RpgBoomCheck>();
    return effect;
}

GameObject* EffectPrefabs::SmallRocket() {
    return Rocket("W_Small_RPG", 0.6f, "#5B6B3A");
}

GameObject* EffectPrefabs::BigRocket() {
    return Rocket("W_Big_RPG", 0.9f, "#3F4A52");
}

GameObject* EffectPrefabs::StunBeam() {
    return Beam("W_Stun_Gun", WorldShapes::Hex("#F5E663"));
}

GameObject* EffectPrefabs::IceBeam() {
    return Beam("W_Ice_Gun", WorldShapes::Hex("#7FE3F0"));
}

GameObject* EffectPrefabs::Dizzy() {
    GameObject* effect = GameObject::Create("Tornado_FX (1)");
    auto* ctrl = effect->AddComponent<EffectCtrl>();
    // Both emitters below loop, so this lifetime is what ends the whirl.
    ctrl->lifeTime = 1.5f;
    ctrl->isDizzy = true;
    GameObject* stars = GameObject::Create("Stars", effect->GetTransform());
    // Lifts the stars 1.6 above the effect's origin, while the funnel starts at the origin itself.
    stars->GetTransform()->SetLocalPosition({0, 1.6f, 0});
    EffectShapes::Emitter(stars, {.color = WorldShapes::Hex("#FFE14D"),
                                  .size = 0.18f,
                                  .speed = 0.6f,
                                  .lifetime = 0.5f,
                                  .rate = 24,
                                  .loop = true,
                                  .shape = ParticleShapeType::Sphere,
                                  .radius = 0.5f});
    // The stun gun's whirl: a grey funnel widening upward round the body.
    GameObject* funnel = GameObject::Create("Funnel", effect->GetTransform());
    // Points the cone's +z upward, so that its opening angle makes the funnel widen with height.
    // Particles at the rim start 0.4 out and, flying 2.2 * 0.7 = 1.54 units at 35 degrees, end
    // about 1.3 out and 1.3 up.
    funnel->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
    EffectShapes::Emitter(funnel, {.color = {0.78f, 0.84f, 0.9f, 0.6f},
                                   .size = 0.45f,
                                   .speed = 2.2f,
                                   .lifetime = 0.7f,
                                   .rate = 40,
                                   .loop = true,
                                   .angle = 35,
                                   .radius = 0.4f});
    return effect;
}

// Flames without the scorched patch that BossEffectPrefabs::FireField lays, though both set
// isGroundFire. It lasts one second, so a longer fire needs the effect to be started again.
GameObject* EffectPrefabs::Burning() {
    GameObject* effect = GameObject::Create("FireFieldHR 1");
    auto* ctrl = effect->AddComponent<EffectCtrl>();
    ctrl->lifeTime = 1;
    ctrl->isGroundFire = true;
    // Flames rise along +z; the creature turns the effect so that +z points up.
    EffectShapes::Emitter(effect, {.color = WorldShapes::Hex("#FF5A1F"),
                                   .size = 0.6f,
                                   .speed = 2,
                                   .lifetime = 0.7f,
                                   .rate = 50,
                                   .loop = true,
                                   .angle = 15,
                                   .radius = 0.8f});
    return effect;
}

// Has neither a TimedEffect nor an EffectCtrl, and its emitter loops: the flame burns until its
// user stops or removes it.
GameObject* EffectPrefabs::FlamethrowerFlame() {
    GameObject* flame = GameObject::Create("FlamethrowerFlame");
    // The jet reaches about 12 * 0.6 = 7.2 units, with some 60 * 0.6 = 36 flames in the air. As
    // with the beams, that is also how far it can touch creatures.
    auto* fire = EffectShapes::Emitter(flame, {.color = WorldShapes::Hex("#FF7A1A"),
                                               .size = 0.5f,
                                               .speed = 12,
                                               .lifetime = 0.6f,
                                               .rate = 60,
                                               .loop = true,
                                               .angle = 8,
                                               .radius = 0.05f});
    EffectShapes::CollideWithCreatures(*fire);
    flame->AddComponent<FixParticlePos>();
    return flame;
}

GameObject* EffectPrefabs::LyingBucket() {
    GameObject* bucket = GameObject::Create("D_Bucket_lie Variant");
    engine::Transform* t = bucket->GetTransform();
    // Placed where the standing bucket's centre was, 0.3 m above the ground.
    WorldShapes::Part(t, "Bucket", PrimitiveType::Cylinder, {0, -0.05f, 0}, {0.5f, 0.6f, 0.5f},
                      WorldShapes::Hex("#9A6A3A"), {0, 0, 90});
    // The ground is at -0.3 here. The bucket on its side has a radius of 0.25 round -0.05 and so
    // just rests on it, and the spill, 0.02 thick round -0.29, lies flat. The spill runs from x =
    // 0.15 to 1.05, starting under the bucket's end at 0.3.
    WorldShapes::Part(t, "Spill", PrimitiveType::Cylinder, {0.6f, -0.29f, 0}, {0.9f, 0.02f, 0.7f},
                      WorldShapes::Hex("#4AA3DF"));
    return bucket;
}

} // namespace castaway
