/*
 * Checks, for each screen size in the suite, that the notice for a missing network is laid out
 * properly: its parts do not overlap, stay on screen and lie inside a centred window.
 */
#include "game/core/PathData.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <string>
#include <utility>
#include <vector>

using namespace ScreenLayout;

namespace {

class NoNetworkLayoutTest : public ScreenSizeFixture {};

TEST_P(NoNetworkLayoutTest, TheNoticesPartsStandApartInItsWindowOnScreen) {
    const auto [width, height] = GetParam();
    UseScreenSize();
    // The server is stopped before booting, so the game starts offline and the notice appears
    // without any input.
    timeServer->Stop();
    Boot();
    // The notice takes a while to come up, so up to 600 frames are run, stopping early once it
    // exists. The assertion below catches the case where it never came.
    for (int i = 0; i < 600 && !harness->Find(PathData::UIPanel_NotNetworkPanel); ++i)
        harness->Frames(1);
    ASSERT_TRUE(harness->Find(PathData::UIPanel_NotNetworkPanel));
    std::vector<std::pair<std::string, engine::Rect>> rects;
    for (const char* name : {"load", "Text", "retry_bt", "quit_bt"}) {
        engine::GameObject* part = harness->Find(std::string("NotNetworkPanel/window/") + name);
        ASSERT_NE(part, nullptr) << name;
        rects.emplace_back(name, ScreenRect(part));
    }
    ExpectApartAndOnScreen(rects, width, height);
    // The window is centred and holds them all.
    const engine::Rect window = ScreenRect(harness->Find("NotNetworkPanel/window"));
    // One pixel of tolerance allows for rounding at odd sizes.
    EXPECT_NEAR(window.x + window.width / 2, width / 2.0f, 1.0f);
    EXPECT_NEAR(window.y + window.height / 2, height / 2.0f, 1.0f);
    for (const auto& [name, rect] : rects)
        EXPECT_TRUE(rect.x >= window.x && rect.y >= window.y &&
                    rect.x + rect.width <= window.x + window.width &&
                    rect.y + rect.height <= window.y + window.height)
            << name;
}

INSTANTIATE_TEST_SUITE_P(Screens, NoNetworkLayoutTest, ScreenSizes(), ScreenSizeName);

} // namespace
