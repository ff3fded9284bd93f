/*
 * Pins down the rotation conventions the rest of the engine can rely on: left-handed axes, angles
 * in degrees, and Euler turns applied z, x, y. Most tests build a rotation one way and compare it
 * with the same rotation built through Euler, so the Euler axis test is the footing for the
 * others. Results are compared either as turned vectors or with SameRotation, because one rotation
 * can have several Euler triples and two quaternions of opposite sign.
 */
#include "engine/math/Quaternion.h"

#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

using engine::Quaternion;
using engine::Vector3;
using mathtest::Near;
using mathtest::SameRotation;

TEST(Quaternion, EulerTurnsAxesTheLeftHandedWay) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // Quarter turns carry one axis exactly onto another, so a flipped sign or a swapped order
    // can't hide in the tolerance. For {0, 90, 90} the z turn takes up to left, then the y turn
    // takes left to forward; the other order would leave up at left.
    const Case cases[] = {
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 0, 90}, Vector3::up(), Vector3::left()},
        // Order z, then x, then y.
        {{90, 90, 0}, Vector3::right(), Vector3::back()},
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.euler));
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
    }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 euler, expected;
    };
    // Expected angles are wrapped by whole turns: -30 becomes 330, -90 becomes 270 and 400 becomes
    // 40. With pitch at 90 only yaw minus roll matters, so 30 and 40 read back as -10, which is
    // 350; at 270 it is their sum, 70.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{350, 200, 5}, {350, 200, 5}},
        {{80, 190, 359}, {80, 190, 359}},
        {{300, 10, 170}, {300, 10, 170}},
        {{0, 270, 0}, {0, 270, 0}},
        {{-30, -90, 400}, {330, 270, 40}},
        {{0, -0.0f, 720}, {0, 0, 0}},
        // Pitch beyond 90 comes back as the equal rotation with pitch in range.
        {{120, 0, 0}, {60, 180, 180}},
        // At the poles the roll folds into the yaw.
        {{90, 30, 40}, {90, 350, 0}},
        {{270, 30, 40}, {270, 70, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.euler));
        Vector3 angles = Quaternion::Euler(c.euler).EulerAngles();
        EXPECT_TRUE(Near(angles, c.expected, 1e-2f)) << testing::PrintToString(angles);
        // The range is half open, so 360 itself has to come back as 0. The sign bit is tested
        // separately because -0.0f passes the >= 0 comparison.
        for (float a : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
            EXPECT_FALSE(std::signbit(a));
        }
        // Ties the angles back to the input as a rotation, which also covers the rows whose triple
        // legitimately changes, such as {120, 0, 0}.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), Quaternion::Euler(c.euler)));
    }
}

TEST(Quaternion, EulerRoundTripsOverAGrid) {
    // Pitch stops at 85 on both sides to stay clear of the poles, where yaw and roll can't be told
    // apart. Inside that range each triple has to read back as itself, not just as an equal
    // rotation.
    for (float x = -85; x <= 85; x += 17)
        for (float y = 0; y < 360; y += 37)
            for (float z = 0; z < 360; z += 41) {
                Quaternion q = Quaternion::Euler(x, y, z);
                EXPECT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q, 0.05f))
                    << x << " " << y << " " << z;
                // Pitch is read back in 0 to 360, so a grid value of -85 is expected as 275.
                EXPECT_TRUE(Near(q.EulerAngles(), {x < 0 ? x + 360 : x, y, z}, 0.05f))
                    << x << " " << y << " " << z;
            }
}

TEST(Quaternion, LookRotationKnownValues) {
    struct Case {
        Vector3 forward, up, expectedEuler;
    };
    // Positive pitch tips forward downwards, so looking up at 45 degrees reads as 360 - 45 = 315.
    // When forward is parallel to up, the roll is undefined by the inputs, and the expected result
    // is a plain pitch of 90 or 270 without yaw or roll.
    const Case cases[] = {
        {Vector3::forward(), Vector3::up(), {0, 0, 0}},
        {Vector3::right(), Vector3::up(), {0, 90, 0}},
        {Vector3::back(), Vector3::up(), {0, 180, 0}},
        {Vector3::left(), Vector3::up(), {0, 270, 0}},
        {{1, 0, 1}, Vector3::up(), {0, 45, 0}},
        {{0, 1, 1}, Vector3::up(), {315, 0, 0}},
        {Vector3::down(), Vector3::up(), {90, 0, 0}},
        {Vector3::up(), Vector3::up(), {270, 0, 0}},
        {Vector3::forward(), Vector3::right(), {0, 0, 270}},
        // up need not be perpendicular to forward.
        {Vector3::right(), {0.5f, 1, 0}, {0, 90, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.forward) + " up " + testing::PrintToString(c.up));
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q.EulerAngles(), c.expectedEuler, 1e-2f)) << testing::PrintToString(q.EulerAngles());
        // The rotated axis keeps length 1, so inputs such as {1, 0, 1} must be normalised before
        // comparing.
        EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.Normalized()));
    }
}

