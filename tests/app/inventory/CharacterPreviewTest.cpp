/*
 * Opens the inventory and compares the preview camera with the player's body, using geometry
 * instead of drawn pixels. The first test matches the texture ids of picture and camera, then
 * measures the camera's local position before and after a drag. The second turns the body to four
 * headings and reopens the inventory for each, so the view is checked as it stands on opening.
 */
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/player/PlayerCtrl.h"
#include "tests/app/start/ScreenSizeFixture.h"

#include <cmath>

namespace {

using CharacterPreviewTest = ScreenSizeFixture;

// Angle about the vertical axis in radians: 0 along +z, about 1.57 along +x. Height plays no part.
float Yaw(engine::Vector3 local) {
    return std::atan2(local.x, local.z);
}

// The inventory shows what the player's preview camera draws, the castaway in the middle of it, and a
// drag across the picture walks the camera round the castaway at the same distance.
TEST_P(CharacterPreviewTest, TheInventoryShowsTheCastawayAndADragTurnsTheView) {
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");
    ASSERT_TRUE(harness->Tap("GamePanel/knapsack_bt"));
    harness->Frames(2);
    engine::GameObject* preview = harness->Find("CoreSystemPanel/panels/KnapsackPanel/rolePreview");
    ASSERT_NE(preview, nullptr);
    auto* player = engine::GameObject::FindObjectOfType<PlayerCtrl>();
    ASSERT_TRUE(player && player->knapsasckCamera);
    auto* camera = player->knapsasckCamera->GetComponent<engine::Camera>();
    ASSERT_TRUE(player->knapsasckCamera->ActiveInHierarchy());
    ASSERT_NE(camera->targetTexture, nullptr);
    EXPECT_EQ(preview->GetComponent<engine::RawImage>()->texture.id, camera->targetTexture->Id());
    // A point 1.2 above the player's origin stands for the chest; viewport x 0.5 is the middle of
    // the picture.
    const engine::Vector3 chest = player->GetTransform()->Position() + engine::Vector3(0, 1.2f, 0);
    const engine::Vector3 seen = camera->WorldToViewportPoint(chest);
    EXPECT_NEAR(seen.x, 0.5f, 0.05f);
    EXPECT_GT(seen.z, 1);

    const engine::Vector3 before = player->knapsasckCamera->GetTransform()->LocalPosition();
    ASSERT_TRUE(harness->Drag("CoreSystemPanel/panels/KnapsackPanel/rolePreview", 120, 0, 0.3f));
    const engine::Vector3 after = player->knapsasckCamera->GetTransform()->LocalPosition();
    // The drag must turn the camera by more than 0.5 radians, about 29 degrees, while its
    // horizontal distance from the parent's origin stays the same.
    EXPECT_GT(std::abs(Yaw(after) - Yaw(before)), 0.5f);
    EXPECT_NEAR(std::hypot(after.x, after.z), std::hypot(before.x, before.z), 1e-3f);
    EXPECT_NEAR(camera->WorldToViewportPoint(chest).x, 0.5f, 0.05f) << "still facing the castaway";

    ASSERT_TRUE(harness->Tap("CoreSystemPanel/close_bt"));
    harness->Frames(2);
    EXPECT_FALSE(player->knapsasckCamera->ActiveInHierarchy());
}

// Whichever way the castaway has turned against the sun, the inventory shows him from the front.
TEST_F(StartFixture, ThePreviewShowsTheCastawayFromTheFrontWhicheverWayHeFaces) {
    Boot();
    EnterGameWith("newGameBt");
    auto* player = engine::GameObject::FindObjectOfType<PlayerCtrl>();
    ASSERT_TRUE(player && player->knapsasckCamera);
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        player->GetTransform()->SetEulerAngles({0, yaw, 0});
        ASSERT_TRUE(harness->Tap("GamePanel/knapsack_bt"));
        harness->Frames(2);
        const engine::Transform* body = player->GetTransform();
        const engine::Transform* camera = player->knapsasckCamera->GetTransform();
        engine::Vector3 toCamera = camera->Position() - body->Position();
        // Dropping the height leaves a horizontal direction; a dot product above 0.85 means within
        // about 32 degrees of straight ahead.
        toCamera.y = 0;
        EXPECT_GT(engine::Vector3::Dot(toCamera.Normalized(), body->Forward()), 0.85f) << "facing " << yaw;
        EXPECT_LT(engine::Vector3::Dot(camera->Forward(), body->Forward()), -0.85f) << "facing " << yaw;
        // The next heading starts with a tap on the HUD, so the inventory has to be closed first.
        ASSERT_TRUE(harness->Tap("CoreSystemPanel/close_bt"));
        harness->Frames(2);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CharacterPreviewTest, ScreenSizes(), ScreenSizeName);

} // namespace
