/*
 * Follows pooled effects from the moment they are taken out until they are parked again. Register
 * supplies a builder for a named effect, the pool calls it when it needs an instance, and Parked
 * tells whether that instance has come back. The tests take an effect out twice to show that its
 * time and its scale start afresh on reuse.
 */
#include "game/player/EffectCtrl.h"

#include "game/player/EffectSceneFixture.h"

#include <algorithm>
#include <cmath>

using engine::GameObject;
using engine::Vector3;

namespace {

bool Near(Vector3 a, Vector3 b) {
    return (a - b).Magnitude() < 1e-3f;
}

} // namespace

class EffectCtrlTest : public EffectSceneFixture {
protected:
    void Register(const std::string& name, float lifeTime, bool groundFire, bool dizzy, Vector3 scale) {
        // The lambda copies its captures because the pool runs it later, after Register has
        // returned and its parameters are gone.
        RegisterEffect(name, [=] {
            GameObject* effect = GameObject::Create(name);
            effect->GetTransform()->SetLocalScale(scale);
            auto* ctrl = effect->AddComponent<EffectCtrl>();
            ctrl->lifeTime = lifeTime;
            ctrl->isGroundFire = groundFire;
            ctrl->isDizzy = dizzy;
            return effect;
        });
    }
    // Being inactive is not enough: the effect must also be in the idle list, or the pool could
    // not hand it out again.
    bool Parked(const std::string& name, GameObject* effect) {
        const auto& idle = pool->effectDic[name];
        return !effect->ActiveSelf() && std::find(idle.begin(), idle.end(), effect) != idle.end();
    }
};

TEST_F(EffectCtrlTest, EffectGoesBackToThePoolAfterItsLifetimeEachTimeItIsUsed) {
    Register("Blood", 1, false, false, Vector3::one());
    GameObject* target = GameObject::Create("Target");
    for (int use = 0; use < 2; ++use) {
        GameObject* effect = pool->GetEffect("Blood", target->GetTransform(), {});
        engine::Engine::RunFor(0.9f);
        EXPECT_TRUE(effect->ActiveSelf()) << "use " << use;
        engine::Engine::RunFor(0.2f);
        EXPECT_TRUE(Parked("Blood", effect)) << "use " << use;
    }
    // One build for two uses proves that the second request got the parked instance back.
    EXPECT_EQ(builds["Blood"], 1);
}

TEST_F(EffectCtrlTest, GroundFireShrinksForTwoSecondsThenIsPooledAndComesBackAtItsFirstSize) {
    Register("FireFieldHR 1", 1, true, false, {2, 2, 2});
    GameObject* fire = pool->GetEffect("FireFieldHR 1", nullptr, {});
    // Still inside the one-second lifetime, so the burn-out has not begun and the scale is
    // untouched.
    engine::Engine::RunFor(0.95f);
    EXPECT_TRUE(Near(fire->GetTransform()->LocalScale(), {2, 2, 2}));
    engine::Engine::RunFor(1.0f); // about nine of the twenty burn-out steps
    EXPECT_TRUE(fire->ActiveSelf());
    // Each step multiplies the scale by 0.9. Nine steps give about 0.77; the bounds, about 0.96
    // and 0.63, allow two steps either way so that frame timing does not matter.
    EXPECT_LT(fire->GetTransform()->LocalScale().x, 2 * std::pow(0.9f, 7));
    EXPECT_GT(fire->GetTransform()->LocalScale().x, 2 * std::pow(0.9f, 11));
    engine::Engine::RunFor(1.5f);
    ASSERT_TRUE(Parked("FireFieldHR 1", fire));
    // The parked fire keeps its burnt-down size, 2 x 0.9^20 or about 0.24. The first size returns
    // when the pool hands the effect out again.
    EXPECT_NEAR(fire->GetTransform()->LocalScale().x, 2 * std::pow(0.9f, 20), 1e-3f);

    EXPECT_EQ(pool->GetEffect("FireFieldHR 1", nullptr, {}), fire);
    EXPECT_TRUE(Near(fire->GetTransform()->LocalScale(), {2, 2, 2}));
    engine::Engine::RunFor(3.5f);
    EXPECT_TRUE(Parked("FireFieldHR 1", fire));
}

TEST_F(EffectCtrlTest, DizzyEffectStartsAtUnitScale) {
    Register("Tornado_FX (1)", 1.5f, false, true, {3, 3, 3});
    GameObject* creature = GameObject::Create("Creature");
    GameObject* stars = pool->GetEffect("Tornado_FX (1)", creature->GetTransform(), {});
    EXPECT_TRUE(Near(stars->GetTransform()->LocalScale(), Vector3::one()));
    // Spoils the scale during use, so the unit scale seen after the second request must have been
    // set again on reuse.
    stars->GetTransform()->SetLocalScale({4, 4, 4});
    engine::Engine::RunFor(1.6f);
    ASSERT_TRUE(Parked("Tornado_FX (1)", stars));
    pool->GetEffect("Tornado_FX (1)", creature->GetTransform(), {});
    EXPECT_TRUE(Near(stars->GetTransform()->LocalScale(), Vector3::one()));
}
