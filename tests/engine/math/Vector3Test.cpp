/*
 * Fixes the 3D vector's left-handed conventions and its behaviour on awkward input such as zero,
 * tiny and opposite vectors. The cases use inputs whose answers can be worked by hand. Near allows
 * for rounding, while Exact marks results that must be reached without error.
 */
#include "engine/math/Vector3.h"
#include "engine/math/Quaternion.h"

#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right()));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward()));
}

TEST(Vector3, AnglesAndTheirSigns) {
    struct Case {
        Vector3 from, to, axis;
        float signedAngle;
    };
    // The sign follows the left-handed turn about the axis, so forward to up about right is -90,
    // just as positive pitch tips forward down. Opposite vectors have a zero cross product and
    // must still give +180, and a zero vector gives 0 instead of a NaN.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), Vector3::up(), 90},
        {Vector3::forward(), Vector3::left(), Vector3::up(), -90},
        {Vector3::right(), Vector3::forward(), Vector3::up(), -90},
        {Vector3::forward(), Vector3::up(), Vector3::right(), -90},
        {Vector3::forward(), Vector3::down(), Vector3::right(), 90},
        {Vector3::forward(), {1, 0, 1}, Vector3::up(), 45},
        {Vector3::forward(), Vector3::back(), Vector3::up(), 180},
        {Vector3::forward(), Vector3::zero(), Vector3::up(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.from) + " -> " + testing::PrintToString(c.to));
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-3f);
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), std::fabs(c.signedAngle), 1e-3f);
    }
}

TEST(Vector3, EqualityIsApproximateExactIsBitwise) {
    Vector3 a{1, 2, 3};
    // Near 3 a float step is about 2.4e-7, so 3.000001f really is a different value: == accepts it
    // and Exact doesn't.
    EXPECT_EQ(a, (Vector3{1, 2, 3.000001f}));
    EXPECT_NE(a, (Vector3{1, 2, 3.0001f}));
    EXPECT_FALSE(Vector3::Exact(a, {1, 2, 3.000001f}));
    EXPECT_TRUE(Vector3::Exact(a, {1, 2, 3}));
}

TEST(Vector3, LengthsAndNormalising) {
    EXPECT_FLOAT_EQ((Vector3{3, 4, 12}).Magnitude(), 13);
    EXPECT_FLOAT_EQ((Vector3{3, 4, 12}).SqrMagnitude(), 169);
    EXPECT_TRUE(Near(Vector3{0, 0, 5}.Normalized(), Vector3::forward()));
    // A vector this short is treated as having no direction and becomes exactly zero instead of
    // being scaled up to unit length.
    EXPECT_TRUE(Vector3::Exact(Vector3{1e-7f, 0, 0}.Normalized(), Vector3::zero()));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 10, 0}, 2), {0, 2, 0}));
    // Already shorter than the limit, so it isn't stretched to 2.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 1, 0}, 2), {0, 1, 0}));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 1, 4}), 3);
}

TEST(Vector3, ProjectionsAndReflection) {
    Vector3 v{3, 4, 5};
    // The target need not be unit length: 8 / 4 = 2, times {0, 2, 0}, gives {0, 4, 0}.
    EXPECT_TRUE(Near(Vector3::Project(v, {0, 2, 0}), {0, 4, 0}));
    // Projecting on zero would divide by a squared length of 0, so zero is the agreed answer.
    EXPECT_TRUE(Near(Vector3::Project(v, Vector3::zero()), Vector3::zero()));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, Vector3::up() * 3), {3, 0, 5}));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}));
    EXPECT_TRUE(Near(Vector3::Min({1, 5, 3}, {2, 0, 3}), {1, 0, 3}));
    EXPECT_TRUE(Near(Vector3::Max({1, 5, 3}, {2, 0, 3}), {2, 5, 3}));
}

TEST(Vector3, LerpAndMoveTowards) {
    Vector3 a{0, 0, 0}, b{10, 0, 0};
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 0.3f), {3, 0, 0}));
    // Lerp clamps t = 2 to the end point, whereas LerpUnclamped below goes on past the start.
    EXPECT_TRUE(Near(Vector3::Lerp(a, b, 2), b));
    EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, -1), {-10, 0, 0}));
    EXPECT_TRUE(Near(Vector3::MoveTowards(a, b, 4), {4, 0, 0}));
    EXPECT_TRUE(Vector3::Exact(Vector3::MoveTowards({9, 0, 0}, b, 4), b));
    // With no distance left there is no direction to step in, and the result must still be the
    // target.
    EXPECT_TRUE(Vector3::Exact(Vector3::MoveTowards(b, b, 4), b));
}

TEST(Vector3, RotateTowardsTurnsAndResizes) {
    struct Case {
        Vector3 current, target;
        float maxDegrees, maxMagnitude;
        Vector3 expected;
    };
    // Direction and length are limited separately. In the second row the length may grow by 1 on
    // its way from 1 to 3 and so ends at 2. In the last row the zero target has no direction, so
    // the vector keeps its own and only shrinks, from 2 to 1.5.
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 30, 0, Quaternion::Euler(0, 30, 0) * Vector3::forward()},
        {Vector3::forward(), Vector3::right() * 3, 90, 1, Vector3::right() * 2},
        {Vector3::forward(), Vector3::right() * 3, 500, 500, Vector3::right() * 3},
        {Vector3::forward() * 2, Vector3::zero(), 10, 0.5f, Vector3::forward() * 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.target));
        EXPECT_TRUE(
            Near(Vector3::RotateTowards(c.current, c.target, c.maxDegrees, c.maxMagnitude), c.expected));
    }
    // Opposite vectors still turn by the step, staying at right angles to the start after 90.
    Vector3 turned = Vector3::RotateTowards(Vector3::forward(), Vector3::back(), 90, 0);
    // Many perpendicular directions are valid here, so the test asks for a right angle and unit
    // length, not for one vector.
    EXPECT_NEAR(Vector3::Dot(turned, Vector3::forward()), 0, 1e-5f);
    EXPECT_NEAR(turned.Magnitude(), 1, 1e-5f);
}

TEST(Vector3, SmoothDampConvergesAlongAStraightLine) {
    Vector3 from{0, 0, 0}, to{3, -4, 12}, velocity;
    Vector3 value = from;
    for (int frame = 0; frame < 600; ++frame) {
        value = Vector3::SmoothDamp(value, to, velocity, 0.4f, 10, 1.0f / 60);
        // The cross product is the sideways drift times the length of to - from, which is 13, so
        // drift is held below 1e-3 / 13.
        ASSERT_LT(Vector3::Cross(value - from, to - from).Magnitude(), 1e-3f) << "left the line at " << frame;
        // The small allowance is for rounding; a real overshoot would fail.
        ASSERT_LE((value - from).Magnitude(), (to - from).Magnitude() + 1e-4f) << "overshot at " << frame;
    }
    EXPECT_TRUE(Near(value, to, 1e-3f));
}
