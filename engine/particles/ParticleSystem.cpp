/*
 * Ties a particle simulation to a game object: the transform supplies the emitter pose, physics
 * supplies collision sweeps, and a shared list of enabled systems serves the renderer. OnEnable
 * and OnDisable keep that list in step and start or reset the simulation. FixedUpdate advances it
 * and passes two callbacks, one that finds contacts and one that reports them to the object's
 * behaviours.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BehaviourBroadcast.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {
EnabledList<ParticleSystem>& Registry() {
    static EnabledList<ParticleSystem> list;
    return list;
}
} // namespace

const std::vector<ParticleSystem*>& ParticleSystem::AllEnabled() {
    return Registry().Items();
}

// The public modules are references into simulation, so settings changed through them act on it
// directly, without a copy step.
ParticleSystem::ParticleSystem(std::uint32_t seed)
    : main(simulation.main), emission(simulation.emission), shape(simulation.shape),
      collision(simulation.collision), simulation(seed) {}

void ParticleSystem::Play() {
    simulation.Play();
}

void ParticleSystem::Stop() {
    simulation.Stop();
}

void ParticleSystem::Clear() {
    simulation.Clear();
}

void ParticleSystem::Emit(int count) {
    simulation.Emit(count, Pose());
}

void ParticleSystem::GetParticles(std::vector<ParticleVertex>& out) const {
    simulation.WorldVertices(Pose(), out);
    // Sizes follow the system object's own scale (not its parents').
    const float scale = GetTransform()->LocalScale().x;
    if (scale != 1)
        for (ParticleVertex& vertex : out)
            vertex.size *= scale;
}

ParticleEmitterPose ParticleSystem::Pose() const {
    const Transform* t = GetTransform();
    return {t->Position(), t->Rotation()};
}

void ParticleSystem::OnEnable() {
    Registry().Add(this);
    if (main.playOnAwake) simulation.Play();
}

void ParticleSystem::OnDisable() {
    Registry().Remove(this);
    simulation.Stop();
    simulation.Clear();
}

void ParticleSystem::FixedUpdate() {
    const std::uint32_t mask = collision.collidesWith;
    const ParticleSimulation::Sweep sweep = [mask](const Vector3& from, const Vector3& to, float radius) {
        std::optional<ParticleContact> contact;
        const Vector3 delta = to - from;
        const float length = delta.Magnitude();
        // A particle that barely moved gives no usable cast direction, so it reports no contact.
        if (length < 1e-6f) return contact;
        RaycastHit hit;
        if (Physics::SphereCast(from, radius, delta, hit, length, mask, QueryTriggerInteraction::Ignore))
            contact = ParticleContact{hit.point, hit.normal, hit.distance, hit.collider};
        return contact;
    };
    GameObject* self = GetGameObject();
    const ParticleSimulation::ContactHandler report = [self](const ParticleContact& contact) {
        // A callback may destroy the collider that was hit; the handle is tested before each call,
        // so the remaining behaviours are then not told.
        const Handle<Collider> other(static_cast<Collider*>(contact.other));
        BehaviourBroadcast::Send(self, [&other](Behaviour* b) {
            if (other) b->OnParticleCollision(other->GetGameObject());
        });
    };
    // With the collision module off an empty sweep is passed, so the cast above never runs.
    simulation.Step(Time::fixedDeltaTime, Pose(), Physics::gravity, collision.enabled ? sweep : nullptr,
                    report);
}

} // namespace engine
