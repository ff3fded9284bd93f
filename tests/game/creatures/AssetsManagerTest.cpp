/*
 * Checks how AssetsManager hands out, takes back and reuses effects, caches icons and finds a
 * creature's root object. GetEffect takes an idle object of the given name or, if there is none,
 * builds one from the resource under Effect/. RecycleEffect switches the object off, parks it
 * under EffectList and puts it on the idle list in effectDic, ready for the next request. The
 * tests tell reuse from building by comparing pointers and by counting runs of the registered
 * builder.
 */
#include "game/creatures/AssetsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SpriteRegistry.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vector3;

namespace {

// Outlives the fixture, so SetUp has to reset it; the builder registered there raises it once for
// each object built.
int sparkBuilds = 0;

} // namespace

class AssetsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Log::ClearCapture();
        sparkBuilds = 0;
        engine::Resources::Register("Effect/TestSpark", [] {
            ++sparkBuilds;
            return GameObject::Create("TestSpark");
        });
        manager = GameObject::Create("AssetsManager")->AddComponent<AssetsManager>();
        target = GameObject::Create("Target")->GetTransform();
    }
    void TearDown() override { engine::Engine::Reset(); }

    AssetsManager* manager = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(AssetsManagerTest, NewEffectIsNamedPlacedUnderItsParentAndActive) {
    GameObject* effect = manager->GetEffect("TestSpark", target, {1, 2, 3});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->name, "TestSpark");
    EXPECT_EQ(effect->GetTransform()->Parent(), target);
    EXPECT_TRUE(Vector3::Exact(effect->GetTransform()->LocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_EQ(AssetsManager::instance, manager);
}

TEST_F(AssetsManagerTest, RecycledEffectIsReusedWhereItIsAskedFor) {
    GameObject* first = manager->GetEffect("TestSpark", target, {1, 0, 0});
    // Turned on purpose: reuse has to clear the rotation left by the previous user, which the
    // identity check below proves.
    first->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    manager->RecycleEffect("TestSpark", first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform()->Parent()->GetGameObject()->name, "EffectList");

    GameObject* again = manager->GetEffect("TestSpark", nullptr, {0, 5, 0});
    EXPECT_EQ(again, first);
    EXPECT_EQ(sparkBuilds, 1);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->GetTransform()->Parent()->GetGameObject()->name, "EffectList"); // no parent: stays
    EXPECT_TRUE(Vector3::Exact(again->GetTransform()->LocalPosition(), {0, 5, 0}));
    EXPECT_EQ(again->GetTransform()->LocalRotation(), engine::Quaternion::identity());
    // While it is in use a second request makes a new one.
    EXPECT_NE(manager->GetEffect("TestSpark", target, {}), first);
    EXPECT_EQ(sparkBuilds, 2);
}

TEST_F(AssetsManagerTest, DoubleRecyclingHandsTheEffectOutOnlyOnce) {
    GameObject* effect = manager->GetEffect("TestSpark", target, {});
    manager->RecycleEffect("TestSpark", effect);
    // Were the object listed twice, the two requests below would both return it, and two users
    // would move and recycle the same effect.
    manager->RecycleEffect("TestSpark", effect);
    EXPECT_EQ(manager->effectDic["TestSpark"].size(), 1u);
    GameObject* a = manager->GetEffect("TestSpark", target, {});
    GameObject* b = manager->GetEffect("TestSpark", target, {});
    EXPECT_EQ(a, effect);
    EXPECT_NE(b, effect);
    EXPECT_TRUE(manager->effectDic["TestSpark"].empty());
}

TEST_F(AssetsManagerTest, RecyclingBeforeAnyRequestStartsTheListAndEmptyListsStayEmpty) {
    // Made by hand rather than by the registered builder, so the build count stays 0 when it is
    // handed out.
    GameObject* stray = GameObject::Create("TestSpark");
    manager->RecycleEffect("TestSpark", stray);
    EXPECT_EQ(manager->GetEffect("TestSpark", target, {}), stray);
    EXPECT_EQ(sparkBuilds, 0);
    // A fresh effect with nothing idle takes nothing off the (empty) idle list.
    GameObject* made = manager->GetEffect("TestSpark", target, {});
    EXPECT_NE(made, stray);
    EXPECT_TRUE(manager->effectDic["TestSpark"].empty());
}

