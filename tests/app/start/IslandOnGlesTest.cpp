#include "tests/app/start/StartFixture.h"
#include "tests/support/WindowPicture.h"
#include "tests/support/XvfbDisplay.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Largest difference of one channel, in 0..255 steps, for two pixels to count as the same.
constexpr int kTolerance = 6;

using IslandOnGlesTest = StartFixture;

// The island with its HUD, drawn through OpenGL ES 3.0 as on a phone, is the picture desktop OpenGL draws.
TEST_F(IslandOnGlesTest, TheIslandLooksTheSameAsOnDesktopOpenGl) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    WriteProgress({{"gold", 1280}, {"hpValue", 82}});
    Boot();
    EnterGameWith("continueBt");
    harness->Frames(2);
    const auto desktop = DrawInWindow(data / "island.png", 960, 540);
    const auto es = DrawInWindow(data / "island-gles.png", 960, 540, true);
    ASSERT_TRUE(desktop) << "no picture on desktop OpenGL";
    ASSERT_TRUE(es) << "no picture on OpenGL ES";
    ASSERT_EQ(es->rgba.size(), desktop->rgba.size());
    int differing = 0, largest = 0, colours = 0;
    for (size_t i = 0; i < desktop->rgba.size(); i += 4) {
        int pixel = 0;
        for (size_t c = 0; c < 3; ++c)
            pixel = std::max(pixel, std::abs(int(desktop->rgba[i + c]) - int(es->rgba[i + c])));
        largest = std::max(largest, pixel);
        if (pixel > kTolerance) ++differing;
        if (i >= 4 && !std::equal(&es->rgba[i], &es->rgba[i + 3], &es->rgba[i - 4])) ++colours;
    }
    EXPECT_EQ(differing, 0) << "pixels off by more than " << kTolerance << " steps; the largest is off by "
                            << largest;
    // A drawn island, not a cleared frame: neighbouring pixels differ all over it.
    EXPECT_GT(colours, 960 * 540 / 20);
}

} // namespace
