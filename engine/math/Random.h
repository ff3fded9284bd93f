#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {

// The one game-wide random generator (xoshiro128**). Seeded from the system at start-up;
// InitState makes every following draw reproducible.
// Main thread only.
class Random {
public:
    static void InitState(std::uint32_t seed);

    // Integer in [min, maxExclusive); min when the range is empty. With min > max the roles swap:
    // a value in (max, min].
    static int Range(int min, int maxExclusive);
    // Real in [min, maxInclusive], both ends reachable.
    static float Range(float min, float maxInclusive);
    // Real in [0, 1], both ends reachable.
    static float Value();

    static Vector3 InsideUnitSphere();
    static Vector2 InsideUnitCircle();
    static Vector3 OnUnitSphere();
    static Quaternion RotationUniform();
};

} // namespace engine
