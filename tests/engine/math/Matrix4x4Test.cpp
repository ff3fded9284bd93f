/*
 * Checks 4x4 transforms against results worked out by other means: quaternion and vector
 * arithmetic for TRS, round trips for inverses, and known corner points for projections. Matrices
 * multiply column vectors, so the rightmost factor acts first. Points take translation and
 * directions don't, and projected points need the divide by w that MultiplyPoint performs.
 */
#include "engine/math/Matrix4x4.h"

#include "tests/engine/math/MathExpect.h"

#include <gtest/gtest.h>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::Near;

namespace {

struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Besides identity and a general pose, these cover a far position with a small scale and a
// mirroring negative scale, both of which the inverse must handle.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {10, 20, 30}, {2, 3, 4}},
    {{-50, 0.5f, 1000}, {300, 170, 45}, {0.1f, 0.1f, 0.1f}},
    {{5, -5, 5}, {0, 90, 0}, {-1, 2, 1}},
};

} // namespace

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(testing::PrintToString(pose.euler));
        Quaternion rotation = Quaternion::Euler(pose.euler);
        Matrix4x4 m = Matrix4x4::TRS(pose.position, rotation, pose.scale);
        Vector3 p{0.5f, -2, 7};
        // Built without matrices: scale, then rotate, then translate.
        Vector3 expected = pose.position + rotation * Vector3::Scale(pose.scale, p);
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-3f));
        EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-3f));
        EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(pose.scale, p), 1e-3f));
        EXPECT_TRUE(Near(static_cast<Vector3>(m.GetColumn(3)), pose.position));
        // Index 12 is the first element of the fourth column, where x translation sits.
        EXPECT_FLOAT_EQ(m.m[12], pose.position.x); // column-major storage
    }
}

TEST(Matrix4x4, InverseRoundTrips) {
    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(testing::PrintToString(pose.euler));
        Matrix4x4 m = Matrix4x4::TRS(pose.position, Quaternion::Euler(pose.euler), pose.scale);
        Matrix4x4 inverse = m.Inverse();
        Vector3 p{3, -1, 2};
        EXPECT_TRUE(Near(inverse.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f));
        Matrix4x4 product = m * inverse;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_NEAR(product(row, column), row == column ? 1.0f : 0.0f, 1e-4f) << row << "," << column;
    }
    Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9, 0.3f, 1000);
    Vector3 p{1, 2, 50};
    // Without the divide by w on both the way out and the way back, the point wouldn't return to
    // itself.
    EXPECT_TRUE(Near(projection.Inverse().MultiplyPoint(projection.MultiplyPoint(p)), p, 1e-2f));
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    // A zero y scale flattens space, so no inverse exists; the result is the zero matrix, not
    // infinities.
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.Determinant(), 0.0f);
    EXPECT_EQ(flat.Inverse(), Matrix4x4::zero());
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24);
}

TEST(Matrix4x4, ProductsComposeRightToLeft) {
    Matrix4x4 move = Matrix4x4::Translate({10, 0, 0});
    Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    // Turning first takes (0, 0, 1) to (1, 0, 0), and moving then gives (11, 0, 0). The other
    // order turns (10, 0, 1) into (1, 0, -10).
    EXPECT_TRUE(Near((move * turn).MultiplyPoint(Vector3::forward()), {11, 0, 0}));
    EXPECT_TRUE(Near((turn * move).MultiplyPoint(Vector3::forward()), {1, 0, -10}));
    EXPECT_EQ(Matrix4x4::identity() * move, move);
    EXPECT_EQ(move.Transpose().Transpose(), move);
    EXPECT_EQ(move.Transpose().GetRow(3), (Vector4{10, 0, 0, 1}));
}

TEST(Matrix4x4, PerspectiveLooksAlongPlusZ) {
    const float fov = 60, aspect = 2, zNear = 0.5f, zFar = 100;
    Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // Half the visible height at distance 1, about 0.577 for 60 degrees. Multiplied by depth it
    // gives the frustum's edge, so y = 5.77 at z = 10 lands on 1.
    float halfHeight = std::tan(fov * 0.5f * engine::Mathf::Deg2Rad);
    struct Case {
        Vector3 view, ndc;
    };
    const Case cases[] = {
        {{0, 0, zNear}, {0, 0, -1}},
        {{0, 0, zFar}, {0, 0, 1}},
        {{0, halfHeight * 10, 10}, {0, 1, 0}},
        {{-halfHeight * aspect * 10, 0, 10}, {-1, 0, 0}},
        {{halfHeight * aspect * 4, -halfHeight * 4, 4}, {1, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.view));
        Vector4 clip = p * Vector4(c.view, 1);
        EXPECT_NEAR(clip.w, c.view.z, 1e-4f); // in front of the camera: positive w
        Vector3 ndc = p.MultiplyPoint(c.view);
        EXPECT_NEAR(ndc.x, c.ndc.x, 1e-4f);
        EXPECT_NEAR(ndc.y, c.ndc.y, 1e-4f);
        // A 0 in the table means depth isn't checked for that row, because perspective depth isn't
        // linear; only the near and far planes have simple values, -1 and 1.
        if (c.ndc.z != 0) {
            EXPECT_NEAR(ndc.z, c.ndc.z, 1e-4f);
        }
    }
    // Depth grows with distance.
    EXPECT_LT(p.MultiplyPoint({0, 0, 5}).z, p.MultiplyPoint({0, 0, 6}).z);
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoClipSpace) {
    Matrix4x4 o = Matrix4x4::Ortho(0, 1920, 0, 1080, -1, 1);
    // Opposite corners of the box map to opposite corners of the -1..1 cube, and z keeps its
    // direction.
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, -1}), {-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({1920, 1080, 1}), {1, 1, 1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({960, 540, 0}), {0, 0, 0}));
}
