/*
 * Pins down the scalar helpers in Mathf, above all at their edges: ties, overflow, NaN, empty
 * ranges and angle wrap-around. Most checks are single calls with known results; SmoothDamp is
 * instead run frame by frame, because its behaviour depends on the velocity carried from one call
 * to the next.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using engine::Mathf;

TEST(Mathf, RoundsHalvesToEven) {
    struct Case {
        float input, expected;
    };
    // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. -0 compares equal to 0, so the
    // sign of a zero isn't checked.
    const Case cases[] = {{2.5f, 2},   {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {1.5f, 2},
                          {-0.5f, -0}, {2.4f, 2}, {2.6f, 3},   {-2.6f, -3}, {7.0f, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.input), c.expected) << c.input;
        EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.expected)) << c.input;
    }
}

TEST(Mathf, IntConversionsFloorCeilAndSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::FloorToInt(2.9999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.0001f), 3);
    // Converting an out-of-range float or NaN to int is undefined in C++, so these results need
    // explicit handling before the cast.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
}

TEST(Mathf, ClampAndInterpolation) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
    EXPECT_EQ(Mathf::Lerp(10, 20, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    // Only 1 unit remains, so the step of 3 stops at the target.
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    // From 10 to 350 is +340, which wraps to -20. Whole turns drop out (720 counts as 0), and an
    // exact half turn comes out as +180, not -180.
    const Case cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180},
                          {0, 190, -170}, {720, 45, 45}, {-90, 90, 180}};
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current;
    // Blending may leave the 0..360 range, so Repeat folds the result before the comparison.
    EXPECT_NEAR(Mathf::Repeat(Mathf::LerpAngle(350, 10, 0.5f), 360), 0, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    EXPECT_NEAR(Mathf::Repeat(Mathf::MoveTowardsAngle(350, 10, 50), 360), 10, 1e-4f);
}

TEST(Mathf, RepeatAndPingPongStayInRange) {
    EXPECT_EQ(Mathf::Repeat(370, 360), 10.0f);
    EXPECT_EQ(Mathf::Repeat(-1, 360), 359.0f);
    EXPECT_EQ(Mathf::Repeat(360, 360), 0.0f);
    // -1e-7 + 360 rounds to exactly 360 in float, so the result has to be kept below the length
    // explicitly.
    EXPECT_LT(Mathf::Repeat(-1e-7f, 360), 360.0f);
    EXPECT_EQ(Mathf::PingPong(3, 2), 1.0f);
    // The pattern repeats every 4 units, so 5 reads like 1.
    EXPECT_EQ(Mathf::PingPong(5, 2), 1.0f);
    EXPECT_EQ(Mathf::PingPong(2, 2), 2.0f);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // A gap of 0.5 is tiny relative to 1e6, whereas next to zero even 1e-30 counts as different.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float from, to, smoothTime, maxSpeed;
    };
    const Case cases[] = {
        {0, 10, 0.3f, Mathf::Infinity}, {10, -5, 1.0f, Mathf::Infinity}, {0, 100, 0.2f, 20}};
    const float dt = 1.0f / 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // SmoothDamp updates velocity in place; it must persist across the loop for the motion to
        // be smooth.
        float value = c.from, velocity = 0;
        // Ten seconds at 60 frames per second. The capped case needs at least 5 of them to cover
        // 100 units at speed 20.
        for (int frame = 0; frame < 60 * 10; ++frame) {
            float previous = value;
            value = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, dt);
            ASSERT_LE(std::fabs(value - c.from), std::fabs(c.to - c.from) + 1e-4f)
                << "overshot at frame " << frame;
            // Only the capped case is really limited here, to 20 / 60 or about 0.33 per frame;
            // infinite speeds make the bound infinite.
            ASSERT_LE(std::fabs(value - previous), c.maxSpeed * dt + 1e-3f) << "too fast at frame " << frame;
        }
        EXPECT_NEAR(value, c.to, 1e-3f);
        EXPECT_NEAR(velocity, 0, 1e-2f);
    }
}
