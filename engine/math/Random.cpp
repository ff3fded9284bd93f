/*
 * Draws every random value from one shared 128-bit state through Next. Integers reject part of the
 * 32-bit range to stay even, floats use the top 24 bits, and shapes are sampled by drawing points
 * in a box until one fits. Those retries mean a call can consume a varying number of draws, so
 * after InitState a sequence repeats only if the same calls are made in the same order.
 */
#include "engine/math/Random.h"

#include <cmath>
#include <random>

namespace engine {

namespace {

struct State {
    std::uint32_t s[4];
};

// Advances x through the reference, so two calls in a row on the same seed yield different words.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

State Seeded(std::uint64_t seed) {
    std::uint64_t a = SplitMix64(seed);
    std::uint64_t b = SplitMix64(seed);
    return {{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
             static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)}};
}

// The system seed is taken on the first call, even when that call comes from InitState, which then
// overwrites it.
State& Current() {
    static State state = Seeded(std::random_device{}());
    return state;
}

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::uint32_t Next() {
    std::uint32_t* s = Current().s;
    std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint32_t t = s[1] << 9;
    // These updates feed each other, so their order is part of the generator; t must be saved
    // before s[1] changes.
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

// Uniform in [0, bound) without modulo bias.
std::uint32_t Below(std::uint32_t bound) {
    // This is 2^32 mod bound, and bound must not be zero. For bound 10 it is 6: dropping 0 to 5
    // leaves a count divisible by 10, so each remainder is equally likely.
    std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        std::uint32_t r = Next();
        if (r >= threshold) return r % bound;
    }
}

// Uniform in [0, 1).
float HalfOpen() {
    return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
}

} // namespace

void Random::InitState(std::uint32_t seed) {
    Current() = Seeded(seed);
}

int Random::Range(int min, int maxExclusive) {
    // 64-bit bounds keep high - low from overflowing, even across the whole int range.
    std::int64_t low = min;
    std::int64_t high = maxExclusive;
    if (low == high) return min;
    // Swapped bounds give (max, min].
    if (low > high) {
        // Range(5, 2) becomes [3, 6), giving 3, 4 or 5.
        low = maxExclusive + std::int64_t{1};
        high = min + std::int64_t{1};
    }
    return static_cast<int>(low + Below(static_cast<std::uint32_t>(high - low)));
}

float Random::Value() {
    return static_cast<float>(Next() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float min, float maxInclusive) {
    float t = Value();
    // Weighted form so both ends are hit exactly.
    float value = min * (1.0f - t) + maxInclusive * t;
    return Mathf::Clamp(value, Mathf::Min(min, maxInclusive), Mathf::Max(min, maxInclusive));
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        float sqr = p.SqrMagnitude();
        // Points very near the centre are redrawn, since dividing by a tiny length would magnify
        // rounding in the direction.
        if (sqr > 1e-4f) return p / std::sqrt(sqr);
    }
}

Quaternion Random::RotationUniform() {
    // Uniform over rotations from three uniform numbers.
    float u1 = HalfOpen();
    float a = 2.0f * Mathf::PI * HalfOpen();
    float b = 2.0f * Mathf::PI * HalfOpen();
    float s1 = std::sqrt(1.0f - u1);
    float s2 = std::sqrt(u1);
    return Quaternion{s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b), s2 * std::cos(b)}.Normalized();
}

} // namespace engine
