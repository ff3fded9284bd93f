/*
 * Checks the mount roster and the taming window at each size from ScreenSizes(). Rects turns child
 * names into named screen rectangles, and ExpectApartAndOnScreen compares those passed in one
 * call. Containers and their contents go in separate calls, because a child lies inside its parent
 * and would count as an overlap. The roster is opened from the HUD, the taming window directly
 * through UIManager.
 */
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "game/core/PathData.h"
#include "game/ui/UIManager.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

using engine::GameObject;
using namespace ScreenLayout;

namespace {

class MountScreensLayoutTest : public ScreenSizeFixture {
protected:
    // A missing part is reported and left out, so the remaining ones are still measured. EXPECT is
    // needed here because the ASSERT macros return without a value and don't compile in a function
    // that has a result.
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
};

TEST_P(MountScreensLayoutTest, TheRosterPartsLieApartOnScreenBelowTheTabs) {
    const auto [width, height] = GetParam();
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");
    ASSERT_TRUE(harness->Tap("GamePanel/mount_bt"));
    harness->Frames(2);
    GameObject* screen = harness->Find("CoreSystemPanel/panels/MountPanel");
    ASSERT_NE(screen, nullptr);
    auto rects = Rects(screen, {"mountList", "propMsgPanel", "materialPanel", "foodPanel"});
    // The tabs belong to the surrounding frame, not to the screen, so they are looked up by full
    // path and added to the same comparison.
    rects.emplace_back("tabs", ScreenRect(harness->Find("CoreSystemPanel/selection_game/toggles")));
    ExpectApartAndOnScreen(rects, width, height);
    // The cells, and the buttons under the materials, apart from each other.
    std::vector<std::string> cells;
    for (int i = 0; i < 9; ++i)
        cells.push_back("mountList/group/cell" + std::to_string(i));
    ExpectApartAndOnScreen(Rects(screen, cells), width, height);
    ExpectApartAndOnScreen(Rects(screen, {"materialPanel/state_bt", "materialPanel/release_bt",
                                          "materialPanel/upgrade_bt", "materialPanel/materialGraup"}),
                           width, height);
}

// The chosen mount's mark lies on its cell under the icon, framing it rather than tinting it.
TEST_P(MountScreensLayoutTest, TheChosenMountsMarkFramesItsIcon) {
    UseScreenSize();
    std::ifstream saved(std::string(CASTAWAY_SOURCE_DIR) +
                        "/tests/scenarios/mount-follow-continue.progress.json");
    // The save supplies the roster, so it has to be on disk before the boot.
    WriteProgress(nlohmann::json::parse(saved));
    Boot();
    EnterGameWith("continueBt");
    ASSERT_TRUE(harness->Tap("GamePanel/mount_bt"));
    harness->Frames(2);
    GameObject* cell = harness->Find("CoreSystemPanel/panels/MountPanel/mountList/group/cell0");
    ASSERT_NE(cell, nullptr);
    engine::Transform* mark = cell->GetTransform()->Find("checked_img");
    engine::Transform* icon = cell->GetTransform()->Find("img");
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(mark->GetGameObject()->ActiveInHierarchy());
    // Siblings are drawn in index order, so the lower index puts the mark underneath.
    EXPECT_LT(mark->GetSiblingIndex(), icon->GetSiblingIndex());
    const engine::Rect frame = ScreenRect(mark->GetGameObject()), picture = ScreenRect(icon->GetGameObject());
    // The mark must stick out on both the left and the right. With the icon from 100 to 160, a
    // mark from 95 to 165 passes and one from 100 to 160 does not.
    EXPECT_TRUE(frame.x < picture.x && frame.x + frame.width > picture.x + picture.width);
}

TEST_P(MountScreensLayoutTest, TheTamingWindowPartsLieApartOnScreen) {
    const auto [width, height] = GetParam();
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");
    GameObject* screen = UIManager::ShowUIPanel(PathData::UIPanel_TameZooPanel);
    harness->Frames(2);
    ASSERT_NE(screen, nullptr);
    // The window's main parts first; the contents of zooPanel follow in a call of their own.
    ExpectApartAndOnScreen(Rects(screen, {"window/knapsackList", "window/zooPanel", "window/separate_bt",
                                          "window/cancel_bt", "window/close_bt", "window/title"}),
                           width, height);
    ExpectApartAndOnScreen(
        Rects(screen, {"window/zooPanel/zoo_icon", "window/zooPanel/zooName", "window/zooPanel/values",
                       "window/zooPanel/zooMsgText", "window/zooPanel/likesFoods", "window/zooPanel/foodSlot",
                       "window/zooPanel/progressBack", "window/zooPanel/okButton"}),
        width, height);
}

INSTANTIATE_TEST_SUITE_P(Screens, MountScreensLayoutTest, ScreenSizes(), ScreenSizeName);

} // namespace
