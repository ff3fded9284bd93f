/*
 * Checks at several screen sizes that the parts of the inventory screen neither overlap nor leave
 * the screen. The test starts a new game, opens the screen through the HUD's bag button, finds the
 * listed parts and passes their rectangles to the shared check.
 */
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <string>
#include <utility>
#include <vector>

using engine::GameObject;
using namespace ScreenLayout;

namespace {

// The inventory screen's parts, each with its own place beside the others.
const std::vector<std::string> kParts = {"pocketList",   "role",         "bodyValues", "bars",  "gold",
                                         "propMsgPanel", "propGameCtrl", "item0",      "item1", "item2",
                                         "item3",        "item4",        "item5",      "item6", "item7"};

class InventoryLayoutTest : public ScreenSizeFixture {
protected:
    // The part of that name: a direct child of the screen, or a slot of the equipment column.
    static GameObject* Part(GameObject* screen, const std::string& name) {
        // Direct children come first and the equipment slots second, so item0 is found as
        // equipmentList/group/item0. A name found in neither place gives null, which the test
        // reports by name.
        engine::Transform* t = screen->GetTransform()->Find(name);
        if (!t) t = screen->GetTransform()->Find("equipmentList/group/" + name);
        return t ? t->GetGameObject() : nullptr;
    }
};

TEST_P(InventoryLayoutTest, NoTwoPartsOverlapAndAllAreOnScreen) {
    const auto [width, height] = GetParam();
    // The size is set before the boot, so the game and this screen are built at it from the start.
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");
    ASSERT_TRUE(harness->Tap("GamePanel/knapsack_bt"));
    harness->Frames(2);
    GameObject* screen = harness->Find("CoreSystemPanel/panels/KnapsackPanel");
    ASSERT_NE(screen, nullptr);
    std::vector<std::pair<std::string, engine::Rect>> rects;
    for (const std::string& name : kParts) {
        GameObject* part = Part(screen, name);
        ASSERT_NE(part, nullptr) << name;
        rects.emplace_back(name, ScreenRect(part));
    }
    ExpectApartAndOnScreen(rects, width, height);
}

INSTANTIATE_TEST_SUITE_P(Screens, InventoryLayoutTest, ScreenSizes(), ScreenSizeName);

} // namespace
