#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "tests/app/start/StartFixture.h"

namespace {

using GotoViewTest = StartFixture;

// After walking up to something the view looks the way the castaway faces, so it is on screen.
TEST_F(GotoViewTest, TheViewTurnsWithThePlayer) {
    Boot();
    EnterGameWith("newGameBt");
    ASSERT_TRUE(harness->Goto("EnemyBorn_Z_DODO", 12));
    harness->Frames(2);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    engine::Vector3 view = camera->GetTransform()->Forward();
    engine::Vector3 facing = harness->Find("Player")->GetTransform()->Forward();
    view.y = facing.y = 0;
    EXPECT_GT(engine::Vector3::Dot(view.Normalized(), facing.Normalized()), 0.95f);
}

} // namespace
