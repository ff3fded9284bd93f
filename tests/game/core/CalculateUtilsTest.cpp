/*
 * Checks the text, number, angle and child-search helpers of CalculateUtils against fixed inputs
 * with known results. The first tests pass plain values and need no engine; the later ones place
 * objects and so use a fixture that resets the engine before and after each test, which keeps
 * objects of one test out of the next. Angles are in degrees and compared within 1e-3 because they
 * come from floating-point trigonometry.
 */
#include "game/core/CalculateUtils.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace std::chrono;

TEST(CalculateUtilsTest, NumberToMinute) {
    // Zero and negative input share one text with a single seconds digit, while positive input
    // pads the seconds to two. Minutes do not carry into hours, so 3600 gives 60 minutes.
    const std::pair<int, const char*> cases[] = {
        {0, "0分0秒"},   {-3, "0分0秒"},  {5, "0分05秒"},  {59, "0分59秒"},
        {60, "1分00秒"}, {65, "1分05秒"}, {90, "1分30秒"}, {3600, "60分00秒"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CalculateUtils::NumberToMinute(seconds), text) << seconds;
}

TEST(CalculateUtilsTest, SoleIdHasNoLeadingZeros) {
    // A local_days value carries no time zone, so the expected text is the same on every machine.
    const LocalTime::DateTime at = local_days{year{2024} / March / 2} + hours{9} + minutes{5} + seconds{7};
    EXPECT_EQ(CalculateUtils::GetSoleID(at), "2024:3:2:9:5:7");
    const LocalTime::DateTime late =
        local_days{year{2023} / December / 31} + hours{23} + minutes{59} + seconds{59};
    EXPECT_EQ(CalculateUtils::GetSoleID(late), "2023:12:31:23:59:59");
}

TEST(CalculateUtilsTest, SoleIdOfNowIsTheLocalClock) {
    // The second may change between these calls, so the middle id has to match one neighbour, not
    // both.
    const auto before = CalculateUtils::GetSoleID(LocalTime::Now());
    const auto now = CalculateUtils::GetSoleID();
    const auto after = CalculateUtils::GetSoleID(LocalTime::Now());
    EXPECT_TRUE(now == before || now == after) << now;
}

TEST(CalculateUtilsTest, SwitchNumberExtentMapsLinearlyWithoutClamping) {
    // 5 lies halfway through 0..10 and gives 50; 15 lies one and a half lengths in and gives 150.
    // In the last case 2 is halfway from 1 to 3, and halfway from 10 down to -10 is 0, so the
    // output range may descend.
    EXPECT_FLOAT_EQ(CalculateUtils::SwitchNumberExtent(5, 0, 10, 0, 100), 50);
    EXPECT_FLOAT_EQ(CalculateUtils::SwitchNumberExtent(15, 0, 10, 0, 100), 150);
    EXPECT_FLOAT_EQ(CalculateUtils::SwitchNumberExtent(2, 1, 3, 10, -10), 0);
}

TEST(CalculateUtilsTest, SignedVectorAngle) {
    using engine::Vector3;
    // The sign follows the turn about y: toward the right is positive, toward the left negative.
    const std::tuple<Vector3, Vector3, float> cases[] = {
        {Vector3::forward(), Vector3::right(), 90},  {Vector3::forward(), Vector3::left(), -90},
        {Vector3::forward(), Vector3::forward(), 0}, {Vector3::forward(), Vector3::back(), 180},
        {Vector3::forward(), {1, 0, 1}, 45},         {Vector3::forward(), {-1, 0, 1}, -45},
        {Vector3::forward(), Vector3::up(), 90}, // no turn about y counts as positive
    };
    for (const auto& [a, b, angle] : cases) {
        EXPECT_NEAR(CalculateUtils::GetVectorAngle(a, b), angle, 1e-3f) << b.x << "," << b.y << "," << b.z;
    }
}

class CalculateUtilsSceneTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    static engine::Transform* Make(const char* name, engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent)->GetTransform();
    }
};

TEST_F(CalculateUtilsSceneTest, ForwardAngleMeasuresFromTheObjectToTheTarget) {
    auto* origin = Make("Player");
    origin->SetPosition({10, 0, 10});
    origin->SetRotation(engine::Quaternion::Euler(0, 90, 0)); // facing +x
    // The target is 10 units ahead along +x, so the angle is 0 although the world forward axis is
    // +z.
    EXPECT_NEAR(CalculateUtils::GetForwardVector3Angle(origin, {20, 0, 10}), 0, 1e-3f);
    EXPECT_NEAR(CalculateUtils::GetForwardVector3Angle(origin, {10, 0, 0}), 90, 1e-3f);
    EXPECT_NEAR(CalculateUtils::GetForwardVector3Angle(origin, {10, 0, 20}), -90, 1e-3f);
    // The offset is (-10, 0, -10), which lies 135 degrees to the right of +x.
    EXPECT_NEAR(CalculateUtils::GetForwardVector3Angle(origin, {0, 0, 0}), 135, 1e-3f);
}

TEST_F(CalculateUtilsSceneTest, Look2DTargetAngleTurnsUpTowardTheTarget) {
    auto* arrow = Make("Arrow");
    arrow->SetPosition({100, 100, 0});
    // A target straight above is 0, one to the right -90 and one to the left 90; straight below
    // comes out as -180, not 180. The rows starting at 30 and 270 show that the current rotation
    // does not leak into the result.
    const std::tuple<float, engine::Vector3, float> cases[] = {
        {0, {100, 200, 0}, 0},  {0, {200, 100, 0}, -90}, {0, {0, 100, 0}, 90},
        {30, {100, 200, 0}, 0}, {0, {100, 0, 0}, -180},  {270, {200, 100, 0}, -90},
    };
    for (const auto& [currentZ, target, expectedZ] : cases) {
        arrow->SetEulerAngles({0, 0, currentZ});
        const auto euler = CalculateUtils::Look2DTargetAngle(arrow, target);
        EXPECT_EQ(euler.x, 0);
        EXPECT_EQ(euler.y, 0);
        EXPECT_NEAR(euler.z, expectedZ, 1e-3f) << currentZ << " -> " << target.x << "," << target.y;
    }
}

TEST_F(CalculateUtilsSceneTest, FindChlidInAllPrefersDirectChildrenThenSearchesDepthFirst) {
    auto* root = Make("Root");
    auto* a = Make("A", root);
    // Both deep targets sit at the same depth, so only the order of the branches decides: A comes
    // before B.
    auto* deepTarget = Make("Target", Make("A1", a));
    Make("Target", Make("B1", Make("B", root)));
    EXPECT_EQ(CalculateUtils::FindChlidInAll(root, "Target"), deepTarget);

    // Added last, yet it wins over the one below A, because direct children are compared before
    // any branch is entered.
    auto* direct = Make("Target", root);
    EXPECT_EQ(CalculateUtils::FindChlidInAll(root, "Target"), direct);

    auto* hidden = Make("Hidden", a);
    // Inactive objects are found too.
    hidden->GetGameObject()->SetActive(false);
    EXPECT_EQ(CalculateUtils::FindChlidInAll(root, "Hidden"), hidden);
    EXPECT_EQ(CalculateUtils::FindChlidInAll(root, "Missing"), nullptr);
    // The search covers descendants only, so the root does not match its own name.
    EXPECT_EQ(CalculateUtils::FindChlidInAll(root, "Root"), nullptr);
    EXPECT_EQ(CalculateUtils::FindChlidInAll(nullptr, "Target"), nullptr);
}

} // namespace
