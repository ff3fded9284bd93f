/*
 * Checks planes built from three points or from a normal and a point, comparing side, distance,
 * projection and ray results with hand-worked values.
 */
#include "engine/math/Plane.h"

#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

using engine::Plane;
using engine::Ray;
using engine::Vector3;
using mathtest::Near;

TEST(Plane, ThreePointsGiveTheLeftHandedNormal) {
    Plane ground(Vector3{0, 0, 0}, Vector3{0, 0, 1}, Vector3{1, 0, 0});
    EXPECT_TRUE(Near(ground.normal, Vector3::up()));
    EXPECT_TRUE(ground.GetSide({0, 1, 0}));
    EXPECT_FALSE(ground.GetSide({0, -1, 0}));
}

TEST(Plane, DistancesAndClosestPoint) {
    // The normal of length 4 has to be normalised before the offset is taken: distance is then -(1
    // * 2) = -2, and a point at y = 5 lies 5 - 2 = 3 above the plane.
    Plane p(Vector3::up() * 4, Vector3{0, 2, 0});
    EXPECT_FLOAT_EQ(p.distance, -2);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint({7, 5, -3}), 3);
    EXPECT_TRUE(Near(p.ClosestPointOnPlane({7, 5, -3}), {7, 2, -3}));
}

TEST(Plane, Raycast) {
    Plane ground(Vector3::up(), Vector3::zero());
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    const Case cases[] = {
        {Ray({0, 5, 0}, Vector3::down()), true, 5},
        {Ray({0, 5, 0}, {0, -1, 1}), true, 5 * std::sqrt(2.0f)},
        {Ray({0, -5, 0}, Vector3::up()), true, 5},
        {Ray({0, 5, 0}, Vector3::up()), false, -5},
        {Ray({0, 5, 0}, Vector3::forward()), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ray.direction));
        // Seeded with 123 to prove that a miss writes it too: -5 for a plane behind the ray, 0 for
        // a parallel one.
        float enter = 123;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
}
