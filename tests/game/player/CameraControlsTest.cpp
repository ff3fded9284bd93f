/*
 * Checks the camera rig by reading where the camera and its pivot end up. The fixture tests start
 * from the scene PlayerFixture builds and change the view, put an obstacle behind the player or
 * move a finger. The view and wall tests then let seconds of frames pass, because the camera
 * glides to its place instead of jumping. The angle test needs no more than one transform, so it
 * runs without the fixture and resets the engine itself.
 */
#include "engine/core/Time.h"
#include "tests/game/player/PlayerFixture.h"

using engine::Vector3;

namespace {

class CameraControlsTest : public PlayerFixture {
protected:
    engine::Transform* Pivot() const { return camera->CameraPivot->GetTransform(); }
    // Drags one finger by (0, dy) pixels a frame for that many frames, rotating the rig each frame.
    void DragPitch(float dy, int frames) {
        engine::Input::TouchDown(3, {1400, 500});
        engine::Engine::Frame();
        for (int i = 0; i < frames; ++i) {
            // Positions are counted from the starting point, so each frame moves the finger by
            // exactly dy; 200 frames of -20 end at y = -3500, and it is the movement, not the
            // place on screen, that matters.
            engine::Input::TouchMove(3, {1400, 500 + dy * static_cast<float>(i + 1)});
            engine::Engine::Frame();
            camera->RotateCamera(3);
        }
        engine::Input::TouchUp(3, {1400, 500});
        engine::Engine::Frame();
    }
};

TEST_F(CameraControlsTest, TheAimingViewGlidesTheCameraToTheShoulder) {
    engine::Engine::RunFor(2);
    EXPECT_LT(Vector3::Distance(camera->GetTransform()->LocalPosition(), CameraControls::kOverallOffset),
              1e-3f);
    camera->SwitchCameraView(ViewState::AtkHalf);
    EXPECT_EQ(player->currentViewState, ViewState::AtkHalf);
    // Origin takes the shoulder position at once, while the camera's own transform needs the
    // following frames to get there.
    EXPECT_EQ(camera->Origin->LocalPosition(), Vector3(0.42f, 0.52f, -1.68f));
    engine::Engine::Frame();
    const Vector3 firstStep = camera->GetTransform()->LocalPosition();
    EXPECT_GT(Vector3::Distance(firstStep, CameraControls::kAimOffset), 0.5f) << "no jump";
    EXPECT_LT(firstStep.z, CameraControls::kOverallOffset.z + 1.0f);
    engine::Engine::RunFor(3);
    EXPECT_LT(Vector3::Distance(camera->GetTransform()->LocalPosition(), Vector3(0.42f, 0.52f, -1.68f)),
              1e-3f);
    EXPECT_FALSE(joystick->TurnEnabled()) << "the body follows the camera";
}

TEST_F(CameraControlsTest, AWallBehindStopsTheCameraAtFourFifthsOfTheWayAndCreaturesDoNot) {
    // The rig looks along +z; the camera hangs 3.5 behind, so a wall 2 behind the pivot blocks it.
    engine::Engine::RunFor(1);
    const Vector3 pivot = Pivot()->Position();
    auto* creature = engine::GameObject::Create("creature");
    creature->layer = engine::LayerMask::NameToLayer("Enemy");
    // The box lies across the line from pivot to camera, so the camera would be pulled in if the
    // Enemy layer counted as an obstacle.
    creature->GetTransform()->SetPosition(pivot + Vector3(0, 0.3f, -1));
    creature->AddComponent<engine::BoxCollider>()->SetSize({3, 3, 0.2f});
    engine::Engine::RunFor(2);
    EXPECT_LT(Vector3::Distance(camera->GetTransform()->LocalPosition(), CameraControls::kOverallOffset),
              1e-2f);

    auto* wall = engine::GameObject::Create("wall");
    // Centred at 2.1 with a depth of 0.2, the wall has its near face 2.0 behind the pivot; a hit
    // straight behind would put the camera at 0.8 x 2.0 = 1.6.
    wall->GetTransform()->SetPosition(pivot + Vector3(0, 0, -2.1f));
    wall->AddComponent<engine::BoxCollider>()->SetSize({6, 6, 0.2f});
    engine::Engine::RunFor(3);
    ASSERT_TRUE(camera->Inwall());
    const float wallDistance = Vector3::Distance(camera->wallHit, Pivot()->Position());
    EXPECT_NEAR(Vector3::Distance(camera->GetTransform()->Position(), Pivot()->Position()),
                0.8f * wallDistance, 0.02f);

    engine::Object::Destroy(wall);
    engine::Engine::RunFor(3);
    EXPECT_LT(Vector3::Distance(camera->GetTransform()->LocalPosition(), CameraControls::kOverallOffset),
              1e-2f);
}

TEST_F(CameraControlsTest, DragPitchStopsAtSeventyDownAndFortyUpYawIsFree) {
    // Moving the finger down the screen raises the pitch angle. The limits leave room for less
    // than two degrees of overshoot from the last step.
    DragPitch(-20, 200);
    const float down = CameraControls::GetInpectorEulers(*Pivot()).x;
    EXPECT_GE(down, 70);
    EXPECT_LT(down, 72);
    // The way back covers 110 degrees, from 70 to -40, instead of 70, hence twice as many frames.
    DragPitch(20, 400);
    const float up = CameraControls::GetInpectorEulers(*Pivot()).x;
    EXPECT_LE(up, -40);
    EXPECT_GT(up, -42);
    EXPECT_EQ(CameraControls::GetInpectorEulers(*Pivot()).z, 0);
}

TEST_F(CameraControlsTest, AFingerThatIsGoneRotatesNothingAndLogsOnce) {
    const engine::Quaternion before = Pivot()->Rotation();
    engine::Log::ClearCapture();
    camera->RotateCamera(42);
    EXPECT_EQ(Pivot()->Rotation(), before);
    EXPECT_TRUE(engine::Log::Contains("找不到id为：42的Touch"));
}

TEST(InspectorEulersTest, SignedWholeDegrees) {
    engine::Engine::Reset();
    auto* object = engine::GameObject::Create("pivot");
    struct Case {
        Vector3 euler, inspector;
    };
    // Angles come back rounded and in the signed half turn: 200 - 360 = -160 and 10.4 becomes 10.
    // A roll of 190 reads -170 and is expected together with a pitch of 180.
    for (const Case& c : {Case{{30, 0, 0}, {30, 0, 0}}, Case{{-30, 200, 0}, {-30, -160, 0}},
                          Case{{10.4f, 90.4f, 0}, {10, 90, 0}}, Case{{0, 0, 190}, {180, 0, -170}}}) {
        object->GetTransform()->SetEulerAngles(c.euler);
        EXPECT_EQ(CameraControls::GetInpectorEulers(*object->GetTransform()), c.inspector) << c.euler.x;
    }
    engine::Engine::Reset();
}

} // namespace
