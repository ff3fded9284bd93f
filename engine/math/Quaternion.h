#pragma once

#include "engine/math/Vector3.h"

#include <cmath>
#include <cstring>

namespace engine {

// Unit quaternion rotation. Angles are in degrees. Euler angles are applied z, then x, then y
// (roll, pitch, yaw) and read back in [0, 360). Rotations follow the left-hand rule: a positive
// angle about an axis turns clockwise when looking along the axis, so Euler(0, 90, 0) turns forward
// into right and Euler(90, 0, 0) turns forward into down.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Each angle in [0, 360); float noise next to 0 reads as exactly 0. At pitch +-90 the roll is
    // folded into the yaw and reads 0.
    Vector3 EulerAngles() const;

    // axis need not be unit length; a zero axis gives identity.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // angle in degrees and a unit axis (any axis for identity).
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // Rotation whose forward is forward and whose up is as close to up as possible. A zero forward
    // gives identity; a forward parallel to up turns forward() onto it by the shortest arc.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Inverse(Quaternion q);
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }

    // Normalised linear blend along the shorter path; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Spherical blend along the shorter path; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // a * b applies b first, then a.
    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    constexpr Vector3 operator*(Vector3 v) const {
        // v + 2w(u x v) + 2u x (u x v), u = (x, y, z)
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Approximate: the same rotation within about 0.16 degrees (q and -q are the same rotation).
    bool operator==(Quaternion o) const { return std::fabs(Dot(*this, o)) > 0.999999f; }
    // Bit for bit.
    static bool Exact(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

} // namespace engine
