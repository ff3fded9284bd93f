/*
 * Checks the axis-aligned box: building it from centre and full size, growing it, and testing it
 * against points, other boxes and rays. Extents are half the size, and the surface counts as part
 * of the box.
 */
#include "engine/math/Bounds.h"

#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

using engine::Bounds;
using engine::Ray;
using engine::Vector3;
using mathtest::Near;

TEST(Bounds, BuiltFromCentreAndSize) {
    Bounds b({1, 2, 3}, {2, 4, 6});
    EXPECT_TRUE(Near(b.extents, {1, 2, 3}));
    EXPECT_TRUE(Near(b.Min(), {0, 0, 0}));
    EXPECT_TRUE(Near(b.Max(), {2, 4, 6}));
    // Expand adds to the full size, so each face moves out by only 1.
    b.Expand(2);
    EXPECT_TRUE(Near(b.Size(), {4, 6, 8}));
}

TEST(Bounds, EncapsulateGrowsToHoldPointsAndBoxes) {
    // A box of zero size still holds its centre, which is why the minimum z stays 0 below.
    Bounds b({0, 0, 0}, {0, 0, 0});
    b.Encapsulate(Vector3{2, -1, 0});
    b.Encapsulate(Bounds({0, 0, 5}, {2, 2, 2}));
    EXPECT_TRUE(Near(b.Min(), {-1, -1, 0}));
    EXPECT_TRUE(Near(b.Max(), {2, 1, 6}));
    EXPECT_TRUE(b.Contains({2, 1, 6}));
    EXPECT_FALSE(b.Contains({2.01f, 1, 6}));
}

TEST(Bounds, IntersectsCountsTouching) {
    Bounds b({0, 0, 0}, {2, 2, 2});
    // The two boxes share only the face at x = 1.
    EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(b.Intersects(Bounds({0.5f, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f})));
    EXPECT_FALSE(b.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(Near(b.ClosestPoint({5, 0.5f, -3}), {1, 0.5f, -1}));
    EXPECT_FLOAT_EQ(b.SqrDistance({4, 0, 0}), 9);
}

TEST(Bounds, IntersectRay) {
    Bounds b({0, 0, 10}, {2, 2, 2});
    struct Case {
        Ray ray;
        bool hit;
        float distance;
    };
    // A start inside the box gives distance 0. The diagonal ray enters after 4 units on both x and
    // z, so its distance is 4 * sqrt(2), measured along a unit direction.
    const Case cases[] = {
        {Ray({0, 0, 0}, Vector3::forward()), true, 9},
        {Ray({0, 5, 10}, Vector3::down()), true, 4},
        {Ray({0, 0, 0}, Vector3::back()), false, 0},
        {Ray({0, 3, 0}, Vector3::forward()), false, 0},
        {Ray({0, 0, 10}, Vector3::right()), true, 0},
        {Ray({-5, 0, 5}, {1, 0, 1}), true, std::sqrt(2.0f) * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ray.origin) + " along " +
                     testing::PrintToString(c.ray.direction));
        // Starts at an impossible value, so a hit that leaves the distance unwritten fails.
        float distance = -1;
        EXPECT_EQ(b.IntersectRay(c.ray, distance), c.hit);
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f);
        }
    }
}
