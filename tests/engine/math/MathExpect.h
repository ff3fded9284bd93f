/*
 * Gives the math tests printable values and approximate comparisons. The PrintTo overloads feed
 * testing::PrintToString, which the comparison helpers use to build their failure messages. Those
 * helpers return an AssertionResult, so they belong inside EXPECT_TRUE, which then prints both
 * values instead of just "false".
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output and tolerance checks for the math types.
namespace engine {

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the types they print.
inline void PrintTo(Vector2 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(Vector3 v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(Quaternion q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(Color c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

} // namespace engine

namespace mathtest {

// Compares the length of the difference, not each component: being off by 1e-4 on both x and y is
// about 1.41e-4 and fails the default tolerance. A NaN component fails too, since its comparison
// is false.
inline testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected,
                                     float tolerance = 1e-4f) {
    if ((actual - expected).Magnitude() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance
                                       << " of " << testing::PrintToString(expected);
}

inline testing::AssertionResult Near(engine::Vector2 actual, engine::Vector2 expected,
                                     float tolerance = 1e-4f) {
    if ((actual - expected).Magnitude() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance
                                       << " of " << testing::PrintToString(expected);
}

// Same rotation (q and -q alike) within tolerance degrees.
inline testing::AssertionResult SameRotation(engine::Quaternion actual, engine::Quaternion expected,
                                             float toleranceDegrees = 0.01f) {
    // The limit is inclusive, as it is in Near.
    if (engine::Quaternion::Angle(actual, expected) <= toleranceDegrees) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << testing::PrintToString(actual) << " differs from " << testing::PrintToString(expected) << " by "
           << engine::Quaternion::Angle(actual, expected) << " degrees";
}

} // namespace mathtest
