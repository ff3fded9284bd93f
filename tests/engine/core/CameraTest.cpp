/*
 * Checks the camera's conversions between world, viewport and screen space, and how the main
 * camera is chosen. Expected values come from the geometry of a 60 degree view at distance 10 on a
 * 1920 by 1080 screen. Screen x and y count pixels from the bottom left corner, viewport x and y
 * run from 0 to 1, and z carries the depth in front of the camera.
 */
#include "engine/core/Camera.h"
#include "engine/core/CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

#include <cmath>

using namespace engine;
using engine::testing::CoreTest;

namespace {
::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    // Compares by distance between the points, so one tolerance covers all three axes together.
    if ((actual - expected).Magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

class CameraTest : public CoreTest {
protected:
    Camera* MakeCamera(Vector3 position = {}, Vector3 euler = {}) {
        GameObject* object = GameObject::Create("Main Camera");
        object->tag = "MainCamera";
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }
    // Half the height of the view at distance 10 for the default 60 degree field of view.
    const float halfHeight = 10 * std::tan(30 * Mathf::Deg2Rad);
    // Must stay declared after halfHeight, since members are initialised in order of declaration.
    // The values are about 5.77 high and 10.26 wide.
    const float halfWidth = halfHeight * 1920.0f / 1080.0f;
};
} // namespace

TEST_F(CameraTest, WorldToScreenOnKnownPoints) {
    Camera* camera = MakeCamera();
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // The view's centre is pixel (960, 540). A point halfway to the right edge lands at 960 + 480
    // = 1440.
    const Case cases[] = {
        {{0, 0, 10}, {960, 540, 10}},
        {{0, halfHeight, 10}, {960, 1080, 10}},
        {{-halfWidth, -halfHeight, 10}, {0, 0, 10}},
        {{halfWidth / 2, 0, 10}, {1440, 540, 10}},
        {{0, 0, 2}, {960, 540, 2}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(c.world), c.screen));
    EXPECT_TRUE(Near(camera->WorldToViewportPoint({halfWidth, halfHeight, 10}), {1, 1, 10}));
}

TEST_F(CameraTest, PointsBehindTheCameraComeOutMirroredWithNegativeDepth) {
    Camera* camera = MakeCamera();
    Vector3 ahead = camera->WorldToViewportPoint({halfWidth / 2, halfHeight / 2, 10});
    // Dividing by a negative depth flips the offset from the centre: 0.5 + 0.25 ahead becomes 0.5
    // - 0.25 behind. Callers can tell the two apart by the sign of z.
    Vector3 behind = camera->WorldToViewportPoint({halfWidth / 2, halfHeight / 2, -10});
    EXPECT_TRUE(Near(ahead, {0.75f, 0.75f, 10}));
    EXPECT_TRUE(Near(behind, {0.25f, 0.25f, -10}));
}

TEST_F(CameraTest, FollowsItsTransformAndRoundTrips) {
    Camera* camera = MakeCamera({0, 0, -10}, {0, 90, 0}); // looking along +x
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({10, 0, -10}), {960, 540, 10}));
    // Facing +x puts +z on the camera's left, so moving halfWidth that way reaches the left screen
    // edge.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({10, 0, -10 + halfWidth}), {0, 540, 10}));
    const Vector3 screens[] = {{0, 0, 5}, {100, 900, 1}, {1919, 1, 50}};
    for (Vector3 screen : screens)
        EXPECT_TRUE(Near(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen, 1e-2f));
}

TEST_F(CameraTest, RaysStartOnTheNearPlane) {
    Camera* camera = MakeCamera({0, 1, 0});
    Ray centre = camera->ScreenPointToRay({960, 540, 0});
    // The ray begins 0.3 in front of the camera, at the default near plane, and not at the
    // camera's own position.
    EXPECT_TRUE(Near(centre.origin, {0, 1, 0.3f}));
    EXPECT_TRUE(Near(centre.direction, {0, 0, 1}));
    Ray corner = camera->ViewportPointToRay({1, 1, 0});
    EXPECT_TRUE(Near(corner.direction, Vector3(halfWidth, halfHeight, 10).Normalized()));
}

TEST_F(CameraTest, ViewportRectAndScreenSizeShapeTheMapping) {
    Screen::width = 800;
    Screen::height = 600;
    Camera* camera = MakeCamera();
    // The right half of an 800 by 600 screen is 400 pixels wide and starts at x = 400, so its
    // centre lies at 400 + 200 = 600.
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(camera->Aspect(), 400.0f / 600.0f);
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, 10}), {600, 300, 10}));
    // The screen size is static, so it is put back for the tests that follow.
    Screen::width = 1920;
    Screen::height = 1080;
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    GameObject::Create("Other")->AddComponent<Camera>();
    // An enabled camera without the tag does not count, even when it is the sole one.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* camera = MakeCamera();
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    camera->SetEnabled(true);
    camera->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    camera->GetGameObject()->SetActive(true);
    Object::DestroyImmediate(camera->GetGameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}
