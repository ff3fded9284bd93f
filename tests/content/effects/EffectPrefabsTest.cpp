/*
 * Checks the effect prefabs both as plain resources and as they come out of the AssetsManager
 * pool. The fixture installs the effect content, loads a small set of tables and only then creates
 * the pool from which most tests take their effects. Tests advance engine time in measured steps
 * and read the result from the live objects: an effect that has finished is inactive, and the pool
 * can hand it out again. Other tests inspect collision settings, drawn size and projector
 * placement without running any frames.
 */
#include "content/effects/EffectContent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "game/core/ConfigFixture.h"
#include "game/core/PropData.h"
#include "game/creatures/AssetsManager.h"
#include "game/creatures/ModelBounds.h"
#include "game/player/EffectCtrl.h"
#include "game/player/RpgMove.h"

#include <gtest/gtest.h>

#include <string>

using engine::GameObject;
using engine::Vector3;

class EffectPrefabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        castaway::InstallEffectContent();
        auto configs = MinimalConfigs();
        configs["WeaponDataConfigs"] = {{{"propID", 4019},
                                         {"name", "重型火箭筒"},
                                         {"maxCount", 1},
                                         {"atkValue", 100},
                                         {"atkDis", 50000}}};
        // InitDataConfigs gives a result that tests false when the tables load, hence the inverted
        // assertion.
        ASSERT_FALSE(PropData::InitDataConfigs(configs.dump()));
        pool = GameObject::Create("AssetsManager")->AddComponent<AssetsManager>();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // The engine owns this component through its GameObject, so the pointer is good only until the
    // reset in TearDown.
    AssetsManager* pool = nullptr;
};

TEST_F(EffectPrefabsTest, TimedEffectsPlayAndGoBackToThePool) {
    // The values expected on the prefab's EffectCtrl; lifeTime and groundFire also decide how long
    // the loop below runs.
    struct Case {
        const char* name;
        float lifeTime;
        bool groundFire, dizzy;
    };
    const Case cases[] = {{"Blood", 1, false, false},        {"Wood", 1, false, false},
                          {"Stone", 1, false, false},        {"Ripple", 1, false, false},
                          {"Crater", 3, false, false},       {"Dust", 1, false, false},
                          {"RpgBoom", 2, false, false},      {"W_Stun_Gun", 0.5f, false, false},
                          {"W_Ice_Gun", 0.5f, false, false}, {"Tornado_FX (1)", 1.5f, false, true},
                          {"FireFieldHR 1", 1, true, false}, {"Smoke", 2, false, false},
                          {"PoisonousFog", 3, false, false}, {"FireExplosionDirectionalHR", 2, false, false},
                          {"FireFieldHR", 4, true, false},   {"Dizzy", 2, false, true}};
    GameObject* creature = GameObject::Create("Creature");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* effect = pool->GetEffect(c.name, creature->GetTransform(), {});
        ASSERT_NE(effect, nullptr);
        auto* ctrl = effect->GetComponent<EffectCtrl>();
        ASSERT_NE(ctrl, nullptr);
        EXPECT_EQ(ctrl->lifeTime, c.lifeTime);
        EXPECT_EQ(ctrl->isGroundFire, c.groundFire);
        EXPECT_EQ(ctrl->isDizzy, c.dizzy);
        auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        // A short run comes first, so that particles have been emitted before they are counted.
        engine::Engine::RunFor(0.1f);
        EXPECT_GT(particles->ParticleCount(), 0);
        // Ground fires get 2.5 seconds beyond their lifetime because they shrink before they
        // vanish. Blood is checked after 0.1 + 1 + 0.1 = 1.2 seconds, FireFieldHR after 0.1 + 4 +
        // 2.5 = 6.6.
        engine::Engine::RunFor(c.lifeTime + (c.groundFire ? 2.5f : 0.1f));
        EXPECT_FALSE(effect->ActiveSelf());
    }
}

TEST_F(EffectPrefabsTest, ExplosionAndFlameParticlesTouchCreatures) {
    for (const char* path :
         {"Effect/RpgBoom", "Effect/FlamethrowerFlame", "Effect/W_Stun_Gun", "Effect/W_Ice_Gun"}) {
        SCOPED_TRACE(path);
        GameObject* effect = engine::Resources::Instantiate(path);
        auto* particles = effect->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        EXPECT_TRUE(particles->collision.enabled);
        // The mask has to equal the Enemy layer alone; an extra layer would fail here just as a
        // missing one would.
        EXPECT_EQ(particles->collision.collidesWith, engine::LayerMask::GetMask({"Enemy"}));
        // Collision has to be enabled and also reported: without messages, particles would hit
        // creatures and no script would hear of it.
        EXPECT_TRUE(particles->collision.sendCollisionMessages);
    }
}

