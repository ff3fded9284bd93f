/*
 * Boots the app from a saved game at a given screen size and compares the screen rectangles of the
 * tutorial overlay with those of the controls around it. The fixture writes the progress record
 * before booting and enters through the continue button, so both cases start at the same guide
 * step. One case looks at the plain HUD; the other first opens the craft screen and also reads the
 * draw commands, where the hole is described.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/UiDrawBuilder.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <fstream>
#include <string>

using engine::GameObject;
using namespace ScreenLayout;

namespace {

// The tutorial at the rock axe.
class GuidePanelLayoutTest : public ScreenSizeFixture {
protected:
    void SetUp() override {
        UseScreenSize();
        std::ifstream saved(std::string(CASTAWAY_SOURCE_DIR) +
                            "/tests/scenarios/storage-worn-axe.progress.json");
        nlohmann::json record = nlohmann::json::parse(saved);
        // The scenario file is opened for reading only; the guide step and mission list are
        // replaced in the parsed copy, which has to happen before WriteProgress and Boot.
        record["guideStep"] = 2;
        record["currentMissionList"] = {2};
        WriteProgress(record);
        Boot();
        EnterGameWith("continueBt");
        harness->Wait(1.5f);
    }
};

TEST_P(GuidePanelLayoutTest, TheMissionTipClearsTheHudButtons) {
    const engine::Rect tips = ScreenRect(harness->Find("GuidePanel/tipsBubble"));
    for (const char* button : {"GamePanel/knapsack_bt", "GamePanel/buildingModel_bt", "GamePanel/atk_bt"}) {
        GameObject* found = harness->Find(button);
        ASSERT_NE(found, nullptr) << button;
        EXPECT_FALSE(Overlap(tips, ScreenRect(found))) << button;
    }
}

// With the craft screen open: the hole over the weapons tab.
TEST_P(GuidePanelLayoutTest, TheHoleSitsOnItsControlAndTheBubbleStaysOnScreenBesideIt) {
    ASSERT_TRUE(harness->Tap("GamePanel/make_bt"));
    harness->Wait(1.5f);
    const auto [width, height] = GetParam();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const engine::Rect shade = ScreenRect(harness->Find("GuidePanel"));
    EXPECT_FLOAT_EQ(shade.width, w);
    EXPECT_FLOAT_EQ(shade.height, h);

    const engine::Rect tab = ScreenRect(harness->Find("MakePanel/bt_items/tab2"));
    engine::UiDrawBuilder builder;
    builder.Build();
    int holes = 0;
    for (const engine::UiCommand& command : builder.Commands()) {
        // Commands that cut no hole have a radius of zero or less, so the count checked after the
        // loop covers real holes only.
        if (command.hole.radius <= 0) continue;
        ++holes;
        EXPECT_NEAR(command.hole.center.x, tab.x + tab.width / 2, 1);
        EXPECT_NEAR(command.hole.center.y, tab.y + tab.height / 2, 1);
        // For a tab 120 by 50 the radius must lie between 60, half the longer side, and 85, half
        // the 130 diagonal plus a margin of 20.
        EXPECT_GE(command.hole.radius, std::max(tab.width, tab.height) / 2);
        EXPECT_LE(command.hole.radius, std::hypot(tab.width, tab.height) / 2 + 20);
    }
    EXPECT_EQ(holes, 1);

    const engine::Rect bubble = ScreenRect(harness->Find("GuidePanel/bubbleRoot/bubble"));
    const engine::Rect finger = ScreenRect(harness->Find("GuidePanel/finger"));
    const engine::Rect tips = ScreenRect(harness->Find("GuidePanel/tipsBubble"));
    // Only the first entry names std::pair: it fixes the element type to which the braced entries
    // after it are converted.
    for (const auto& [name, rect] : {std::pair{"bubble", bubble}, {"finger", finger}, {"tips", tips}})
        EXPECT_TRUE(Inside(rect, w, h)) << name;
    EXPECT_FALSE(Overlap(bubble, tab));
    EXPECT_FALSE(Overlap(tips, tab));
    EXPECT_FALSE(Overlap(bubble, tips));
}

INSTANTIATE_TEST_SUITE_P(Screens, GuidePanelLayoutTest, ScreenSizes(), ScreenSizeName);

} // namespace
