/*
 * Draws the HUD over the island at several screen sizes, saves each picture and checks by colour
 * that the attack button is really in it. The game is booted from a save and events bring up the
 * context buttons; then the size is applied and the button's position read for the pixel check.
 * Without Xvfb the test is skipped.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/UITestDriver.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/WindowPicture.h"
#include "tests/support/XvfbDisplay.h"

#include <algorithm>
#include <string>

namespace {

struct Pixel {
    int r, g, b;
};

// The position counts y from the bottom and the image stores its rows from the top, so y is
// flipped: in a picture 1080 high, y 0 reads row 1079. Clamping keeps a point outside the picture
// on its nearest edge pixel. A pixel takes four bytes, of which the fourth is ignored.
Pixel At(const engine::DecodedImage& image, engine::Vector2 at) {
    const int px = std::clamp(static_cast<int>(at.x), 0, image.width - 1);
    const int py = std::clamp(image.height - 1 - static_cast<int>(at.y), 0, image.height - 1);
    const auto* p = &image.rgba[(static_cast<size_t>(py) * image.width + px) * 4];
    return {p[0], p[1], p[2]};
}

using GamePanelScreenshotTest = ScreenSizeFixture;

// The HUD on the island with every context at once: low water, a mount being ridden, a building and a
// creature in reach.
TEST_P(GamePanelScreenshotTest, TheHudIsDrawnOnTheIsland) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    const auto [width, height] = GetParam();
    WriteProgress({{"gold", 1280}, {"moistureValue", 18}, {"foodFullValue", 64}, {"hpValue", 82}});
    Boot();
    EnterGameWith("continueBt");
    for (const std::string* event :
         {&PathData::Event_UpdatePickButtonUpActive, &PathData::Event_UpdateTameButtonUpActive,
          &PathData::Event_UpdateMoveButtonUpActive, &PathData::Event_UpdateInteractiveButtonUpActive,
          &PathData::Event_UpdateRotateButtonUpActive, &PathData::Event_UpdateFollowButtonUpActive,
          &PathData::Event_UpdateExitFollowButtonUpActive, &PathData::Event_UpdateFlyButtonUpActive,
          &PathData::Event_UpdateMountProgressPanel})
        EventListener::Dispatch(*event, true);
    EventListener::Dispatch(PathData::Event_UpdateRideButtonUpActive, true, false);
    EventListener::Dispatch(PathData::Event_UpdateMountProgress, 70.0f, 100.0f);
    UseScreenSize();
    harness->Frames(2);
    // Read after the resize and two frames, since the centre depends on the screen size.
    const engine::Vector2 attack = engine::UITestDriver::CenterOf(harness->Find("GamePanel/atk_bt"));
    const std::string name = "hud-" + std::to_string(width) + "x" + std::to_string(height);
    const auto picture = DrawInWindow(data / (name + ".png"), width, height);
    ASSERT_TRUE(picture) << "the HUD was not drawn";
    ASSERT_EQ(picture->width, width);
    // The sample lies 80 to the left of the button's centre and must be clearly red: with green at
    // 100, red has to be above 160.
    const Pixel button = At(*picture, attack + engine::Vector2(-80, 0));
    EXPECT_GT(button.r, button.g + 60) << "the attack button";
}

INSTANTIATE_TEST_SUITE_P(Screens, GamePanelScreenshotTest, ScreenSizes(), ScreenSizeName);

} // namespace
