/*
 * Checks rectangle edges, containment and overlap, including rectangles of negative size, which
 * must cover the same area as their positive twins.
 */
#include "engine/math/Rect.h"

#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Vector2;
using mathtest::Near;

TEST(Rect, EdgesCentreAndNegativeSizes) {
    Rect r{10, 20, 100, 50};
    EXPECT_TRUE(Near(r.Center(), {60, 45}));
    EXPECT_TRUE(Near(r.Min(), {10, 20}));
    EXPECT_TRUE(Near(r.Max(), {110, 70}));
    // Starts at the far corner: 110 - 100 = 10 and 70 - 50 = 20 give the same minimum.
    Rect flipped{110, 70, -100, -50};
    EXPECT_TRUE(Near(flipped.Min(), {10, 20}));
    EXPECT_TRUE(Near(flipped.Max(), {110, 70}));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 110, 70), r);
    r.SetCenter({0, 0});
    EXPECT_EQ(r, (Rect{-50, -25, 100, 50}));
}

TEST(Rect, ContainsIsHalfOpen) {
    Rect r{0, 0, 10, 10};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {{{5, 5}, true},   {{0, 0}, true},       {{10, 5}, false},
                          {{5, 10}, false}, {{-0.01f, 5}, false}, {{9.99f, 9.99f}, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << "," << c.point.y;
        // The flipped square also spans 0 to 10, and its minimum edges stay inside and its maximum
        // edges outside.
        EXPECT_EQ((Rect{10, 10, -10, -10}).Contains(c.point), c.inside) << "flipped";
    }
}

TEST(Rect, OverlapsNeedsSharedArea) {
    Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));
    // Touches r only along x = 10, which has no area.
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));
    EXPECT_FALSE(r.Overlaps({-5, 11, 30, 5}));
}
