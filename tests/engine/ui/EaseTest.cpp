/*
 * Checks the end values of the easing curves, including times outside 0 to 1, and a few points
 * that give them their character.
 */
#include "engine/ui/Ease.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on consecutive enumerators with OutBounce last; a curve placed after it would not be
    // covered.
    for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(ease, 1.0f), 1.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(ease, -0.5f), 0.0f) << e;
        EXPECT_FLOAT_EQ(Evaluate(ease, 2.0f), 1.0f) << e;
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    // OutQuad mirrors InQuad: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f); // overshoots
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);  // pulls back first
}
