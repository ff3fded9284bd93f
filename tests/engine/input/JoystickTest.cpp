/*
 * Drives an on-screen Joystick with simulated fingers and keys, then checks both its readings and
 * the motion of the body it controls. Finger offsets from the stick's centre become a deflection
 * of length 0 to 1, which is turned by the camera's yaw and multiplied by speed to move a
 * transform or CharacterController. The tests set the controlled body first, hold the stick, then
 * let the engine run and compare positions.
 */
#include "engine/input/Joystick.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/UITestDriver.h"
#include "tests/engine/ui/UITestScene.h"

#include <cmath>

namespace engine {
namespace {

// A 300 x 300 stick (reach 150 px) at the lower left, a body to drive and a camera turned to face +x.
class JoystickTest : public UITestScene {
protected:
    void SetUp() override {
        UITestScene::SetUp();
        stickObject = Make("Joystick", nullptr, {-700, -300}, {300, 300});
        stick = stickObject->AddComponent<Joystick>();
        centre = UITestDriver::CenterOf(stickObject);
        player = GameObject::Create("player");
        player->GetTransform()->SetPosition({0, 1, 0});
        camera = GameObject::Create("camera");
        // Yaw 90 makes the camera's forward +x and its right -z. The pitch of 20 must not leak
        // into the motion: the tests expect full speed along the ground and no change in y.
        camera->GetTransform()->SetEulerAngles({20, 90, 0});
        stick->SetCameraTransform(camera->GetTransform());
    }
    void TearDown() override {
        // The finger id is static and one test switches it to 1, so it goes back to 0 for the
        // tests that follow.
        UITestDriver::fingerId = 0;
        UITestScene::TearDown();
    }

