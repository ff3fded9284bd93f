/*
 * Holds the Vector3 operations that need more than a line. Movement, clamping, unsigned angle and
 * damping are passed to shared helpers in detail, while signed angles, projection and turning are
 * worked out here with cross products and Quaternion.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Quaternion.h"
#include "engine/math/VectorAlgorithms.h"

namespace engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    return detail::ClampMagnitude(v, maxLength);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    return detail::Angle(from, to);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::AnyPerpendicular(Vector3 v) {
    Vector3 unit = v.Normalized();
    // Crossing with a nearly parallel axis would give almost nothing, so up replaces right once v
    // points mostly along x.
    return Cross(unit, std::fabs(unit.x) < 0.9f ? right() : up()).Normalized();
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sqr = onNormal.SqrMagnitude();
    if (sqr < Mathf::Epsilon) return zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (0, 2, 0) gives
    // (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return detail::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxDegreesDelta,
                               float maxMagnitudeDelta) {
    float currentLength = current.Magnitude();
    float targetLength = target.Magnitude();
    // A vector without length has no direction to turn, so this case moves in a straight line.
    if (currentLength < 1e-6f || targetLength < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 from = current / currentLength;
    Vector3 to = target / targetLength;
    float angle = Angle(from, to);
    Vector3 axis = Cross(from, to);
    // Parallel or opposite: any perpendicular axis turns the right way.
    if (axis.SqrMagnitude() < 1e-12f) axis = AnyPerpendicular(from);
    // The upper limit stops at target; a negative delta turns away and stops when pointing
    // opposite to it. At 50 degrees apart, -200 becomes -130.
    float step = Mathf::Clamp(maxDegreesDelta, angle - 180.0f, angle);
    Vector3 direction = Quaternion::AngleAxis(step, axis) * from;
    return direction * Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
}

} // namespace engine
