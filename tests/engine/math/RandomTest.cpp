/*
 * Exercises the random source, whose state is shared through static calls, so each test seeds it
 * first and its draws repeat from run to run. Bounds are asserted on every draw in long loops, and
 * coverage of the range is checked afterwards.
 */
#include "engine/math/Random.h"

#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using engine::Random;
using engine::Vector2;
using engine::Vector3;

namespace {

// Restarts the sequence and mixes five kinds of draw for 50 rounds, so two runs match only if each
// kind consumes the shared state identically.
std::vector<float> Draws(std::uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < 50; ++i) {
        values.push_back(static_cast<float>(Random::Range(0, 1000)));
        values.push_back(Random::Value());
        values.push_back(Random::Range(-5.0f, 5.0f));
        values.push_back(Random::InsideUnitSphere().x);
        values.push_back(Random::RotationUniform().w);
    }
    return values;
}

} // namespace

TEST(Random, SameSeedSameSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_EQ(Draws(0), Draws(0));
    EXPECT_NE(Draws(42), Draws(43));
}

TEST(Random, IntegerRangeExcludesTheUpperBound) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int v = Random::Range(-3, 7);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    // Of -3 to 6 inclusive, all ten values must turn up.
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 6), 5);
    for (int i = 0; i < 200; ++i) {
        // With the bounds reversed the second argument is still the excluded one: Range(5, 2)
        // gives 3, 4 or 5.
        int swapped = Random::Range(5, 2);
        ASSERT_GT(swapped, 2);
        ASSERT_LE(swapped, 5);
        // This span is 2^32 - 1, more than an int can hold, so a width computed in int would
        // overflow.
        int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
        ASSERT_GE(Random::Range(INT_MAX, INT_MIN), INT_MIN + 1);
    }
}

TEST(Random, RealRangesStayInsideTheirBounds) {
    Random::InitState(11);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float r = Random::Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
        float reversed = Random::Range(3.0f, -3.0f);
        ASSERT_GE(reversed, -3.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    // Guards against draws that stay in bounds but never get near the ends.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, GeometricDraws) {
    Random::InitState(3);
    Vector3 sum;
    for (int i = 0; i < 5000; ++i) {
        Vector3 inside = Random::InsideUnitSphere();
        ASSERT_LE(inside.SqrMagnitude(), 1.0f);
        sum += inside;
        ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        engine::Quaternion q = Random::RotationUniform();
        // The dot product of a quaternion with itself is its squared length, so this checks for
        // unit rotations.
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Centred on the origin, not biased to one octant.
    EXPECT_LT((sum / 5000).Magnitude(), 0.05f);
}
