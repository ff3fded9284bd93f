/*
 * Draws one scene twice, on desktop OpenGL and on OpenGL ES, and compares the two pictures pixel
 * by pixel. Since two empty pictures would also match, the ES one is then checked for sky and
 * ground. The scene has to be built before either drawing and stays in the engine for both.
 */
#include "RenderTestScene.h"
#include "tests/support/WindowPicture.h"
#include "tests/support/XvfbDisplay.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/UISystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace engine;

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
// Largest difference of one channel, in 0..255 steps, for two pixels to count as the same.
constexpr int kTolerance = 6;

class GlesRender : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        InstallUI();
        Screen::width = kWidth;
        Screen::height = kHeight;
    }
    void TearDown() override { Engine::Reset(); }
};

} // namespace

TEST_F(GlesRender, TestSceneLooksTheSameOnOpenGlEsAsOnDesktopOpenGl) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    // The result is not needed: the objects live in the engine, not in the returned struct.
    RenderTestScene::Build();
    const std::filesystem::path dir = testing::TempDir();
    const std::string stem = "render-test-scene-" + std::to_string(getpid());
    const auto desktop = DrawInWindow(dir / (stem + ".png"), kWidth, kHeight);
    const auto es = DrawInWindow(dir / (stem + "-gles.png"), kWidth, kHeight, true);
    ASSERT_TRUE(desktop) << "no picture on desktop OpenGL";
    ASSERT_TRUE(es) << "no picture on OpenGL ES";
    // The sizes must match first, because the loop uses one index for both pictures.
    ASSERT_EQ(es->width, desktop->width);
    ASSERT_EQ(es->height, desktop->height);

    int differing = 0, largest = 0;
    for (size_t i = 0; i < desktop->rgba.size(); i += 4) {
        int pixel = 0;
        // A pixel's difference is that of its worst colour channel; alpha is left out. For (10,
        // 20, 30) against (12, 27, 30) it is 7, which is over the tolerance of 6 and counts.
        for (size_t c = 0; c < 3; ++c)
            pixel = std::max(pixel, std::abs(int(desktop->rgba[i + c]) - int(es->rgba[i + c])));
        largest = std::max(largest, pixel);
        if (pixel > kTolerance) ++differing;
    }
    EXPECT_EQ(differing, 0) << "pixels off by more than " << kTolerance << " steps; the largest is off by "
                            << largest;
    // The ES picture is the scene itself, not an empty frame: it has the sky's blue and the ground's green.
    const auto at = [&](int x, int y) { return &es->rgba[(static_cast<size_t>(y) * kWidth + x) * 4]; };
    // Rows are counted from the top here, so y = 3 is sky and kHeight - 4 is ground.
    EXPECT_GT(at(kWidth / 2, 3)[2], 150) << "sky";
    EXPECT_GT(at(kWidth / 2, kHeight - 4)[1], at(kWidth / 2, kHeight - 4)[0]) << "ground";
    std::filesystem::remove(dir / (stem + ".png"));
    std::filesystem::remove(dir / (stem + "-gles.png"));
}
