/*
 * Opens the core system panel on the goldShop page at each screen size and measures the heading's
 * icon and title, two tabs and the close button. The rectangles are collected in one list, which
 * serves the overlap check, the tab bar check and the centring check in turn.
 */
#include "game/core/PathData.h"
#include "game/ui/UIManager.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <string>
#include <utility>
#include <vector>

using namespace ScreenLayout;

namespace {

class ShopHeadingLayoutTest : public ScreenSizeFixture {};

// The shop's heading sits in the tab bar, on screen and clear of the shop tabs and the close button.
TEST_P(ShopHeadingLayoutTest, TheHeadingLiesInTheTabBarApartFromTheTabs) {
    const auto [width, height] = GetParam();
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");
    UIManager::ShowCoreSystemPanel(PathData::TopUpPanel, "goldShop");
    harness->Frames(30);
    const std::string frame = "CoreSystemPanel/";
    std::vector<std::pair<std::string, engine::Rect>> rects;
    // The order matters: entries 0 and 1 are the heading, and 2 and 3 are the tabs, picked out by
    // index below.
    for (const char* path :
         {"panels/TopUpPanel/header/shopIcon", "panels/TopUpPanel/header/title",
          "selection_system/toggles/goldShop", "selection_system/toggles/firstGiftBag", "close_bt"}) {
        engine::GameObject* part = harness->Find(frame + path);
        ASSERT_NE(part, nullptr) << path;
        rects.emplace_back(path, ScreenRect(part));
    }
    ExpectApartAndOnScreen(rects, width, height);
    const engine::Rect bar = ScreenRect(harness->Find(frame + "selection_system"));
    for (int i = 0; i < 2; ++i) {
        const engine::Rect& r = rects[static_cast<size_t>(i)].second;
        EXPECT_TRUE(r.y >= bar.y - 1 && r.y + r.height <= bar.y + bar.height + 1)
            << rects[static_cast<size_t>(i)].first;
    }
    // The two tabs are centred on the screen.
    const engine::Rect gold = rects[2].second;
    const engine::Rect pack = rects[3].second;
    // Takes the gold tab as the left one. With gold.x 760, pack.x 970 and pack.width 190, the
    // middle is (760 + 970 + 190) / 2 = 960, half of a 1920 wide screen.
    EXPECT_NEAR((gold.x + pack.x + pack.width) / 2, static_cast<float>(width) / 2, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopHeadingLayoutTest, ScreenSizes(), ScreenSizeName);

} // namespace
