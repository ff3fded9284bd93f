#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/player/PlayerCtrl.h"
#include "tests/app/start/StartFixture.h"

#include <cmath>

namespace {

using TwoFingersTest = StartFixture;

// The view's heading on the ground, in degrees.
float Heading(engine::Vector3 forward) {
    return std::atan2(forward.x, forward.z) * engine::Mathf::Rad2Deg;
}

// One thumb holds the joystick forward while the other finger drags the view sideways, as on a phone:
// the castaway keeps walking all through the drag, the view turns, and the walk turns with the view.
TEST_F(TwoFingersTest, TheJoystickWalksWhileTheOtherFingerTurnsTheView) {
    Boot();
    EnterGameWith("newGameBt");
    harness->Wait(1);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Transform* player = harness->Find("Player")->GetTransform();
    ASSERT_TRUE(harness->Stick(0, 1));
    harness->Wait(0.5f);
    const engine::Vector3 before = player->Position();
    const float viewBefore = Heading(camera->GetTransform()->Forward());

    ASSERT_TRUE(harness->Drag("GamePanel", 400, 0, 1.0f));
    const engine::Vector3 after = player->Position();
    const engine::Vector3 view = camera->GetTransform()->Forward();
    harness->Wait(0.5f);
    const engine::Vector3 facing = player->Forward();
    ASSERT_TRUE(harness->Stick(0, 0));

    const engine::Vector3 walked{after.x - before.x, 0, after.z - before.z};
    EXPECT_GT(walked.Magnitude(), 1.5f) << "the castaway stopped while the view was dragged";
    EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(viewBefore, Heading(view))), 20.0f)
        << "the view did not turn";
    // Still holding the stick forward, the castaway walks the way the turned view looks.
    EXPECT_LT(std::abs(engine::Mathf::DeltaAngle(Heading(view), Heading(facing))), 15.0f);
}

// The thumb on the joystick stays down while the other finger taps attack: the castaway swings, then
// walks on without the stick being touched again.
TEST_F(TwoFingersTest, AttackIsPressedWhileTheJoystickIsHeld) {
    Boot();
    EnterGameWith("newGameBt");
    harness->Wait(1);
    const auto* player = harness->Find("Player")->GetComponent<PlayerCtrl>();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(harness->Stick(0, 1));
    harness->Wait(0.5f);
    ASSERT_TRUE(harness->Tap("GamePanel/atk_bt"));
    bool swung = player->currentState == PlayerState::Atk;
    for (int frame = 0; frame < 10 && !swung; ++frame) {
        harness->Frames(1);
        swung = player->currentState == PlayerState::Atk;
    }
    EXPECT_TRUE(swung) << "attack was not taken while the joystick was held";
    harness->Wait(1.5f);
    const engine::Vector3 before = player->GetTransform()->Position();
    harness->Wait(0.5f);
    const engine::Vector3 after = player->GetTransform()->Position();
    ASSERT_TRUE(harness->Stick(0, 0));
    EXPECT_GT((engine::Vector3{after.x - before.x, 0, after.z - before.z}).Magnitude(), 0.5f)
        << "the castaway did not walk on after the attack";
}

} // namespace
