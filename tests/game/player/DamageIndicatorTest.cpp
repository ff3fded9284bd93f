/*
 * Checks which way the damage arrow points and how long it stays visible. Hits arrive either by
 * calling ShowIndicator directly or through the dispatched event, and the result is read from the
 * arrow's active flag and the indicator's local z angle. The arrow is a separate object that
 * starts hidden, so seeing it active proves that the hit was shown.
 */
#include "game/player/DamageIndicator.h"

#include "game/core/PathData.h"
#include "game/player/EffectSceneFixture.h"

#include <algorithm>
#include <cmath>

using engine::GameObject;
using engine::Vector3;

class DamageIndicatorTest : public EffectSceneFixture {
protected:
    void SetUp() override {
        EffectSceneFixture::SetUp();
        player = Player({0, 0, 0});
        arrow = GameObject::Create("indicator");
        indicator = GameObject::Create("DamageIndicator")->AddComponent<DamageIndicator>();
        indicator->indicator = arrow;
        indicator->target = player->GetTransform();
        arrow->SetActive(false);
        engine::Engine::Frame();
    }
    float ArrowAngle() const { return indicator->GetTransform()->LocalEulerAngles().z; }

    GameObject* player = nullptr;
    GameObject* arrow = nullptr;
    DamageIndicator* indicator = nullptr;
};

TEST_F(DamageIndicatorTest, ArrowTurnsTowardTheAttackerRelativeToTheTargetsFacing) {
    struct Case {
        Vector3 attacker;
        float yaw; // of the target
        float angle;
    };
    // The angle is the target's yaw minus the attacker's compass bearing, modulo 360. An attacker
    // at (5, 0, 5) has bearing 45, giving 0 - 45 = 315; one at (0, 0, -5) has bearing 180, giving
    // 90 - 180 = 270 for a target with yaw 90.
    const Case cases[] = {
        {{0, 0, 5}, 0, 0},   {{5, 0, 0}, 0, 270},   {{-5, 0, 0}, 0, 90},
        {{5, 0, 5}, 0, 315}, {{0, 0, -5}, 90, 270}, {{0, 0, 5}, 90, 90},
    };
    for (const Case& c : cases) {
        player->GetTransform()->SetEulerAngles({0, c.yaw, 0});
        indicator->ShowIndicator(c.attacker);
        EXPECT_TRUE(arrow->ActiveSelf());
        const float angle = ArrowAngle();
        // Measures the difference the short way round, so 359.95 against 0 counts as 0.05 and not
        // as 359.95.
        EXPECT_LT(std::min(std::abs(angle - c.angle), 360 - std::abs(angle - c.angle)), 0.1f)
            << c.attacker.x << "," << c.attacker.z << " yaw " << c.yaw << ": " << angle;
    }
}

TEST_F(DamageIndicatorTest, EventShowsTheArrowForOneSecondAndANewHitRestartsTheSecond) {
    // Showing a hit may change z alone; the tilt set here on x and y has to survive.
    indicator->GetTransform()->SetLocalEulerAngles({10, 20, 0});
    EventListener::Dispatch(PathData::Event_ShowIndicator, Vector3{-5, 0, 0});
    EXPECT_TRUE(arrow->ActiveSelf());
    const Vector3 euler = indicator->GetTransform()->LocalEulerAngles();
    EXPECT_NEAR(euler.x, 10, 1e-3f);
    EXPECT_NEAR(euler.y, 20, 1e-3f);
    engine::Engine::RunFor(0.7f);
    EventListener::Dispatch(PathData::Event_ShowIndicator, Vector3{-5, 0, 0});
    // Now 1.4 seconds after the first hit but 0.7 after the second: the arrow would be gone had
    // the second hit not restarted the time. The next 0.4 brings it to 1.1.
    engine::Engine::RunFor(0.7f);
    EXPECT_TRUE(arrow->ActiveSelf());
    engine::Engine::RunFor(0.4f);
    EXPECT_FALSE(arrow->ActiveSelf());
}

TEST_F(DamageIndicatorTest, WithoutATargetTheArrowStaysHidden) {
    indicator->target.Reset();
    indicator->ShowIndicator({5, 0, 0});
    EXPECT_FALSE(arrow->ActiveSelf());
}

TEST_F(DamageIndicatorTest, AHitFromWherePlayerStandsLeavesNoBrokenAngle) {
    // Attacker and target coincide, so the direction has zero length and no bearing; the angle
    // must still be a number.
    indicator->ShowIndicator({0, 0, 0});
    EXPECT_FALSE(std::isnan(ArrowAngle()));
}
