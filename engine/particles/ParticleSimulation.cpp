/*
 * Runs one particle system: Step ages and moves the live particles, sweeps them against colliders,
 * removes the expired and only then emits, so new particles first move in the next step. Positions
 * and velocities are stored in the space chosen by main.simulationSpace, and ToWorld converts for
 * sweeps and drawing. cycleTime and rateCarry carry the emission state from step to step.
 * Randomness comes from one seeded generator, so equal seeds and calls repeat the same particles.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A multiplicative generator would be stuck at zero, so seed 0 acts as seed 1.
ParticleSimulation::ParticleSimulation(std::uint32_t seed) : random(seed == 0 ? 1 : seed) {}

float ParticleSimulation::Random01() {
    return std::generate_canonical<float, 24>(random);
}

void ParticleSimulation::Play() {
    // Does nothing while emission is running. After Stop, or once a one-shot cycle has run out, it
    // starts again from time zero rather than resuming.
    if (playing && IsEmitting()) return;
    playing = true;
    cycleTime = 0.0f;
    rateCarry = 0.0f;
}

void ParticleSimulation::Stop() {
    playing = false;
}

void ParticleSimulation::Clear() {
    particles.clear();
}

Vector3 ParticleSimulation::ToWorld(const Vector3& p, const ParticleEmitterPose& pose) const {
    // Local particles are placed by the current pose, so they follow the emitter; world particles
    // stay where they are.
    return main.simulationSpace == ParticleSimulationSpace::World ? p : pose.position + pose.rotation * p;
}

void ParticleSimulation::WorldVertices(const ParticleEmitterPose& pose,
                                       std::vector<ParticleVertex>& out) const {
    out.clear();
    out.reserve(particles.size());
    for (const Particle& p : particles)
        out.push_back({ToWorld(p.position, pose), p.size, p.color});
}

void ParticleSimulation::Emit(int count, const ParticleEmitterPose& pose) {
    for (int i = 0; i < count; ++i)
        EmitOne(pose);
}

void ParticleSimulation::EmitOne(const ParticleEmitterPose& pose) {
    // At the limit a new particle is dropped, not queued for later.
    if (static_cast<int>(particles.size()) >= main.maxParticles) return;
    Vector3 localPos = Vector3::zero();
    Vector3 localDir = Vector3::forward();
    if (shape.enabled && shape.shapeType == ParticleShapeType::Cone) {
        // The square root spreads points evenly over the disc: a random value of 0.25 gives r =
        // 0.5, and that inner half of the radius holds a quarter of the area.
        const float r = std::sqrt(Random01());
        const float a = Random01() * 2.0f * Mathf::PI;
        const Vector3 disc{r * std::cos(a), r * std::sin(a), 0.0f};
        localPos = disc * shape.radius;
        // The tilt grows with distance from the centre, from straight ahead to the full angle at
        // the rim. At 45 degrees and r = 0.5 it is about 26.6 degrees. The clamp keeps tan finite.
        localDir =
            (disc * std::tan(std::clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad) + Vector3::forward())
                .Normalized();
    } else if (shape.enabled) {
        Vector3 d;
        // Redrawing points outside the unit ball keeps the spread even; those too close to the
        // centre have no usable direction.
        do {
            d = {Random01() * 2 - 1, Random01() * 2 - 1, Random01() * 2 - 1};
        } while (d.SqrMagnitude() > 1.0f || d.SqrMagnitude() < 1e-8f);
        localDir = d.Normalized();
        localPos = d * shape.radius;
    }
    Particle p;
    const bool world = main.simulationSpace == ParticleSimulationSpace::World;
    p.position = world ? pose.position + pose.rotation * localPos : localPos;
    p.velocity = (world ? pose.rotation * localDir : localDir) * main.startSpeed;
    p.size = main.startSize;
    p.color = main.startColor;
    p.startLifetime = main.startLifetime;
    p.remainingLifetime = main.startLifetime;
    particles.push_back(p);
}

void ParticleSimulation::EmitForInterval(float from, float to, const ParticleEmitterPose& pose) {
    for (const ParticleBurst& burst : emission.bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count, pose);
    // Fractions of a particle carry over: 10 per second at 0.02 s adds 0.2 a step, one particle
    // every five steps.
    rateCarry += std::max(0.0f, emission.rateOverTime) * (to - from);
    // The tolerance keeps float step sums (50 x 0.02 = 0.99999) from losing a particle per cycle.
    const int count = static_cast<int>(rateCarry + 1e-3f);
    // May go slightly below zero because of the tolerance; the next interval makes up for it.
    rateCarry -= static_cast<float>(count);
    Emit(count, pose);
}

void ParticleSimulation::Collide(Particle& p, const Vector3& worldFrom, const ParticleEmitterPose& pose,
                                 const Sweep& sweep, const ContactHandler& onContact) {
    const Vector3 worldTo = ToWorld(p.position, pose);
    const float radius = std::max(0.0f, p.size * 0.5f * collision.radiusScale);
    const std::optional<ParticleContact> hit = sweep(worldFrom, worldTo, radius);
    if (!hit) return;
    const bool world = main.simulationSpace == ParticleSimulationSpace::World;
    const Quaternion toLocal = Quaternion::Inverse(pose.rotation);
    Vector3 velocity = world ? p.velocity : pose.rotation * p.velocity;
    // Removes the speed into the surface and adds `bounce` of it back. Velocity (0, -4, 0) on
    // normal (0, 1, 0) with bounce 0.5 becomes (0, 2, 0), and a dampen of 0.25 leaves 1.5.
    velocity = (velocity - hit->normal * ((1.0f + collision.bounce) * Vector3::Dot(velocity, hit->normal))) *
               (1.0f - collision.dampen);
    const Vector3 direction = (worldTo - worldFrom).Normalized();
    // The particle stops at the contact, losing the rest of this step's travel, and is nudged off
    // the surface so the next sweep doesn't start touching it.
    const Vector3 centre = worldFrom + direction * hit->distance + hit->normal * 0.001f;
    p.velocity = world ? velocity : toLocal * velocity;
    p.position = world ? centre : toLocal * (centre - pose.position);
    // A loss of 1 always uses up the remaining life, and Step removes the particle at its end.
    p.remainingLifetime -= p.startLifetime * collision.lifetimeLoss;
    if (collision.sendCollisionMessages && onContact) onContact(*hit);
}

void ParticleSimulation::Step(float dt, const ParticleEmitterPose& pose, const Vector3& gravity,
                              const Sweep& sweep, const ContactHandler& onContact) {
    if (dt <= 0) return;
    const bool world = main.simulationSpace == ParticleSimulationSpace::World;
    // Local velocities need gravity turned into the emitter's frame, or a tilted emitter would
    // make particles fall sideways.
    const Vector3 fall =
        (world ? gravity : Quaternion::Inverse(pose.rotation) * gravity) * main.gravityModifier;
    const bool colliding = collision.enabled && sweep;
    // Indexing with a fresh size check each round tolerates a contact handler that changes the
    // list.
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle& p = particles[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) continue;
        const Vector3 worldFrom = ToWorld(p.position, pose);
        p.velocity += fall * dt;
        p.position += p.velocity * dt;
        // The handler may stop or clear the system; `particles` must not be touched through `p` after.
        if (colliding) Collide(p, worldFrom, pose, sweep, onContact);
        if (particles.empty()) break;
    }
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0; });

    if (!playing) return;
    float from = cycleTime;
    float to = cycleTime + dt;
    if (emission.enabled && main.duration > 0) {
        if (main.loop) {
            // A step may cross the end of one or more cycles. With duration 1, cycleTime 0.9 and
            // dt 0.3, it emits for 0.9 to 1, then for 0 to 0.2.
            while (to >= main.duration) {
                EmitForInterval(from, main.duration, pose);
                from = 0.0f;
                to -= main.duration;
            }
            EmitForInterval(from, to, pose);
        } else if (from < main.duration) {
            EmitForInterval(from, std::min(to, main.duration), pose);
        }
    }
    cycleTime = main.loop && main.duration > 0 ? to : std::min(to, main.duration);
    // A one-shot system counts as playing until its last particle is gone, not just until emission
    // ends.
    if (!main.loop && cycleTime >= main.duration && particles.empty()) playing = false;
}

} // namespace engine
