/*
 * Fires rockets and projectiles in a small scene and checks what happens on a hit, on contact with
 * the player, and when they get too far away or too old. Rockets come from the effect pool and
 * must go back to it, so their tests look at the idle list and at object identity. Projectiles are
 * created directly and destroyed at the end, so their tests hold handles that turn false. In both
 * halves builds tells how often an effect was built, and a count of 0 shows that no explosion or
 * hit took place.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/EffectSceneFixture.h"
#include "game/player/ProjectileMover.h"
#include "game/player/RpgMove.h"

#include <algorithm>

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class RocketTest : public EffectSceneFixture {
protected:
    void SetUp() override {
        EffectSceneFixture::SetUp();
        RegisterEffect("W_Small_RPG", [] {
            GameObject* rocket = GameObject::Create("W_Small_RPG");
            rocket->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
            // Without gravity the flight stays on a straight line, so the distances in the tests
            // follow from speed and time alone.
            rocket->AddComponent<engine::Rigidbody>()->useGravity = false;
            rocket->AddComponent<RpgMove>();
            return rocket;
        });
        RegisterEffect("RpgBoom", [] { return GameObject::Create("RpgBoom"); });
        // The launcher has the same name as the rocket effect, so tests keep the returned pointer
        // instead of searching by name.
        launcher = GameObject::Create("W_Small_RPG");
    }

    // A rocket fired from the launcher at `from`, flying along `direction` at 30 m/s.
    GameObject* Fire(Vector3 from, Vector3 direction) {
        // The launcher's local down axis is turned onto the flight direction. For forward,
        // (0,-1,0) is rotated to (0,0,1), and the rocket takes its course from that pose.
        launcher->GetTransform()->SetPositionAndRotation(
            from, Quaternion::FromToRotation(Vector3::down(), direction));
        GameObject* rocket = pool->GetEffect("W_Small_RPG", launcher->GetTransform(), {});
        rocket->GetComponent<RpgMove>()->speed = 30;
        return rocket;
    }
    GameObject* Wall(const std::string& name, Vector3 position, const std::string& tag) {
        GameObject* wall = GameObject::Create(name);
        wall->tag = tag;
        wall->GetTransform()->SetPosition(position);
        wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 1});
        return wall;
    }
    bool Pooled(const std::string& name, GameObject* effect) {
        // Both conditions are needed: the effect must be inactive and also listed as idle under
        // its name, otherwise it could not be handed out again.
        const auto& idle = pool->effectDic[name];
        return !effect->ActiveSelf() && std::find(idle.begin(), idle.end(), effect) != idle.end();
    }

    GameObject* launcher = nullptr;
};

TEST_F(RocketTest, RocketLeavesTheLauncherAndExplodesOnTheFirstThingItHits) {
    Player({0, 0, 0});
    Wall("Rock", {0, 1, 10}, "Untagged");
    GameObject* rocket = Fire({0, 1, 1}, Vector3::forward());
    engine::Engine::Frame();
    EXPECT_EQ(rocket->GetTransform()->Parent(), nullptr);
    engine::Engine::RunFor(0.3f);
    EXPECT_GT(rocket->GetTransform()->Position().z, 5);
    // The wall's near face is at 10 - 0.5 = 9.5 and the rocket's radius is 0.2, so contact comes
    // after 8.3 units, about 0.28 s at 30 m/s. The 0.6 s in total leave room for the explosion and
    // the return to the pool.
    engine::Engine::RunFor(0.3f);
    ASSERT_TRUE(Pooled("W_Small_RPG", rocket));
    ASSERT_EQ(builds["RpgBoom"], 1);
    GameObject* boom = GameObject::Find("RpgBoom");
    ASSERT_NE(boom, nullptr);
    EXPECT_NEAR(boom->GetTransform()->Position().z, 9.5f, 0.3f);
    // Faces along the contact normal, back toward the shooter.
    EXPECT_LT(Vector3::Distance(boom->GetTransform()->Forward(), Vector3::back()), 1e-3f);
}

TEST_F(RocketTest, ExplosionOnACreatureFacesStraightUp) {
    Player({0, 0, 0});
    // Differs from the wall in the first test only by name and tag, yet the explosion must face up
    // instead of along the contact normal.
    Wall("T_Rex", {0, 1, 10}, "Enemy");
    Fire({0, 1, 1}, Vector3::forward());
    engine::Engine::RunFor(0.6f);
    GameObject* boom = GameObject::Find("RpgBoom");
    ASSERT_NE(boom, nullptr);
    EXPECT_LT(Vector3::Distance(boom->GetTransform()->Forward(), Vector3::up()), 1e-3f);
}

TEST_F(RocketTest, RocketTouchingThePlayerFliesOn) {
    GameObject* player = Player({0, 1, 3});
    player->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    GameObject* rocket = Fire({0, 1, 1}, Vector3::forward());
    // In 0.5 s the rocket covers about 15 units, from z 1 to 16, and so passes right through the
    // player's box, which ends at 3.5.
    engine::Engine::RunFor(0.5f);
    EXPECT_TRUE(rocket->ActiveSelf());
    EXPECT_EQ(builds["RpgBoom"], 0);
}

TEST_F(RocketTest, RocketOutOfRangeGoesBackWithoutExploding) {
    Player({0, 0, 0});
    // Starting at z 45, the rocket is near 48 after 0.1 s and still active, and near 54 after 0.3
    // s and gone. The range limit around the player lies between the two.
    GameObject* rocket = Fire({0, 1, 45}, Vector3::forward());
    engine::Engine::RunFor(0.1f);
    EXPECT_TRUE(rocket->ActiveSelf());
    engine::Engine::RunFor(0.2f);
    EXPECT_TRUE(Pooled("W_Small_RPG", rocket));
    EXPECT_EQ(builds["RpgBoom"], 0);
    // Reused, it flies again.
    GameObject* again = Fire({0, 1, 1}, Vector3::forward());
    // The same pointer shows that the pool reused the rocket. The movement check below then proves
    // that its earlier return left no state that stops it.
    EXPECT_EQ(again, rocket);
    engine::Engine::RunFor(0.1f);
    EXPECT_GT(rocket->GetTransform()->Position().z, 2);
}

class ProjectileMoverTest : public EffectSceneFixture {
protected:
    void SetUp() override {
        EffectSceneFixture::SetUp();
        RegisterEffect("Effect/TestHit", [] {
            GameObject* hit = GameObject::Create("TestHit");
            // This duration decides how long the hit effect lives, and the 2.1 s wait in the hit
            // test is matched to it.
            hit->AddComponent<engine::ParticleSystem>()->main.duration = 2;
            return hit;
        });
        RegisterEffect("Effect/TestFlash", [] { return GameObject::Create("TestFlash"); });
    }
    GameObject* Shoot(Vector3 from, Vector3 direction, GameObject* parent = nullptr) {
        GameObject* shot = GameObject::Create("Shot", parent ? parent->GetTransform() : nullptr);
        shot->GetTransform()->SetPositionAndRotation(from, Quaternion::LookRotation(direction));
        shot->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        shot->AddComponent<engine::Rigidbody>()->useGravity = false;
        // Each call overwrites mover, so it refers to the latest shot only and must not be used
        // once that shot is destroyed.
        mover = shot->AddComponent<ProjectileMover>();
        mover->hit = "Effect/TestHit";
        mover->flash = "Effect/TestFlash";
        return shot;
    }
    ProjectileMover* mover = nullptr;
};

TEST_F(ProjectileMoverTest, HitEffectAppearsAtTheContactAndTheProjectileIsGone) {
    Player({0, 0, 0});
    GameObject* wall = GameObject::Create("Wall");
    wall->GetTransform()->SetPosition({0, 1, 10});
    wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 1});
    GameObject* gun = GameObject::Create("Gun");
    GameObject* trail = GameObject::Create("Trail");
    // A handle turns false when its object is destroyed, which a raw pointer could not show.
    engine::Handle<GameObject> shot = Shoot({0, 1, 1}, Vector3::forward(), gun);
    trail->GetTransform()->SetParent(shot->GetTransform(), true);
    // Objects listed here are released before the projectile is destroyed. The trail therefore
    // survives the hit and ends up without a parent.
    mover->Detached.emplace_back(trail);
    mover->hitOffset = 0.5f;
    engine::Engine::Frame();
    EXPECT_EQ(builds["Effect/TestFlash"], 1);
    EXPECT_EQ(shot->GetTransform()->Parent(), nullptr);
    engine::Engine::RunFor(1.0f);
    EXPECT_FALSE(shot);
    ASSERT_EQ(builds["Effect/TestHit"], 1);
    GameObject* hit = GameObject::Find("TestHit(Clone)");
    ASSERT_NE(hit, nullptr);
    // The contact is at z 9.5 and the normal points to -z, so a hitOffset of 0.5 moves the effect
    // to 9.0.
    EXPECT_NEAR(hit->GetTransform()->Position().z, 9.0f, 0.3f);
    // Looks along the contact normal.
    EXPECT_LT(Vector3::Distance(hit->GetTransform()->Forward(), Vector3::back()), 1e-3f);
    EXPECT_EQ(trail->GetTransform()->Parent(), nullptr);
    // Removed once it has played.
    engine::Engine::RunFor(2.1f);
    EXPECT_EQ(GameObject::Find("TestHit(Clone)"), nullptr);
}

TEST_F(ProjectileMoverTest, ProjectileOutOfRangeOrTooOldIsRemovedWithoutAHit) {
    Player({0, 0, 0});
    engine::Handle<GameObject> far = Shoot({0, 1, 49}, Vector3::forward());
    engine::Handle<GameObject> slow = Shoot({0, 1, 0}, Vector3::up());
    // At speed 1 the shot rises only about 5 units in the 5.1 s of this test, so its removal is
    // due to age and not to distance.
    slow->GetComponent<ProjectileMover>()->speed = 1;
    engine::Engine::RunFor(0.5f);
    EXPECT_FALSE(far);
    EXPECT_TRUE(slow);
    engine::Engine::RunFor(4.6f);
    EXPECT_FALSE(slow);
    EXPECT_EQ(builds["Effect/TestHit"], 0);
}