TEST(Quaternion, LookRotationOfZeroIsIdentity) {
    // A zero vector gives no direction to look in. Exact demands the identity itself, where ==
    // would also take a near miss.
    EXPECT_TRUE(Quaternion::Exact(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
}

TEST(Quaternion, LookRotationKeepsUpInThePlaneOfForwardAndUp) {
    Vector3 forward{0.3f, -0.4f, 0.8f};
    Quaternion q = Quaternion::LookRotation(forward);
    Vector3 up = q * Vector3::up();
    // Three conditions fix the roll: up points to the upper side, is perpendicular to forward, and
    // right stays level. Dropping the first would let an upside-down result pass.
    EXPECT_GT(up.y, 0.0f);
    EXPECT_NEAR(Vector3::Dot(up, forward.Normalized()), 0.0f, 1e-5f);
    EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);
}

TEST(Quaternion, AngleAxisMatchesEulerAndRoundTrips) {
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::up()), Quaternion::Euler(0, 90, 0)));
    // The axis has length 5 and must not scale the angle: -30 degrees about right is a pitch of
    // 330.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(-30, Vector3::right() * 5), Quaternion::Euler(330, 0, 0)));
    // A zero axis can't be normalised, so the angle of 45 is ignored.
    EXPECT_TRUE(Quaternion::Exact(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity()));
    float angle = 0;
    Vector3 axis;
    // The axis goes in with length sqrt(14) and is expected back with length 1.
    Quaternion::AngleAxis(70, {1, 2, 3}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3{1, 2, 3}.Normalized()));
}

TEST(Quaternion, FromToRotationMapsFromOntoTo) {
    // Opposite vectors have a zero cross product and so no unique turning axis; any perpendicular
    // one will do, which is why only the mapped vector is checked. The last pair shows that
    // differing lengths don't matter.
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::up(), Vector3::forward()},   {{1, 2, 3}, {-3, 0.5f, 2}},
        {Vector3::forward(), Vector3::back()}, {Vector3::right(), Vector3::left()},
        {Vector3::up(), Vector3::up() * 3},
    };
    for (auto [from, to] : cases) {
        SCOPED_TRACE(testing::PrintToString(from) + " -> " + testing::PrintToString(to));
        EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized()));
    }
}

TEST(Quaternion, SlerpAndLerpFollowTheShorterArc) {
    // Yaws of 10 and 350 are 20 degrees apart through zero, so halfway is 0. Blending the long way
    // round would end at 180.
    Quaternion a = Quaternion::Euler(0, 10, 0);
    Quaternion b = Quaternion::Euler(0, 350, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::identity()));

    Quaternion quarter = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 0.5f), Quaternion::Euler(0, 45, 0)));
    // A third of the way tells an even turn rate apart from a straight blend, which agrees with it
    // at the midpoint.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 1.0f / 3),
                             Quaternion::Euler(0, 30, 0)));
    // Slerp clamps t to 1 and stays at 90 degrees, while the unclamped form carries on to 2 * 90 =
    // 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 2.0f), quarter));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), quarter, 2.0f),
                             Quaternion::Euler(0, 180, 0)));
    // A negated end quaternion is the same rotation and must not take the long way round.
    Quaternion negated{-quarter.x, -quarter.y, -quarter.z, -quarter.w};
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::identity(), negated, 0.5f), Quaternion::Euler(0, 45, 0)));
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(
        SameRotation(Quaternion::RotateTowards(Quaternion::identity(), to, 30), Quaternion::Euler(0, 30, 0)));
    // A step larger than the 90 degrees left lands on the target instead of passing it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), to, 500), to));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, 100, 0)), 70, 1e-2f);
    // The angle between rotations is the shorter one: 360 - 270 = 90.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 270, 0)), 90, 1e-2f);
}

TEST(Quaternion, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(25, 140, -60);
    Vector3 v{1, -2, 3};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    // Products apply the right-hand factor first.
    Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::up(), yaw * (pitch * Vector3::up())));
    // Pitch takes up to forward, then yaw takes forward to right. Yaw first would leave up alone
    // and end at forward.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::up(), Vector3::right()));
}

TEST(Quaternion, EqualityIsApproximateAndIgnoresSign) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    // A roll difference of 0.05 degrees still counts as equal and one degree doesn't.
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.05f));
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
    EXPECT_EQ(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));
}
