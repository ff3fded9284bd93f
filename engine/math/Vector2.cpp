/*
 * Forwards the longer Vector2 operations to the shared vector templates; only the signed angle
 * adds a step of its own.
 */
#include "engine/math/Vector2.h"

#include "engine/math/VectorAlgorithms.h"

namespace engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    return detail::ClampMagnitude(v, maxLength);
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return detail::Angle(from, to);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product picks the side: from (1, 0) to (0, 1) it is 1, giving +90, so
    // counter-clockwise is positive.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return detail::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace engine
