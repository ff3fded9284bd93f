#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Cone, Sphere };

struct ParticleMainModule {
    float duration = 5.0f; // seconds of one emission cycle
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float gravityModifier = 0.0f; // multiplies Physics gravity
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool playOnAwake = true;
};

struct ParticleBurst {
    float time = 0.0f; // seconds into the cycle
    int count = 1;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f; // particles per second
    std::vector<ParticleBurst> bursts;
};

// Cone: particles leave a disc of `radius` on the local xy plane, spreading up to `angle` degrees from
// local +z. Sphere: they leave a point inside the ball of `radius`, moving outwards.
struct ParticleShapeModule {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float angle = 25.0f;
    float radius = 1.0f;
};

// Particles sweep against colliders on `collidesWith` every fixed step. A contact reflects the
// particle (scaled by `bounce`, slowed by `dampen`), takes `lifetimeLoss` of its start lifetime and
// reports the collider's object to the system's object.
struct ParticleCollisionModule {
    bool enabled = false;
    std::uint32_t collidesWith = 0xffffffffu;
    float bounce = 1.0f;
    float dampen = 0.0f;
    float lifetimeLoss = 0.0f;
    float radiusScale = 1.0f; // collision radius = size / 2 * radiusScale
    bool sendCollisionMessages = true;
};

} // namespace engine
