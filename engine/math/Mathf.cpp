/*
 * Implements the scalar helpers for easing, angles, rounding and wrapping. The angle functions go
 * through DeltaAngle, which relies on Repeat, and the int conversions share ToInt.
 */
#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine {

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returns the target itself once in range, so repeated calls arrive exactly. A negative
    // maxDelta moves away: from 0 towards 10 by -2 gives -2.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ is flat at both ends; t = 0.25 gives 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // The result is not wrapped: from 350 to 10 at t = 0.5 it is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current + delta rather than target, to take the short way round: from 350 towards 10
    // by 5 gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The floor keeps the division below finite.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x): for x = 1 both are about 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the offset caps the speed. The target is then pulled closer to match, which is why
    // the original is kept for the overshoot test.
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

bool Mathf::Approximately(float a, float b) {
    float scale = std::max(std::fabs(a), std::fabs(b));
    // Near 1000 the tolerance is 0.001; the absolute floor takes over close to zero.
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::min() * 8.0f);
}

namespace {

// Saturating float to int conversion; NaN becomes 0.
int ToInt(float f) {
    if (std::isnan(f)) return 0;
    if (f <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    // The int maximum rounds up to 2^31 as a float, so >= is needed to keep that value from the
    // cast.
    if (f >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(f);
}

} // namespace

float Mathf::Round(float f) {
    return std::nearbyint(f);
}

int Mathf::RoundToInt(float f) {
    return ToInt(std::nearbyint(f));
}

int Mathf::FloorToInt(float f) {
    return ToInt(std::floor(f));
}

int Mathf::CeilToInt(float f) {
    return ToInt(std::ceil(f));
}

float Mathf::Repeat(float t, float length) {
    // Float error can land exactly on length for tiny negative t.
    float r = Clamp(t - std::floor(t / length) * length, 0.0f, length);
    return r == length ? 0.0f : r;
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 gives 3 - |4 - 3| = 2.
    return length - std::fabs(t - length);
}

} // namespace engine
