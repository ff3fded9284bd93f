/*
 * Hashes lattice points to fixed pseudo-random values and blends them into continuous noise.
 * Sample mixes the four corners around a point, Fractal sums Sample over several scales, and
 * Ridged folds the result of Fractal.
 */
#include "content/world/ValueNoise.h"

#include <cmath>

namespace castaway {

namespace {

double Fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

} // namespace

double ValueNoise::Lattice(std::int64_t ix, std::int64_t iz) const {
    // The casts wrap negative coordinates into 32 bits, so they hash like others; equal inputs
    // give equal values.
    std::uint32_t h = static_cast<std::uint32_t>(ix) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(iz) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x85ebca6bu;
    h ^= h >> 16;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return static_cast<double>(h) / 4294967295.0;
}

double ValueNoise::Sample(double x, double z) const {
    // Floor, not truncation, keeps the fraction within 0 to 1 for negative coordinates too.
    const double fx = std::floor(x);
    const double fz = std::floor(z);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iz = static_cast<std::int64_t>(fz);
    const double tx = Fade(x - fx);
    const double tz = Fade(z - fz);
    const double a = Lattice(ix, iz) + (Lattice(ix + 1, iz) - Lattice(ix, iz)) * tx;
    const double b = Lattice(ix, iz + 1) + (Lattice(ix + 1, iz + 1) - Lattice(ix, iz + 1)) * tx;
    return a + (b - a) * tz;
}

double ValueNoise::Fractal(double x, double z, int octaves) const {
    double sum = 0.0;
    double amplitude = 1.0;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += Sample(x, z) * amplitude;
        total += amplitude;
        amplitude *= 0.5;
        // Offset each octave so lattice points of different octaves do not line up.
        x = x * 2.0 + 17.31;
        z = z * 2.0 - 9.77;
    }
    // `octaves` must be at least 1, or this divides by zero. Three octaves total 1.75.
    return sum / total;
}

double ValueNoise::Ridged(double x, double z, int octaves) const {
    const double n = Fractal(x, z, octaves);
    // 0.5 gives 1, 0.25 gives 0.5, and 0 or 1 gives 0.
    return 1.0 - std::fabs(2.0 * n - 1.0);
}

} // namespace castaway
