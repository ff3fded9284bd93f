/*
 * Builds, combines and inverts 4x4 transforms that act on column vectors: translation sits in
 * column 3, and in A * B the right-hand matrix applies first. Translate and Scale are special
 * cases of TRS, which starts from Rotate. Determinant and Inverse share one cofactor routine,
 * which reads the raw column-major array instead of going through (row, column). The Multiply
 * functions extend a Vector3 with w = 1 for points, which translation moves, or w = 0 for
 * directions, which it does not.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Vector4 Matrix4x4::GetColumn(int column) const {
    const Matrix4x4& a = *this;
    return {a(0, column), a(1, column), a(2, column), a(3, column)};
}

Vector4 Matrix4x4::GetRow(int row) const {
    const Matrix4x4& a = *this;
    return {a(row, 0), a(row, 1), a(row, 2), a(row, 3)};
}

void Matrix4x4::SetColumn(int column, Vector4 v) {
    for (int row = 0; row < 4; ++row)
        (*this)(row, column) = v[row];
}

void Matrix4x4::SetRow(int row, Vector4 v) {
    for (int column = 0; column < 4; ++column)
        (*this)(row, column) = v[column];
}

// Gives translation * rotation * scale without two full products, so a point is scaled first, then
// rotated, then moved. With scale 2, no rotation and position (5, 0, 0), the point (1, 0, 0) lands
// on (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        // Scaling whole columns applies the factors along the object's own axes, before rotation;
        // scaling rows would stretch along the parent's axes instead.
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    return TRS(offset, Quaternion::identity(), Vector3::one());
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    // The formulas below hold only for a unit quaternion. The parameter is a copy, so the caller's
    // value is untouched.
    q.Normalize();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Identity supplies the last row and column, leaving just the 3x3 part to fill in.
    Matrix4x4 r = identity();
    // For 90 degrees about y, q.y and q.w are about 0.707, so yy and wy are 0.5. That makes r(0,
    // 0) = 0, r(0, 2) = 1 and r(2, 0) = -1, turning +z into +x.
    r(0, 0) = 1.0f - 2.0f * (yy + zz);
    r(0, 1) = 2.0f * (xy - wz);
    r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz);
    r(1, 1) = 1.0f - 2.0f * (xx + zz);
    r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy);
    r(2, 1) = 2.0f * (yz + wx);
    r(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    return TRS(Vector3::zero(), Quaternion::identity(), scale);
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    // The cotangent of half the vertical field of view: 90 degrees gives 1, and 60 degrees about
    // 1.73. A wider view therefore shrinks what is drawn.
    float f = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // Only the non-zero entries are assigned below, so this depends on the default constructor
    // zeroing the rest.
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // These two entries map depth to [-1, 1] after the division by w. With zNear 1 and zFar 3 they
    // are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
    r(2, 2) = (zFar + zNear) / (zFar - zNear);
    r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    // Copies z into w, so the view looks along +z and dividing by w makes distant things smaller.
    r(3, 2) = 1.0f;
    return r;
}

// Maps the given box to [-1, 1] on each axis and leaves w at 1, so size does not change with
// depth. With left 0 and right 10 the x scale is 0.2 and the offset -1, which sends 0 to -1 and 10
// to 1. Each pair of limits must differ, as their difference is a divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Results go into a separate matrix because every entry still needs the unmodified operands.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += (*this)(row, k) * o(k, column);
            r(row, column) = sum;
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    Vector4 r;
    for (int row = 0; row < 4; ++row)
        r[row] = Vector4::Dot(GetRow(row), v);
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            r(row, column) = (*this)(column, row);
    return r;
}

namespace {

// Cofactor expansion in double; cofactors are returned transposed (the adjugate).
double Adjugate(const Matrix4x4& a, double out[16]) {
    // Working in double limits the cancellation error when these triple products are subtracted.
    double s[16];
    for (int i = 0; i < 16; ++i)
        s[i] = a.m[i];
    // Column-major indices: s[c * 4 + r].
    out[0] = s[5] * s[10] * s[15] - s[5] * s[11] * s[14] - s[9] * s[6] * s[15] + s[9] * s[7] * s[14] +
             s[13] * s[6] * s[11] - s[13] * s[7] * s[10];
    // The entries share one pattern: each is the determinant of the 3x3 block left after striking
    // one row and one column, with signs alternating like a chessboard. Here, out[4] is row 0,
    // column 1 of the result, so it strikes row 1 and column 0 of the source, and no s[0] to s[3],
    // s[5], s[9] or s[13] appears.
    out[4] = -s[4] * s[10] * s[15] + s[4] * s[11] * s[14] + s[8] * s[6] * s[15] - s[8] * s[7] * s[14] -
             s[12] * s[6] * s[11] + s[12] * s[7] * s[10];
    out[8] = s[4] * s[9] * s[15] - s[4] * s[11] * s[13] - s[8] * s[5] * s[15] + s[8] * s[7] * s[13] +
             s[12] * s[5] * s[11] - s[12] * s[7] * s[9];
    out[12] = -s[4] * s[9] * s[14] + s[4] * s[10] * s[13] + s[8] * s[5] * s[14] - s[8] * s[6] * s[13] -
              s[12] * s[5] * s[10] + s[12] * s[6] * s[9];
    out[1] = -s[1] * s[10] * s[15] + s[1] * s[11] * s[14] + s[9] * s[2] * s[15] - s[9] * s[3] * s[14] -
             s[13] * s[2] * s[11] + s[13] * s[3] * s[10];
    out[5] = s[0] * s[10] * s[15] - s[0] * s[11] * s[14] - s[8] * s[2] * s[15] + s[8] * s[3] * s[14] +
             s[12] * s[2] * s[11] - s[12] * s[3] * s[10];
    out[9] = -s[0] * s[9] * s[15] + s[0] * s[11] * s[13] + s[8] * s[1] * s[15] - s[8] * s[3] * s[13] -
             s[12] * s[1] * s[11] + s[12] * s[3] * s[9];
    out[13] = s[0] * s[9] * s[14] - s[0] * s[10] * s[13] - s[8] * s[1] * s[14] + s[8] * s[2] * s[13] +
              s[12] * s[1] * s[10] - s[12] * s[2] * s[9];
    out[2] = s[1] * s[6] * s[15] - s[1] * s[7] * s[14] - s[5] * s[2] * s[15] + s[5] * s[3] * s[14] +
             s[13] * s[2] * s[7] - s[13] * s[3] * s[6];
    out[6] = -s[0] * s[6] * s[15] + s[0] * s[7] * s[14] + s[4] * s[2] * s[15] - s[4] * s[3] * s[14] -
             s[12] * s[2] * s[7] + s[12] * s[3] * s[6];
    out[10] = s[0] * s[5] * s[15] - s[0] * s[7] * s[13] - s[4] * s[1] * s[15] + s[4] * s[3] * s[13] +
              s[12] * s[1] * s[7] - s[12] * s[3] * s[5];
    out[14] = -s[0] * s[5] * s[14] + s[0] * s[6] * s[13] + s[4] * s[1] * s[14] - s[4] * s[2] * s[13] -
              s[12] * s[1] * s[6] + s[12] * s[2] * s[5];
    out[3] = -s[1] * s[6] * s[11] + s[1] * s[7] * s[10] + s[5] * s[2] * s[11] - s[5] * s[3] * s[10] -
             s[9] * s[2] * s[7] + s[9] * s[3] * s[6];
    out[7] = s[0] * s[6] * s[11] - s[0] * s[7] * s[10] - s[4] * s[2] * s[11] + s[4] * s[3] * s[10] +
             s[8] * s[2] * s[7] - s[8] * s[3] * s[6];
    out[11] = -s[0] * s[5] * s[11] + s[0] * s[7] * s[9] + s[4] * s[1] * s[11] - s[4] * s[3] * s[9] -
              s[8] * s[1] * s[7] + s[8] * s[3] * s[5];
    out[15] = s[0] * s[5] * s[10] - s[0] * s[6] * s[9] - s[4] * s[1] * s[10] + s[4] * s[2] * s[9] +
              s[8] * s[1] * s[6] - s[8] * s[2] * s[5];
    // Determinant by expansion along the first column.
    return s[0] * out[0] + s[1] * out[4] + s[2] * out[8] + s[3] * out[12];
}

} // namespace

float Matrix4x4::Determinant() const {
    // Scratch space that the routine needs; only its return value is used here.
    double adjugate[16];
    return static_cast<float>(Adjugate(*this, adjugate));
}

Matrix4x4 Matrix4x4::Inverse() const {
    double adjugate[16];
    double det = Adjugate(*this, adjugate);
    // A singular matrix, or one containing NaN, yields the zero matrix instead of infinities. The
    // test is for exactly 0, so a nearly singular matrix is still inverted, with very large
    // entries.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i)
        r.m[i] = static_cast<float>(adjugate[i] / det);
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 h = *this * Vector4(p, 1.0f);
    // The division by w is what makes projection matrices work. Under Perspective, w is the
    // point's z, so a point with z = 0 has no finite image.
    float inverseW = 1.0f / h.w;
    return {h.x * inverseW, h.y * inverseW, h.z * inverseW};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    // Drops w without dividing, so it matches MultiplyPoint only when the last row is (0, 0, 0,
    // 1), as in matrices from TRS.
    return Vector3(*this * Vector4(p, 1.0f));
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // w = 0 cancels column 3. Rotation and scale still apply, so the length may change.
    return Vector3(*this * Vector4(v, 0.0f));
}

} // namespace engine
