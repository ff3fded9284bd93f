/*
 * Steps the particle simulation by hand with a fixed time step, without an engine or renderer.
 * Tests set the public settings, start emission with Play or create particles directly with Emit,
 * advance time and then inspect the live particles. Poses, gravity and collision are passed into
 * each step, so a test controls everything that acts on a particle.
 */
#include "engine/particles/ParticleSimulation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kStep = 0.02f;
const ParticleEmitterPose kPose{{0, 0, 0}, Quaternion::identity()};

// Adds a half before the cast to round to the nearest step count, since 1.0f / 0.02f may land just
// below 50. The empty last arguments mean no collision sweep and no contact callback.
void Simulate(ParticleSimulation& sim, float seconds, const ParticleEmitterPose& pose = kPose) {
    for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i)
        sim.Step(kStep, pose, {0, -9.81f, 0}, {}, {});
}

TEST(ParticleSimulationTest, RateAndBurstsEmitPerCycle) {
    ParticleSimulation sim;
    sim.main.duration = 1.0f;
    // Outlives both simulated cycles, so no particle dies and the count equals the number emitted:
    // 28 after one cycle and 56 after two.
    sim.main.startLifetime = 10.0f;
    sim.emission.rateOverTime = 20.0f;
    sim.emission.bursts = {{0.0f, 5}, {0.5f, 3}};
    sim.Play();
    Simulate(sim, 1.0f);
    EXPECT_EQ(sim.ParticleCount(), 20 + 5 + 3);
    Simulate(sim, 1.0f);
    EXPECT_EQ(sim.ParticleCount(), 2 * (20 + 5 + 3));
}

TEST(ParticleSimulationTest, OneShotStopsEmittingAndEndsWhenParticlesDie) {
    ParticleSimulation sim;
    sim.main.duration = 0.5f;
    sim.main.loop = false;
    sim.main.startLifetime = 0.3f;
    sim.emission.rateOverTime = 0.0f;
    sim.emission.bursts = {{0.0f, 4}};
    sim.Play();
    Simulate(sim, 0.1f);
    EXPECT_EQ(sim.ParticleCount(), 4);
    EXPECT_TRUE(sim.IsPlaying());
    // By 0.7 seconds both the duration of 0.5 and the lifetime of 0.3 are over, and only then does
    // it stop playing.
    Simulate(sim, 0.6f);
    EXPECT_EQ(sim.ParticleCount(), 0);
    EXPECT_FALSE(sim.IsPlaying());
}

TEST(ParticleSimulationTest, StopKeepsLiveParticlesAndClearRemovesThem) {
    ParticleSimulation sim;
    sim.emission.rateOverTime = 50.0f;
    sim.Play();
    Simulate(sim, 0.2f);
    const int count = sim.ParticleCount();
    EXPECT_GT(count, 5);
    sim.Stop();
    EXPECT_FALSE(sim.IsPlaying());
    Simulate(sim, 0.2f);
    // Neither more nor fewer: emission has ended, while the particles already out live on.
    EXPECT_EQ(sim.ParticleCount(), count);
    sim.Clear();
    EXPECT_EQ(sim.ParticleCount(), 0);
}

TEST(ParticleSimulationTest, ConeSpreadsWithinAngleAroundForward) {
    ParticleSimulation sim;
    sim.shape.angle = 30.0f;
    // With no radius, every particle starts at the emitter and only the angle spreads the
    // velocities.
    sim.shape.radius = 0.0f;
    sim.Emit(200, kPose);
    for (const Particle& p : sim.Particles()) {
        EXPECT_LE(Vector3::Angle(p.velocity, Vector3::forward()), 30.5f);
        EXPECT_NEAR(p.velocity.Magnitude(), sim.main.startSpeed, 1e-3f);
    }
}

TEST(ParticleSimulationTest, LocalSpaceFollowsEmitterWorldSpaceStaysBehind) {
    for (const auto space : {ParticleSimulationSpace::Local, ParticleSimulationSpace::World}) {
        ParticleSimulation sim;
        sim.main.simulationSpace = space;
        sim.main.startSpeed = 0.0f;
        // Without a shape the particle starts right at the emitter, and with zero speed only the
        // pose can move it.
        sim.shape.enabled = false;
        sim.Emit(1, kPose);
        const ParticleEmitterPose moved{{10, 0, 0}, Quaternion::Euler(0, 90, 0)};
        sim.Step(kStep, moved, {0, 0, 0}, {}, {});
        std::vector<ParticleVertex> vertices;
        sim.WorldVertices(moved, vertices);
        ASSERT_EQ(vertices.size(), 1u);
        // Local particles are placed through the emitter's pose at the time of the call, so they
        // appear at 10; world particles keep the position they were born at.
        const float expectedX = space == ParticleSimulationSpace::Local ? 10.0f : 0.0f;
        EXPECT_NEAR(vertices[0].position.x, expectedX, 1e-4f);
    }
}

TEST(ParticleSimulationTest, GravityModifierPullsParticlesDown) {
    ParticleSimulation sim;
    sim.main.simulationSpace = ParticleSimulationSpace::World;
    sim.main.gravityModifier = 1.0f;
    sim.main.startSpeed = 0.0f;
    sim.Emit(1, kPose);
    Simulate(sim, 1.0f);
    // The exact fall is 0.5 * 9.81 = 4.905; fifty discrete steps can differ from it by about 0.1.
    EXPECT_NEAR(sim.Particles()[0].position.y, -0.5f * 9.81f, 0.2f);
}

TEST(ParticleSimulationTest, ContactReflectsLosesLifetimeAndReports) {
    ParticleSimulation sim;
    sim.main.simulationSpace = ParticleSimulationSpace::World;
    sim.main.startSpeed = 10.0f;
    sim.main.startLifetime = 2.0f;
    sim.shape.enabled = false;
    sim.collision.enabled = true;
    sim.collision.lifetimeLoss = 0.25f;
    sim.Emit(1, kPose);
    // A wall at z = 1 facing back.
    const ParticleSimulation::Sweep wall = [](const Vector3& from, const Vector3& to, float) {
        std::optional<ParticleContact> hit;
        // Reports a hit only for a move that crosses z = 1 from the near side, so the rebound
        // isn't counted again.
        if (from.z < 1.0f && to.z >= 1.0f)
            hit = ParticleContact{{from.x, from.y, 1.0f}, {0, 0, -1}, 1.0f - from.z, nullptr};
        return hit;
    };
    int contacts = 0;
    // At speed 10 each step covers 0.2, so the wall is met about halfway through and there is time
    // to bounce back.
    for (int i = 0; i < 10; ++i)
        sim.Step(kStep, kPose, {}, wall, [&](const ParticleContact&) { ++contacts; });
    EXPECT_EQ(contacts, 1);
    ASSERT_EQ(sim.ParticleCount(), 1);
    const Particle& p = sim.Particles()[0];
    EXPECT_LT(p.velocity.z, -9.9f);
    EXPECT_LT(p.position.z, 1.0f);
    // The loss is a share of the starting lifetime: 0.25 * 2.0 = 0.5. Ten steps take another 0.2,
    // leaving 1.3.
    EXPECT_NEAR(p.remainingLifetime, 2.0f - 0.5f - 10 * kStep, 1e-3f);
}

} // namespace
} // namespace engine
