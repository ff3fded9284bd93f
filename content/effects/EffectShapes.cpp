/*
 * Turns a plain description of an emitter into a configured particle system, and makes the objects
 * that carry one. Collision is a separate step applied to the system that Emitter returns, so
 * effects that are only for show skip it.
 */
#include "content/effects/EffectShapes.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "game/player/EffectCtrl.h"

namespace castaway {

engine::ParticleSystem* EffectShapes::Emitter(engine::GameObject* object, const ParticleLook& look) {
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->main.startColor = look.color;
    particles->main.startSize = look.size;
    particles->main.startSpeed = look.speed;
    particles->main.startLifetime = look.lifetime;
    particles->main.loop = look.loop;
    particles->main.duration = look.duration;
    particles->main.gravityModifier = look.gravity;
    // World space keeps particles already in flight on their own path when the object moves or
    // turns.
    particles->main.simulationSpace = engine::ParticleSimulationSpace::World;
    particles->emission.rateOverTime = look.rate;
    // The burst fires at time 0. With a count of 0 the system's bursts are left as they were, and
    // the rate alone drives it.
    if (look.burst > 0) particles->emission.bursts = {{0, look.burst}};
    particles->shape.shapeType = look.shape;
    particles->shape.angle = look.angle;
    particles->shape.radius = look.radius;
    return particles;
}

void EffectShapes::CollideWithCreatures(engine::ParticleSystem& particles) {
    particles.collision.enabled = true;
    // Limits contact to the Enemy layer, so particles pass through ground and buildings on other
    // layers.
    particles.collision.collidesWith = engine::LayerMask::GetMask({"Enemy"});
    particles.collision.lifetimeLoss = 1; // a particle ends on what it touches
    particles.collision.sendCollisionMessages = true;
}

engine::GameObject* EffectShapes::TimedEffect(const std::string& name, float lifeTime) {
    engine::GameObject* effect = engine::GameObject::Create(name);
    effect->AddComponent<EffectCtrl>()->lifeTime = lifeTime;
    return effect;
}

} // namespace castaway
