/*
 * Opens the settings window from the HUD at each screen size and measures its backdrop, its window
 * and the parts inside. The rectangles of the visible parts are gathered once and used twice: to
 * keep those parts apart from one another, and to keep the four numbered buttons of bts_panel off
 * them.
 */
#include "game/ui/settings/SettingPanel.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <string>
#include <utility>
#include <vector>

using engine::GameObject;
using namespace ScreenLayout;

namespace {

class SettingPanelLayoutTest : public ScreenSizeFixture {};

// The backdrop covers the screen, the window sits in the middle, and the switches, their labels and the
// buttons lie inside it apart from one another; the hidden buttons keep clear of the visible ones.
TEST_P(SettingPanelLayoutTest, TheWindowIsCentredWithItsPartsApart) {
    const auto [width, height] = GetParam();
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");
    ASSERT_TRUE(harness->Tap("GamePanel/setting_bt"));
    harness->Frames(30);

    const engine::Rect backdrop = ScreenRect(harness->Find("SettingPanel"));
    EXPECT_NEAR(backdrop.x, 0, 1);
    EXPECT_NEAR(backdrop.width, static_cast<float>(width), 1);
    EXPECT_NEAR(backdrop.height, static_cast<float>(height), 1);
    const engine::Rect window = ScreenRect(harness->Find("SettingPanel/scaleImg"));
    EXPECT_NEAR(window.x + window.width / 2, static_cast<float>(width) / 2, 1);
    EXPECT_TRUE(Inside(window, static_cast<float>(width), static_cast<float>(height)));

    // The back-home button can be listed because the test has entered the game; in the menu that
    // button isn't shown.
    const std::vector<std::string> visible = {"title",
                                              "music",
                                              "musicLabel",
                                              "sound",
                                              "soundLabel",
                                              "vibrate",
                                              "vibrateLabel",
                                              "shadow",
                                              "shadowLabel",
                                              SettingPanel::kFrameButton,
                                              SettingPanel::kBackHomeButton,
                                              SettingPanel::kCloseButton,
                                              "fpsHint"};
    std::vector<std::pair<std::string, engine::Rect>> rects;
    for (const std::string& name : visible) {
        GameObject* part = harness->Find("SettingPanel/scaleImg/" + name);
        ASSERT_NE(part, nullptr) << name;
        // An inactive object can still be found by its path, so being active is checked separately
        // before the part is measured.
        ASSERT_TRUE(part->ActiveInHierarchy()) << name;
        const engine::Rect r = ScreenRect(part);
        // One unit of slack on each side: with the window's left edge at 400, a part may start at
        // 399 but not at 398.
        EXPECT_TRUE(r.x >= window.x - 1 && r.y >= window.y - 1 &&
                    r.x + r.width <= window.x + window.width + 1 &&
                    r.y + r.height <= window.y + window.height + 1)
            << name << " leaves the window";
        rects.emplace_back(name, r);
    }
    ExpectApartAndOnScreen(rects, width, height);

    // These buttons aren't in the visible list, so neither the containment check nor the active
    // check covers them. Only their overlap with the visible parts is tested.
    for (int number = 1; number <= 4; ++number) {
        const engine::Rect hidden =
            ScreenRect(harness->Find("SettingPanel/scaleImg/bts_panel/" + std::to_string(number)));
        for (const auto& [name, r] : rects) {
            // The title is left out, so a numbered button may lie over it. Over a switch, a label
            // or another button it would fail.
            if (name == "title") continue;
            EXPECT_FALSE(Overlap(hidden, r)) << "hidden " << number << " and " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingPanelLayoutTest, ScreenSizes(), ScreenSizeName);

} // namespace
