/*
 * Sets off a pooled rocket explosion among creatures and checks that each is hurt once per
 * explosion, then checks how a flame follows its target. Creatures record the health changes they
 * receive, so both the amount and the number of hits can be compared. The explosion object is
 * reused, which makes the clearing of its list of hurt creatures part of what is tested.
 */
#include "game/player/RpgBoomCheck.h"

#include "content/effects/EffectContent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/player/EffectSceneFixture.h"
#include "game/player/FixParticlePos.h"

#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

// A creature root with a body and a head collider, counting the health changes it is sent.
class HitCounter : public engine::Behaviour {
public:
    std::vector<int> hits;
    void Awake() override {
        // The handler is registered under the name SetHp, so it receives messages sent by that
        // name. Arguments that are not an int are ignored.
        RegisterMethod("SetHp", engine::MessageHandler([this](const engine::MessageArg& arg) {
                           if (const int* value = std::get_if<int>(&arg)) hits.push_back(*value);
                       }));
    }
};

class RpgBoomCheckTest : public EffectSceneFixture {
protected:
    void SetUp() override {
        EffectSceneFixture::SetUp();
        castaway::InstallEffectContent();
        enemyList = GameObject::Create("EnemyList");
    }
    HitCounter* Creature(Vector3 at) {
        GameObject* root = GameObject::Create("Z_Raptor", enemyList->GetTransform());
        root->GetTransform()->SetPosition(at);
        // Two colliders per creature let one explosion touch the same creature twice.
        for (float height : {0.5f, 1.5f}) {
            GameObject* part = GameObject::Create("part", root->GetTransform());
            part->layer = engine::LayerMask::NameToLayer("Enemy");
            part->GetTransform()->SetLocalPosition({0, height, 0});
            part->AddComponent<engine::BoxCollider>()->SetSize({1.5f, 1, 1.5f});
        }
        return root->AddComponent<HitCounter>();
    }
    // Shares the creatures' layer but has no parent and no SetHp handler, so the explosion also
    // meets something it cannot hurt.
    GameObject* Rock(Vector3 at) {
        GameObject* rock = GameObject::Create("Rock");
        rock->layer = engine::LayerMask::NameToLayer("Enemy");
        rock->GetTransform()->SetPosition(at);
        rock->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        return rock;
    }
    GameObject* Boom(Vector3 at) {
        GameObject* boom = pool->GetEffect("RpgBoom", nullptr, at);
        boom->GetTransform()->SetPosition(at);
        return boom;
    }
    GameObject* enemyList = nullptr;
};

TEST_F(RpgBoomCheckTest, OneExplosionHurtsEachCreatureOnceAndTheNextExplosionAgain) {
    HitCounter* near = Creature({1.5f, 0, 0});
    HitCounter* other = Creature({-1.5f, 0, 0});
    Rock({0, 0, 1.5f});
    // At height 1 the centre lies where body (0 to 1) and head (1 to 2) meet, so both parts are
    // equally close.
    GameObject* boom = Boom({0, 1, 0});
    engine::Engine::RunFor(0.6f);
    // A single -80 despite two colliders: damage is counted per creature, not per collider.
    EXPECT_EQ(near->hits, std::vector<int>{-80});
    EXPECT_EQ(other->hits, std::vector<int>{-80});
    EXPECT_TRUE(engine::Log::Contains("=======已受伤======="));
    engine::Engine::RunFor(1.6f);
    ASSERT_FALSE(boom->ActiveSelf()) << "back in the pool";
    EXPECT_TRUE(engine::Log::Contains("已清除列表"));

    // The pool returns the same object. If it still remembered the creatures from the first
    // explosion, the second -80 would be missing.
    EXPECT_EQ(Boom({0, 1, 0}), boom);
    engine::Engine::RunFor(0.6f);
    EXPECT_EQ(near->hits, (std::vector<int>{-80, -80}));
}

TEST_F(RpgBoomCheckTest, FlameStaysOnItsTargetsLastPose) {
    GameObject* muzzle = GameObject::Create("muzzle");
    muzzle->GetTransform()->SetPosition({1, 2, 3});
    GameObject* flame = engine::Resources::Instantiate("Effect/FlamethrowerFlame");
    auto* follow = flame->GetComponent<FixParticlePos>();
    ASSERT_NE(follow, nullptr);
    follow->target = muzzle->GetTransform();
    engine::Engine::Frame();
    EXPECT_TRUE(Vector3::Exact(flame->GetTransform()->Position(), {1, 2, 3}));
    muzzle->GetTransform()->SetPositionAndRotation({4, 2, 3}, engine::Quaternion::Euler(0, 90, 0));
    // A frame behind: the pose captured after the last frame.
    engine::Engine::Frame();
    EXPECT_TRUE(Vector3::Exact(flame->GetTransform()->Position(), {1, 2, 3}));
    engine::Engine::Frame();
    EXPECT_TRUE(Vector3::Exact(flame->GetTransform()->Position(), {4, 2, 3}));
    // A yaw of 90 degrees turns forward into right, so this shows that the rotation is followed as
    // well as the position.
    EXPECT_LT(Vector3::Distance(flame->GetTransform()->Forward(), Vector3::right()), 1e-4f);
}

} // namespace
