#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/SafeFile.h"
#include "engine/render/DesktopLoop.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITestDriver.h"
#include "tests/app/start/StartFixture.h"
#include "tests/support/XvfbDisplay.h"

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;

struct Pixel {
    int r, g, b;
};

// The pixel at screen coordinates (origin bottom left).
Pixel At(const engine::DecodedImage& image, float x, float y) {
    const int px = std::clamp(static_cast<int>(x), 0, image.width - 1);
    const int py = std::clamp(image.height - 1 - static_cast<int>(y), 0, image.height - 1);
    const auto* p = &image.rgba[(static_cast<size_t>(py) * image.width + px) * 4];
    return {p[0], p[1], p[2]};
}

class StartScreenshotTest : public StartFixture {
protected:
    // Draws the current scene in a window on a private X server (in a child, so the GL driver's state
    // ends with it) and reads the picture back.
    std::optional<engine::DecodedImage> Draw(const std::string& name) {
        const XvfbDisplay display;
        if (display.Name().empty()) return std::nullopt;
        const std::string path = (data / (name + ".png")).string();
        const pid_t child = fork();
        if (child == 0) {
            setenv("DISPLAY", display.Name().c_str(), 1);
            setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
            engine::DesktopRunOptions options;
            options.window = {"Castaway", kWidth, kHeight, false, false};
            options.frames = 3;
            options.screenshotPath = path;
            _exit(engine::DesktopLoop::Run(options));
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
        if (const char* keep = std::getenv("CASTAWAY_SCREENSHOT_DIR"))
            std::filesystem::copy_file(path, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        const auto bytes = engine::SafeFile::Read(path);
        return bytes ? engine::ImageDecoder::Decode(*bytes) : std::nullopt;
    }

    // Where an object's centre is on the screenshot.
    static engine::Vector2 Centre(const char* path) {
        const engine::Vector2 at = engine::UITestDriver::CenterOf(engine::GameObject::Find(path));
        return {at.x * kWidth / engine::Screen::width, at.y * kHeight / engine::Screen::height};
    }
};

TEST_F(StartScreenshotTest, TheMenuAndTheIslandWithTheHudAreDrawn) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    Boot();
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
