#pragma once

#include "engine/math/Color.h"
#include "engine/particles/ParticleModules.h"

#include <string>

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace castaway {

// How one particle emitter of an effect looks and moves.
struct ParticleLook {
    engine::Color color;
    float size = 0.2f;
    float speed = 3;
    float lifetime = 0.6f;
    // A burst of this many at the start (0: a steady stream of `rate` a second instead).
    int burst = 0;
    float rate = 0;
    bool loop = false;
    float duration = 1;
    float gravity = 0;
    engine::ParticleShapeType shape = engine::ParticleShapeType::Cone;
    float angle = 25;
    float radius = 0.1f;
};

class EffectShapes {
public:
    // A particle system on the object as the look says.
    static engine::ParticleSystem* Emitter(engine::GameObject* object, const ParticleLook& look);
    // Makes the emitter's particles touch creatures (the "Enemy" layer) and report the creature hit.
    static void CollideWithCreatures(engine::ParticleSystem& particles);
    // A pooled effect of that name that goes back to the pool after `lifeTime` seconds.
    static engine::GameObject* TimedEffect(const std::string& name, float lifeTime);
};

} // namespace castaway
