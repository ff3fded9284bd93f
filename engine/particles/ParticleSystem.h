#pragma once

#include "engine/core/Behaviour.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/render/EnabledList.h"

#include <vector>

namespace engine {

// A particle effect on an object, simulated every fixed step (headless too). It plays when enabled if
// `main.playOnAwake` is set and is stopped and cleared when disabled, so pooled effects replay on reuse.
// With the collision module on, each particle sweeps against colliders on `collision.collidesWith`
// (triggers ignored) and every contact calls OnParticleCollision(hit object) on this object's behaviours.
class ParticleSystem : public Behaviour {
public:
    explicit ParticleSystem(std::uint32_t seed = 1);

    ParticleMainModule& main;
    ParticleEmissionModule& emission;
    ParticleShapeModule& shape;
    ParticleCollisionModule& collision;

    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return simulation.IsPlaying(); }
    bool IsEmitting() const { return simulation.IsEmitting(); }
    int ParticleCount() const { return simulation.ParticleCount(); }
    float Time() const { return simulation.Time(); }
    // World positions, sizes and colours for the renderer; sizes are scaled by the object's own local
    // scale (x), so a system on a scaled-down child draws smaller particles.
    void GetParticles(std::vector<ParticleVertex>& out) const;
    // Enabled systems on active objects, for the renderer.
    static const std::vector<ParticleSystem*>& AllEnabled();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    ParticleEmitterPose Pose() const;

    ParticleSimulation simulation;
    friend class EnabledList<ParticleSystem>;
    int enabledSlot = -1;
};

} // namespace engine
