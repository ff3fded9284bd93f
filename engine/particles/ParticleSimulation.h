#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleModules.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace engine {

struct Particle {
    Vector3 position; // in the simulation space
    Vector3 velocity;
    float size = 1.0f;
    Color color = Color::white();
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
};

// World-space view of a particle for drawing.
struct ParticleVertex {
    Vector3 position;
    float size = 1.0f;
    Color color = Color::white();
};

struct ParticleEmitterPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
};

// What a sweep from one world position to the next found.
struct ParticleContact {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    void* other = nullptr; // opaque to the simulation: the component passes its collider here
};

// Emission, motion and collision of one particle system, free of the object model. The component
// drives it once per fixed step with its object's pose and a physics sweep.
class ParticleSimulation {
public:
    using Sweep =
        std::function<std::optional<ParticleContact>(const Vector3& from, const Vector3& to, float radius)>;
    using ContactHandler = std::function<void(const ParticleContact&)>;

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    ParticleCollisionModule collision;

    explicit ParticleSimulation(std::uint32_t seed = 1);

    void Play();
    // Stops emitting; particles already out live on.
    void Stop();
    void Clear();
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return playing && (main.loop || cycleTime < main.duration); }
    float Time() const { return cycleTime; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    void Emit(int count, const ParticleEmitterPose& pose);

    // `sweep` may be empty when collision is off.
    void Step(float dt, const ParticleEmitterPose& pose, const Vector3& gravity, const Sweep& sweep,
              const ContactHandler& onContact);

    Vector3 ToWorld(const Vector3& simulationPosition, const ParticleEmitterPose& pose) const;
    void WorldVertices(const ParticleEmitterPose& pose, std::vector<ParticleVertex>& out) const;

private:
    void EmitOne(const ParticleEmitterPose& pose);
    void EmitForInterval(float from, float to, const ParticleEmitterPose& pose);
    void Collide(Particle& p, const Vector3& worldFrom, const ParticleEmitterPose& pose, const Sweep& sweep,
                 const ContactHandler& onContact);
    float Random01();

    std::vector<Particle> particles;
    bool playing = false;
    float cycleTime = 0.0f;
    float rateCarry = 0.0f;
    std::minstd_rand random;
};

} // namespace engine
