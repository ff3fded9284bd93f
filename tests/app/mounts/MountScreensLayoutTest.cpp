#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "game/core/PathData.h"
#include "game/ui/UIManager.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <string>
#include <utility>
#include <vector>

using engine::GameObject;
using namespace ScreenLayout;

namespace {

class MountScreensLayoutTest : public ScreenSizeFixture {
protected:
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

TEST_P(MountScreensLayoutTest, TheTamingWindowPartsLieApartOnScreen) {
    const auto [width, height] = GetParam();
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");
    GameObject* screen = UIManager::ShowUIPanel(PathData::UIPanel_TameZooPanel);
    harness->Frames(2);
    ASSERT_NE(screen, nullptr);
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