    // Presses the stick's centre and drags the finger by `offset` pixels, then holds it there.
    void Hold(Vector2 offset) {
        // Pressing exactly at the centre makes the later offset the whole deflection: 75 px of the
        // 150 px reach reads as 0.5.
        UITestDriver::Press(centre);
        UITestDriver::MoveTo(centre + offset);
    }
    // Length on the ground plane; height is ignored.
    static float Flat(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

    GameObject* stickObject = nullptr;
    Joystick* stick = nullptr;
    Vector2 centre;
    GameObject* player = nullptr;
    GameObject* camera = nullptr;
};

TEST_F(JoystickTest, DraggingDeflectsTheStickByTheFingersOffsetUpToTheRim) {
    EXPECT_FALSE(stick->IsMoving());
    Hold({75, 0});
    EXPECT_TRUE(stick->IsMoving());
    EXPECT_NEAR(stick->Deflection(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), 0.0f, 1e-4f);

    // This drag is about 424 px long, well past the reach, so the length is cut to 1 while the
    // direction stays: (-0.707, 0.707).
    UITestDriver::MoveTo(centre + Vector2{-300, 300});
    EXPECT_NEAR(stick->Deflection(), 1.0f, 1e-4f);
    EXPECT_NEAR(stick->Horizontal(), -std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(stick->Vertical(), std::sqrt(0.5f), 1e-4f);

    UITestDriver::Release(centre + Vector2{-300, 300});
    EXPECT_FALSE(stick->IsMoving());
    EXPECT_EQ(stick->Deflection(), 0.0f);
}

TEST_F(JoystickTest, OnlyTheFingerThatPressedMovesTheStick) {
    Hold({0, 75});
    UITestDriver::fingerId = 1;
    // The second finger also lands on the stick. Had it taken over, Horizontal would turn negative
    // and Vertical would lose its 0.5.
    UITestDriver::Press(centre + Vector2{-100, 0});
    UITestDriver::MoveTo(centre + Vector2{-140, 0});
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Horizontal(), 0.0f, 1e-4f);
    UITestDriver::Release(centre + Vector2{-140, 0});
    EXPECT_TRUE(stick->IsMoving()) << "the first finger still holds it";
}

// velocity = speed x deflection, per second of scaled time, along the stick turned by the camera's yaw.
TEST_F(JoystickTest, MovesItsControllerAtSpeedTimesDeflectionRelativeToTheCamera) {
    auto* controller = player->AddComponent<CharacterController>();
    stick->SetControlled(player->GetTransform(), controller);
    stick->SetSpeed(4);
    for (float deflection : {0.5f, 1.0f}) {
        Hold({0, 150 * deflection}); // straight up the screen: away from the camera
        // Read after Hold, because the drag itself may already have moved the body.
        const Vector3 start = player->GetTransform()->Position();
        Engine::RunFor(1.0f);
        const Vector3 moved = player->GetTransform()->Position() - start;
        // One second at speed 4 covers 2 units at half deflection and 4 at full deflection.
        EXPECT_NEAR(moved.x, 4 * deflection, 0.02f) << "deflection " << deflection;
        EXPECT_NEAR(moved.z, 0.0f, 1e-3f);
        EXPECT_NEAR(moved.y, 0.0f, 1e-3f);
        // Lets go so that the next round's press can take hold of the stick afresh.
        UITestDriver::Release(centre);
    }
}

TEST_F(JoystickTest, TimeScaleSlowsTheBodyAndADrivenTransformMovesWithoutAController) {
    stick->SetControlled(player->GetTransform());
    stick->SetSpeed(6);
    Hold({150, 0}); // right on screen: the camera looks along +x, so its right is -z
    Time::timeScale = 0.5f;
    const Vector3 start = player->GetTransform()->Position();
    // RunFor counts unscaled time: 6 units per second for 1 second at half time scale gives 3
    // units, not 6.
    Engine::RunFor(1.0f);
    const Vector3 moved = player->GetTransform()->Position() - start;
    EXPECT_NEAR(moved.z, -3.0f, 0.02f);
    EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
}

TEST_F(JoystickTest, TurnsTheBodyTowardTheStickOnlyWithTheTurnSwitchOn) {
    stick->SetControlled(player->GetTransform());
    stick->SetExtraYaw(-90); // cancels the camera: stick directions are world directions
    Hold({-150, 0});         // left: -x
    // Facing -x is a yaw of -90, which reads back as 270.
    EXPECT_NEAR(player->GetTransform()->EulerAngles().y, 270.0f, 0.01f);

    stick->SetTurnEnabled(false);
    UITestDriver::MoveTo(centre + Vector2{0, -150}); // down: -z
    // The drag to the left has already moved the body along -x, so moving along -z now can only
    // lengthen its flat distance from the origin.
    const float before = Flat(player->GetTransform()->Position());
    Engine::RunFor(0.5f);
    // Following the new direction would have turned the body to 180.
    EXPECT_NEAR(player->GetTransform()->EulerAngles().y, 270.0f, 0.01f);
    EXPECT_GT(Flat(player->GetTransform()->Position()), before) << "it still moves";
}

TEST_F(JoystickTest, MovesAndTurnsNothingWithTheMoveSwitchOff) {
    auto* controller = player->AddComponent<CharacterController>();
    // With no transform given, the stick falls back on the controller's own transform.
    stick->SetControlled(nullptr, controller);
    EXPECT_EQ(stick->ControlledTransform(), player->GetTransform());
    stick->SetMoveEnabled(false);
    Hold({100, 100});
    Engine::RunFor(1.0f);
    // Exact comparison, so even a tiny drift or turn fails the test.
    EXPECT_TRUE(Vector3::Exact(player->GetTransform()->Position(), {0, 1, 0}));
    EXPECT_TRUE(Quaternion::Exact(player->GetTransform()->Rotation(), Quaternion::identity()));
    // The offset is about 141 px long, a deflection of roughly 0.94.
    EXPECT_GT(stick->Deflection(), 0.9f) << "the stick itself still reads the finger";
}

TEST_F(JoystickTest, TheDrivenBodyCanBeSwappedWhileRunning) {
    GameObject* mount = GameObject::Create("mount");
    stick->SetControlled(player->GetTransform());
    stick->SetExtraYaw(-90);
    Hold({0, 150});
    // The swap happens while the finger is still down, and the held deflection carries over to the
    // new body without another press.
    stick->SetControlled(mount->GetTransform());
    const Vector3 playerAt = player->GetTransform()->Position();
    Engine::RunFor(1.0f);
    EXPECT_TRUE(Vector3::Exact(player->GetTransform()->Position(), playerAt));
    // No speed is set in this test, so 4 units in one second rests on the stick's default speed.
    EXPECT_NEAR(mount->GetTransform()->Position().z, 4.0f, 0.02f);
}

TEST_F(JoystickTest, MovementKeysPushTheStickWhenNoFingerHoldsIt) {
    struct Case {
        std::vector<KeyCode> keys;
        Vector2 axis;
    };
    const float d = std::sqrt(0.5f);
    // Keys for the same direction don't add up (D with RightArrow stays at 1), opposite keys
    // cancel, and diagonals are scaled to length 1, hence d of about 0.707 on each axis.
    for (const Case& c : std::vector<Case>{{{KeyCode::W}, {0, 1}},
                                           {{KeyCode::DownArrow}, {0, -1}},
                                           {{KeyCode::A, KeyCode::UpArrow}, {-d, d}},
                                           {{KeyCode::D, KeyCode::RightArrow}, {1, 0}},
                                           {{KeyCode::A, KeyCode::D}, {0, 0}}}) {
        for (KeyCode key : c.keys)
            Input::PressKey(key);
        Engine::Frame();
        EXPECT_NEAR(stick->Horizontal(), c.axis.x, 1e-5f);
        EXPECT_NEAR(stick->Vertical(), c.axis.y, 1e-5f);
        EXPECT_EQ(stick->IsMoving(), c.axis.SqrMagnitude() > 0);
        // Keys stay held until released, so leaving one down would mix it into the next case.
        for (KeyCode key : c.keys)
            Input::ReleaseKey(key);
        Engine::Frame();
        EXPECT_FALSE(stick->IsMoving());
    }
}

TEST_F(JoystickTest, ADisabledStickReadsCentredAndDrivesNothing) {
    stick->SetControlled(player->GetTransform());
    Hold({150, 0});
    stick->SetEnabled(false);
    EXPECT_FALSE(stick->IsMoving());
    EXPECT_EQ(stick->Deflection(), 0.0f);
    const Vector3 at = player->GetTransform()->Position();
    Engine::RunFor(0.5f);
    EXPECT_TRUE(Vector3::Exact(player->GetTransform()->Position(), at));

    // The finger was never lifted, yet enabling the stick again must not resume the old drag; it
    // takes a new press.
    stick->SetEnabled(true);
    EXPECT_EQ(stick->Deflection(), 0.0f) << "the old touch was let go";
}

} // namespace
} // namespace engine