TEST_F(EffectPrefabsTest, RocketsFlyFromTheLauncherUntilTheyHitSomething) {
    for (const char* name : {"W_Small_RPG", "W_Big_RPG"}) {
        SCOPED_TRACE(name);
        GameObject* launcher = GameObject::Create(name);
        launcher->GetTransform()->SetEulerAngles({-90, 0, 0}); // -up along +z
        GameObject* rocket = pool->GetEffect(name, launcher->GetTransform(), {});
        ASSERT_NE(rocket, nullptr);
        ASSERT_NE(rocket->GetComponent<RpgMove>(), nullptr);
        ASSERT_NE(rocket->GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_FALSE(rocket->GetComponent<engine::Rigidbody>()->useGravity);
        // The speed is set by hand so that the distances below can be worked out: 30 per second
        // covers about 6 units in 0.2 seconds.
        rocket->GetComponent<RpgMove>()->speed = 30;
        GameObject* wall = GameObject::Create("Wall");
        wall->GetTransform()->SetPosition({0, 0, 8});
        // Centred at z 8 and 1 deep, the wall starts at z 7.5. The rocket is still short of it at
        // the first check, and would be near z 15 by the second if nothing stopped it.
        wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 1});
        engine::Engine::RunFor(0.2f);
        EXPECT_GT(rocket->GetTransform()->Position().z, 3);
        // Staying near y 0 shows a level flight along the launcher's direction, in keeping with
        // gravity being off.
        EXPECT_NEAR(rocket->GetTransform()->Position().y, 0, 0.05f);
        engine::Engine::RunFor(0.3f);
        EXPECT_FALSE(rocket->ActiveSelf());
        // The next rocket flies the same path, so this wall must be gone at once, before another
        // is put in its place.
        engine::Object::DestroyImmediate(wall);
    }
    // The explosion lives for 2 seconds, longer than the time simulated after either hit, so it
    // can still be found after the loop.
    EXPECT_NE(GameObject::Find("RpgBoom"), nullptr);
}

TEST_F(EffectPrefabsTest, LyingBucketIsADrawnModel) {
    // This prefab is instantiated directly at a given place rather than taken from the pool, and
    // that position has to survive exactly.
    GameObject* bucket = engine::Resources::Instantiate("Building/D_Bucket_lie Variant", Vector3{3, 0.3f, 4},
                                                        engine::Quaternion::identity());
    ASSERT_NE(bucket, nullptr);
    EXPECT_FALSE(bucket->GetComponentsInChildren<engine::MeshRenderer>().empty());
    EXPECT_TRUE(Vector3::Exact(bucket->GetTransform()->Position(), {3, 0.3f, 4}));
}

TEST_F(EffectPrefabsTest, FireFieldBurnsOutSmallerAndComesBackFullSize) {
    GameObject* fire = pool->GetEffect("FireFieldHR", nullptr, {});
    const Vector3 full = fire->GetTransform()->LocalScale();
    // The lifetime is 4 seconds, so at 5 the fire is in the middle of burning out: below half its
    // width, but not yet put away.
    engine::Engine::RunFor(5);
    EXPECT_LT(fire->GetTransform()->LocalScale().x, full.x * 0.5f);
    engine::Engine::RunFor(1.5f);
    ASSERT_FALSE(fire->ActiveSelf());
    // Getting the same pointer back proves that the pool reused the object. Its scale must have
    // been restored by then, or each reuse would start from the shrunken size the last one ended
    // with.
    EXPECT_EQ(pool->GetEffect("FireFieldHR", nullptr, {}), fire);
    EXPECT_TRUE(Vector3::Exact(fire->GetTransform()->LocalScale(), full));
}

TEST_F(EffectPrefabsTest, SkillAreaIsAUnitDiscWithAProjectorLookingDownAtTheFloor) {
    GameObject* marker = pool->GetEffect("SkillArea", nullptr, {});
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->name, "SkillArea");
    // What it draws is one unit across: the skill's size is the marker's width.
    EXPECT_NEAR(ModelBounds::Size(marker->GetTransform()).x, 1, 0.02f);
    ASSERT_GT(marker->GetTransform()->ChildCount(), 0);
    // The projector sits on the first child, so the order of the marker's children matters here.
    engine::Transform* fill = marker->GetTransform()->GetChild(0);
    auto* projector = fill->GetGameObject()->GetComponent<engine::Projector>();
    ASSERT_NE(projector, nullptr);
    ASSERT_NE(projector->material, nullptr);
    // Scaled to a skill's size on the floor, the projector still stands above it and reaches below.
    marker->GetTransform()->SetLocalScale({5, marker->GetTransform()->LocalScale().y, 5});
    // Only x and z are scaled to the skill's size. The height keeps its own scale, so a wider
    // marker does not lift the projector.
    const float above = fill->Position().y - marker->GetTransform()->Position().y;
    EXPECT_GT(above, 1);
    // The far plane has to lie beyond the marker's own level: from 2 units up, a reach of 2 or
    // less would stop at or above the floor.
    EXPECT_GT(projector->farClipPlane, above);
    EXPECT_NEAR(fill->Forward().y, -1, 1e-4f);
}
