#pragma once

#include <cstdint>

namespace castaway {

// Smooth 2D value noise on an integer lattice, plain arithmetic only (no library calls), so the same
// seed gives bit-identical heights on every build.
class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed(seed) {}

    // In [0, 1], one lattice cell per unit.
    double Sample(double x, double z) const;
    // Octaves of halving amplitude and doubling frequency, normalised to [0, 1].
    double Fractal(double x, double z, int octaves) const;
    // Sharp crests where the noise crosses its middle: 1 on a crest, 0 in the troughs.
    double Ridged(double x, double z, int octaves) const;

private:
    double Lattice(std::int64_t ix, std::int64_t iz) const;

    std::uint32_t seed;
};

} // namespace castaway
