/*
 * Covers the 2D vector's angles, movement and conversions, with a few 4D checks alongside. Near is
 * used for computed results and Exact where the value must be hit without error.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

TEST(Vector2, SignedAngleIsPositiveCounterClockwise) {
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2::right(), {-1, 1}), 135, 1e-4f);
    EXPECT_TRUE(Near(Vector2::Perpendicular(Vector2::right()), Vector2::up()));
}

TEST(Vector2, MovesAndDampsTowardsATarget) {
    EXPECT_TRUE(Near(Vector2::MoveTowards({0, 0}, {0, 10}, 4), {0, 4}));
    // Only 1 unit is left of a step of 4, so the result must be the target itself, not a rounded
    // approach to it.
    EXPECT_TRUE(Vector2::Exact(Vector2::MoveTowards({0, 9}, {0, 10}, 4), {0, 10}));
    // SmoothDamp reads and updates velocity, so the same variable has to survive from call to
    // call; 600 frames of 1/60 make ten seconds.
    Vector2 value, velocity;
    for (int frame = 0; frame < 600; ++frame)
        value = Vector2::SmoothDamp(value, {5, 5}, velocity, 0.3f, 100, 1.0f / 60);
    EXPECT_TRUE(Near(value, {5, 5}, 1e-3f));
    EXPECT_TRUE(Near(Vector2::Reflect({1, -1}, Vector2::up()), {1, 1}));
    EXPECT_TRUE(Near(Vector2{0.0f, 3.0f}.Normalized(), Vector2::up()));
}

TEST(Vector2, ConvertsToAndFromTheOtherVectors) {
    Vector3 v3(Vector2{1, 2});
    EXPECT_TRUE(Vector3::Exact(v3, {1, 2, 0}));
    // Narrowing drops the last component, and widening from 2D fills z with 0.
    EXPECT_TRUE(Vector2::Exact(static_cast<Vector2>(Vector3{4, 5, 6}), {4, 5}));
    Vector4 v4(Vector3{1, 2, 3}, 1);
    EXPECT_TRUE(Vector4::Exact(v4, {1, 2, 3, 1}));
    EXPECT_TRUE(Vector3::Exact(static_cast<Vector3>(v4), {1, 2, 3}));
    EXPECT_EQ(Vector4::Dot({1, 2, 3, 4}, {1, 1, 1, 1}), 10);
    EXPECT_EQ(Vector4::MoveTowards({0, 0, 0, 0}, {0, 0, 0, 10}, 3), (Vector4{0, 0, 0, 3}));
}
