/*
 * Opens the forge and camp building screens at several screen sizes and checks from their
 * on-screen rectangles that parts neither overlap nor leave the screen. Each test boots the saved
 * camp at its size, opens a screen, lets it settle, then passes named parts through Rects to the
 * layout checks. Parts are compared in groups of siblings: a panel and its own children never
 * share a list, since a child lies within its parent and would count as an overlap.
 */
#include "engine/core/Transform.h"
#include "game/building/BuildMananger.h"
#include "game/core/PathData.h"
#include "game/ui/UIManager.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using engine::GameObject;
using namespace ScreenLayout;

namespace {

// The saved camp of the forge scenario: a workbench placed, wood in the pocket.
class ForgeScreensLayoutTest : public ScreenSizeFixture {
protected:
    // The screen size is set before Boot, so the game starts at the size under test.
    void BootAtCamp() {
        UseScreenSize();
        std::ifstream saved(std::string(CASTAWAY_SOURCE_DIR) +
                            "/tests/scenarios/forge-workbench-planks.progress.json");
        WriteProgress(nlohmann::json::parse(saved));
        Boot();
        EnterGameWith("continueBt");
    }
    // Looks up each path below the screen and pairs it with its rectangle. A missing part fails
    // the test by name but is then left out, so the remaining parts are still measured and the
    // result can be shorter than the request.
    static std::vector<std::pair<std::string, engine::Rect>> Rects(GameObject* screen,
                                                                   const std::vector<std::string>& parts) {
        std::vector<std::pair<std::string, engine::Rect>> rects;
        for (const std::string& name : parts) {
            engine::Transform* part = screen->GetTransform()->Find(name);
            EXPECT_NE(part, nullptr) << name;
            if (part) rects.emplace_back(name, ScreenRect(part->GetGameObject()));
        }
        return rects;
    }
    // The window sits in the middle and the backdrop covers the whole screen.
    static void ExpectCentredOverBackdrop(GameObject* screen, const std::string& window, int width,
                                          int height) {
        const engine::Rect backdrop = ScreenRect(screen);
        EXPECT_NEAR(backdrop.width, static_cast<float>(width), 1.0f);
        EXPECT_NEAR(backdrop.height, static_cast<float>(height), 1.0f);
        // The window's path must exist under the screen, because the found transform is used at
        // once.
        const engine::Rect w = ScreenRect(screen->GetTransform()->Find(window)->GetGameObject());
        // Compares horizontal centres with 2 pixels of slack: on a screen 1280 wide, a window at x
        // 240 with width 800 has its centre at 640 and passes.
        EXPECT_NEAR(w.x + w.width * 0.5f, width * 0.5f, 2.0f) << window;
        EXPECT_TRUE(Inside(w, static_cast<float>(width), static_cast<float>(height))) << window;
    }
    // Opens a screen by name and lets 0.6 seconds pass before handing it back, so callers do not
    // measure it in its first frames. Callers check the result for null.
    GameObject* Shown(const std::string& name) {
        GameObject* screen = UIManager::ShowUIPanel(name);
        harness->Wait(0.6f);
        return screen;
    }
};

TEST_P(ForgeScreensLayoutTest, TheForgePartsAndItsSlotRowsLieApartOnScreen) {
    const auto [width, height] = GetParam();
    BootAtCamp();
    ASSERT_TRUE(harness->Goto("B_WorkBench"));
    harness->Wait(1);
    ASSERT_TRUE(harness->Tap("GamePanel/interactive_bt"));
    harness->Wait(1);
    // The taps follow a player's path: the panel is opened at the workbench, an entry is picked
    // from the list, and only then is the forge button pressed.
    ASSERT_TRUE(harness->Tap("ForgePanel/window/forgeList/group/item1"));
    ASSERT_TRUE(harness->Tap("ForgePanel/window/materialPanel/forge_bt"));
    harness->Frames(1);
    GameObject* screen = harness->Find("ForgePanel");
    ASSERT_NE(screen, nullptr);
    ExpectCentredOverBackdrop(screen, "window", width, height);
    ExpectApartAndOnScreen(Rects(screen, {"window/title_1", "window/close_bt", "window/forgeList",
                                          "window/propMsgPanel", "window/materialPanel", "window/items"}),
                           width, height);
    std::vector<std::string> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back("window/items/item" + std::to_string(i));
    ExpectApartAndOnScreen(Rects(screen, rows), width, height);
    ExpectApartAndOnScreen(
        Rects(screen, {"window/items/item0/kuang", "window/items/item0/time", "window/items/item0/done_bt"}),
        width, height);
    ExpectApartAndOnScreen(
        Rects(screen, {"window/materialPanel/materialGraup", "window/materialPanel/forge_bt"}), width,
        height);
    // The details' lines lie apart inside their panel, the three property lines too.
    const engine::Rect details =
        ScreenRect(screen->GetTransform()->Find("window/propMsgPanel")->GetGameObject());
    const auto lines =
        Rects(screen, {"window/propMsgPanel/propName", "window/propMsgPanel/count", "window/propMsgPanel/msg",
                       "window/propMsgPanel/getText", "window/propMsgPanel/property_value_1",
                       "window/propMsgPanel/property_value_2", "window/propMsgPanel/property_value_3"});
    ExpectApartAndOnScreen(lines, width, height);
    // Checks the vertical extent only, with one pixel of slack: in a panel at y 100 with height
    // 300, a line must lie between 99 and 401.
    for (const auto& [name, r] : lines)
        EXPECT_TRUE(r.y >= details.y - 1 && r.y + r.height <= details.y + details.height + 1) << name;
}

TEST_P(ForgeScreensLayoutTest, TheCampBuildingScreensLieApartOnScreen) {
    const auto [width, height] = GetParam();
    BootAtCamp();
    // The screens below are opened directly instead of by walking up to a building, so no building
    // is current while they show.
    BuildMananger::instance->currentObj = nullptr;

    GameObject* water = Shown(PathData::UIPanel_AutoYieldPanel);
    ASSERT_NE(water, nullptr);
    ExpectCentredOverBackdrop(water, "scaleImg", width, height);
    std::vector<std::string> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back("scaleImg/items/item" + std::to_string(i));
    // The title, close button and hint join the rows in one list, so they are checked against the
    // rows as well as against each other.
    rows.insert(rows.end(), {"scaleImg/title", "scaleImg/close_bt", "scaleImg/hint"});
    ExpectApartAndOnScreen(Rects(water, rows), width, height);
    // Each screen is hidden once measured, so that it is not left open under the next one.
    water->SetActive(false);

    GameObject* bed = Shown(PathData::UIPanel_BedRestPanel);
    ASSERT_NE(bed, nullptr);
    ExpectCentredOverBackdrop(bed, "scaleImg", width, height);
    ExpectApartAndOnScreen(
        Rects(bed, {"scaleImg/title", "scaleImg/close_bt", "scaleImg/Text", "scaleImg/rest_bt"}), width,
        height);
    bed->SetActive(false);

    UIManager::ShowUpgradePanel();
    // This screen is not opened through Shown, so the wait is repeated here and the panel is then
    // looked up by name.
    harness->Wait(0.6f);
    GameObject* upgrade = harness->Find("UpgradeBuildPanel");
    ASSERT_NE(upgrade, nullptr);
    ExpectCentredOverBackdrop(upgrade, "scaleImg", width, height);
    ExpectApartAndOnScreen(Rects(upgrade, {"scaleImg/title", "scaleImg/close_bt", "scaleImg/caption",
                                           "scaleImg/items", "scaleImg/hint", "scaleImg/upgrade_bt"}),
                           width, height);
    ExpectApartAndOnScreen(
        Rects(upgrade, {"scaleImg/items/item0", "scaleImg/items/item1", "scaleImg/items/item2"}), width,
        height);
    // The shown material cells, however many, sit in the middle of the window.
    float left = 1e9f, right = -1e9f;
    for (const auto& [name, r] : Rects(upgrade, {"scaleImg/items/item0", "scaleImg/items/item1",
                                                 "scaleImg/items/item2", "scaleImg/items/item3"})) {
        // A hidden cell still has a rectangle, and counting it would stretch the span and shift
        // its middle.
        if (!upgrade->GetTransform()->Find(name)->GetGameObject()->ActiveSelf()) continue;
        left = std::min(left, r.x);
        right = std::max(right, r.x + r.width);
    }
    const engine::Rect window = ScreenRect(upgrade->GetTransform()->Find("scaleImg")->GetGameObject());
    // Cells spanning x 100 to 180 and 200 to 280 have their middle at 190, which matches a window
    // at x 40 with width 300. If no cell were shown, the starting values would cancel to 0 and
    // miss the centre of a window in mid-screen.
    EXPECT_NEAR((left + right) / 2, window.x + window.width / 2, 2.0f);
    upgrade->SetActive(false);

    GameObject* progress = Shown(PathData::UIPanel_UpgradeProgressPanel);
    ASSERT_NE(progress, nullptr);
    // For this screen only the two parts are compared; no centred window or backdrop is expected
    // of it.
    ExpectApartAndOnScreen(Rects(progress, {"circle", "Text"}), width, height);
}

// Runs both tests once for each size that ScreenSizes yields, with ScreenSizeName supplying the
// suffix that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Screens, ForgeScreensLayoutTest, ScreenSizes(), ScreenSizeName);

} // namespace
