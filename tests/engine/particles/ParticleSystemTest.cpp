/*
 * Runs the real engine in simulated time to check particle emission, particle collision and
 * playback. The collision tests place slab colliders with Wall, set the module fields of an
 * emitter and let Engine::RunFor advance. Contacts come back through OnParticleCollision to a
 * HitCounter sitting on the emitter's own object, not on the object hit. Engine state is global,
 * so it is reset before and after each test.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

// Counts OnParticleCollision calls by the name of the object hit.
class HitCounter : public Behaviour {
public:
    std::map<std::string, int> hits;
    void OnParticleCollision(GameObject* other) override { ++hits[other->name]; }
};

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    // Builds a slab 10 by 10 across and 0.5 thick along z, so one placed at z = 5 has its near
    // face at 4.75. The layer must be a defined name, since an unknown one resolves to -1.
    static BoxCollider* Wall(const std::string& name, Vector3 at, const std::string& layer,
                             bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        go->layer = LayerMask::NameToLayer(layer);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize({10, 10, 0.5f});
        box->SetTrigger(trigger);
        return box;
    }
};

TEST_F(ParticleSystemTest, EachParticleContactCallsTheHandlerOnce) {
    Wall("creature", {0, 0, 5}, "Enemy");
    GameObject* flame = GameObject::Create("flame");
    auto* system = flame->AddComponent<ParticleSystem>();
    auto* counter = flame->AddComponent<HitCounter>();
    system->main.simulationSpace = ParticleSimulationSpace::World;
    system->main.startSpeed = 10;
    system->main.startSize = 0.2f;
    system->main.loop = false;
    system->emission.rateOverTime = 0;
    system->emission.bursts = {{0.0f, 12}};
    system->shape.angle = 10;
    system->shape.radius = 0.1f;
    system->collision.enabled = true;
    system->collision.lifetimeLoss = 1.0f; // a particle dies on its first contact
    system->collision.collidesWith = LayerMask::GetMask({"Enemy"});
    // At speed 10 the burst has covered about 2 of the 4.75 units to the slab, so all 12 particles
    // are still in flight.
    Engine::RunFor(0.2f);
    EXPECT_EQ(system->ParticleCount(), 12);
    Engine::RunFor(1.0f);
    EXPECT_EQ(counter->hits["creature"], 12);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, OnlyChosenLayersAndNoTriggersAreHit) {
    Wall("mist", {0, 0, 3}, "Enemy", true);
    Wall("rock", {0, 0, 4}, "Default");
    Wall("creature", {0, 0, 6}, "Enemy");
    GameObject* flame = GameObject::Create("flame");
    auto* system = flame->AddComponent<ParticleSystem>();
    auto* counter = flame->AddComponent<HitCounter>();
    system->main.startSpeed = 10;
    system->main.startSize = 0.1f;
    system->emission.rateOverTime = 20;
    system->shape.enabled = false;
    system->collision.enabled = true;
    system->collision.collidesWith = LayerMask::GetMask({"Enemy"});
    // The creature's near face is at 5.75, about 0.575 s away. Of some 20 particles emitted in
    // this second, only those from the first 0.42 s arrive, about 8.
    Engine::RunFor(1.0f);
    // count() leaves the map as it is, while operator[] would insert the missing name.
    EXPECT_EQ(counter->hits.count("mist"), 0u);
    EXPECT_EQ(counter->hits.count("rock"), 0u);
    EXPECT_GT(counter->hits["creature"], 5);
}

TEST_F(ParticleSystemTest, PlaysOnEnableAndClearsOnDisable) {
    GameObject* effect = GameObject::Create("Blood");
    auto* system = effect->AddComponent<ParticleSystem>();
    system->emission.rateOverTime = 30;
    Engine::RunFor(0.5f);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_GT(system->ParticleCount(), 5);
    std::vector<ParticleVertex> vertices;
    system->GetParticles(vertices);
    EXPECT_EQ(static_cast<int>(vertices.size()), system->ParticleCount());
    effect->SetActive(false);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
    effect->SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
    // Stop comes before any frame has run since reactivation, so no new particle has been emitted
    // yet.
    system->Stop();
    Engine::RunFor(0.2f);
    EXPECT_EQ(system->ParticleCount(), 0);
}

} // namespace
} // namespace engine
