#pragma once

#include <cstdint>

namespace castaway {

// The world generator's own random sequence (SplitMix64): fixed forever, so a seed always gives the
// same island whatever happens to the game's runtime generator.
class WorldRandom {
public:
    explicit WorldRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Value() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Range(double min, double max) { return min + (max - min) * Value(); }

private:
    std::uint64_t state;
};

} // namespace castaway