TEST_F(AssetsManagerTest, ParkedEffectsDestroyedWithTheirSceneAreNotHandedOut) {
    GameObject* effect = manager->GetEffect("TestSpark", target, {});
    manager->RecycleEffect("TestSpark", effect);
    // Destroying the parent takes the parked child with it, so what was put on the idle list no
    // longer stands for a living object. DestroyImmediate does this at once, without a frame in
    // between, and the next request has to build a second object.
    engine::Object::DestroyImmediate(GameObject::Find("EffectList"));
    GameObject* fresh = manager->GetEffect("TestSpark", target, {});
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(sparkBuilds, 2);
}

TEST_F(AssetsManagerTest, BloodAlwaysStartsAtSizeTwo) {
    engine::Resources::Register("Effect/Blood", [] {
        GameObject* blood = GameObject::Create("Blood");
        // The particle system sits on a child, so setting its size takes a search below the root
        // object.
        GameObject::Create("drops", blood->GetTransform())->AddComponent<engine::ParticleSystem>();
        return blood;
    });
    GameObject* blood = manager->GetEffect("Blood", target, {});
    auto* particles = blood->GetComponentInChildren<engine::ParticleSystem>();
    EXPECT_EQ(particles->main.startSize, 2.0f);
    particles->main.startSize = 5; // a big hit
    manager->RecycleEffect("Blood", blood);
    // The same object comes back, so the pointer to its particle system is still good and shows
    // the size set anew.
    EXPECT_EQ(manager->GetEffect("Blood", target, {}), blood);
    EXPECT_EQ(particles->main.startSize, 2.0f);
}

TEST_F(AssetsManagerTest, MissingEffectGivesNothing) {
    EXPECT_EQ(manager->GetEffect("NoSuchEffect", target, {}), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Effect/NoSuchEffect"));
}

TEST_F(AssetsManagerTest, IconsAreCachedIncludingMissingOnes) {
    engine::Sprite axe;
    axe.name = "Sprite2D/W_Rock_Axe";
    engine::SpriteRegistry::Register(axe);
    auto sprite = manager->GetIconSprite2D("W_Rock_Axe");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "Sprite2D/W_Rock_Axe");
    // The bare name and the prefixed one lead to the same sprite.
    EXPECT_EQ(manager->GetIconSprite2D("Sprite2D/W_Rock_Axe"), sprite);

    EXPECT_EQ(manager->GetIconSprite2D("NoSuchIcon"), nullptr);
    // The failed lookup is stored as well, so the name has an entry although there is no sprite.
    EXPECT_EQ(manager->iconDic.count("NoSuchIcon"), 1u);
    // Cached: a sprite registered later under that name is not picked up.
    engine::Sprite late;
    late.name = "Sprite2D/NoSuchIcon";
    engine::SpriteRegistry::Register(late);
    EXPECT_EQ(manager->GetIconSprite2D("NoSuchIcon"), nullptr);
}

TEST_F(AssetsManagerTest, ParentNodeIsTheCreatureRootUnderTheCreatureLists) {
    for (const char* list : {"EnemyList", "DieEnemys"}) {
        GameObject* holder = GameObject::Create(list);
        GameObject* raptor = GameObject::Create("Z_Raptor", holder->GetTransform());
        GameObject* bone = GameObject::Create("spine", raptor->GetTransform());
        // The chain is list, Z_Raptor, spine, head. The climb from head stops at the object whose
        // parent is the list, so it returns Z_Raptor; starting at Z_Raptor returns it unchanged.
        GameObject* collider = GameObject::Create("head", bone->GetTransform());
        EXPECT_EQ(AssetsManager::GetParentNode(collider->GetTransform()), raptor->GetTransform()) << list;
        EXPECT_EQ(AssetsManager::GetParentNode(raptor->GetTransform()), raptor->GetTransform()) << list;
    }
    GameObject* loose = GameObject::Create("loose");
    GameObject* part = GameObject::Create("part", loose->GetTransform());
    // With no creature list above, the climb ends at the topmost object.
    EXPECT_EQ(AssetsManager::GetParentNode(part->GetTransform()), loose->GetTransform());
    EXPECT_EQ(AssetsManager::GetParentNode(nullptr), nullptr);
}
