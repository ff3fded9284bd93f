/*
 * Draws the menu and then the island in a real window on a virtual display and checks a few pixels
 * of each picture. Object centres are turned from game screen units into picture pixels, then At()
 * reads the colour there. The checks compare colour channels with each other instead of exact
 * values, so small drawing differences do not matter.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITestDriver.h"
#include "tests/app/start/StartFixture.h"
#include "tests/support/WindowPicture.h"
#include "tests/support/XvfbDisplay.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Half the reference screen of 1920 x 1080, so the layout keeps its proportions.
constexpr int kWidth = 960;
constexpr int kHeight = 540;

struct Pixel {
    int r, g, b;
};

// The pixel at screen coordinates (origin bottom left).
Pixel At(const engine::DecodedImage& image, float x, float y) {
    const int px = std::clamp(static_cast<int>(x), 0, image.width - 1);
    // Picture rows start at the top while screen y starts at the bottom: with a height of 540, y =
    // 0 reads row 539. Clamping keeps a point outside the picture on its edge.
    const int py = std::clamp(image.height - 1 - static_cast<int>(y), 0, image.height - 1);
    // Four bytes a pixel, row by row: in a picture 960 wide, column 2 of row 1 starts at (960 + 2)
    // * 4 = 3848.
    const auto* p = &image.rgba[(static_cast<size_t>(py) * image.width + px) * 4];
    return {p[0], p[1], p[2]};
}

class StartScreenshotTest : public StartFixture {
protected:
    std::optional<engine::DecodedImage> Draw(const std::string& name) {
        return DrawInWindow(data / (name + ".png"), kWidth, kHeight);
    }

    // Where an object's centre is on the screenshot.
    static engine::Vector2 Centre(const char* path) {
        const engine::Vector2 at = engine::UITestDriver::CenterOf(engine::GameObject::Find(path));
        // On a 1920 wide screen an x of 1000 becomes 1000 * 960 / 1920 = 500.
        return {at.x * kWidth / engine::Screen::width, at.y * kHeight / engine::Screen::height};
    }
};

TEST_F(StartScreenshotTest, TheMenuAndTheIslandWithTheHudAreDrawn) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    Boot();
    // Taken while the menu is still up, since the button has to exist to be found.
    const engine::Vector2 newGame = Centre("newGameBt");
    const auto menu = Draw("menu");
    ASSERT_TRUE(menu) << "the menu was not drawn";
    const Pixel sky = At(*menu, kWidth / 2.0f, kHeight - 4);
    EXPECT_GT(sky.r, sky.b + 60) << "the sunset behind the menu";
    // Left of the label.
    const Pixel button = At(*menu, newGame.x - 90, newGame.y);
    EXPECT_GT(button.r, button.b + 80) << "the new-game button";

    EnterGameWith("newGameBt");
    const engine::Vector2 attack = Centre("GamePanel/atk_bt");
    const auto island = Draw("island");
    ASSERT_TRUE(island) << "the island was not drawn";
    const Pixel skyAbove = At(*island, kWidth / 2.0f, kHeight - 4);
    EXPECT_GT(skyAbove.b, skyAbove.r) << "the island's sky";
    const Pixel grass = At(*island, kWidth / 2.0f, kHeight * 0.15f);
    EXPECT_GT(grass.g, grass.b) << "the ground in front of the castaway";
    const Pixel attackButton = At(*island, attack.x - 35, attack.y + 35);
    EXPECT_GT(attackButton.r, attackButton.g + 60) << "the attack button";
}

} // namespace
