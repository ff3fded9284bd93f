#pragma once

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

// Algorithms shared by Vector2, Vector3 and Vector4, written once over any vector type with the
// usual operators and static Dot.
namespace engine::detail {

template <class V> float SqrLength(const V& v) {
    return V::Dot(v, v);
}

template <class V> V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    V delta = target - current;
    float sqrDistance = SqrLength(delta);
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <class V> V ClampMagnitude(const V& v, float maxLength) {
    float sqrLength = SqrLength(v);
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

// Unsigned angle in degrees, 0 when either vector is (nearly) zero.
template <class V> float Angle(const V& from, const V& to) {
    float denominator = std::sqrt(SqrLength(from) * SqrLength(to));
    if (denominator < 1e-15f) return 0.0f;
    float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

// Critically damped spring on the whole vector, so the path stays straight.
template <class V>
V SmoothDamp(const V& current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V originalTarget = target;
    V change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        velocity = V{};
        return originalTarget;
    }
    return output;
}

} // namespace engine::detail
