#include "engine/core/GameObject.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <string>
#include <utility>
#include <vector>

using namespace ScreenLayout;

namespace {

// The start menu's title and every button it offers, shown at once (continuing needs a saved game).
const std::vector<std::string> kParts = {"title",       "newGameBt", "continueBt", "quitGameBt", "setting_bt",
                                         "knapsack_bt", "signin_bt", "help_bt",    "more_bt",    "ys_bt"};

using MenuLayoutTest = ScreenSizeFixture;

TEST_P(MenuLayoutTest, TheTitleAndEveryButtonAreApartAndOnScreen) {
    const auto [width, height] = GetParam();
    UseScreenSize();
    Boot();
    engine::GameObject* menu = harness->Find("MenuPanel");
    ASSERT_NE(menu, nullptr);
    std::vector<std::pair<std::string, engine::Rect>> rects;
    for (const std::string& name : kParts) {
        engine::Transform* part = menu->GetTransform()->Find(name);
        ASSERT_NE(part, nullptr) << name;
        part->GetGameObject()->SetActive(true);
        rects.emplace_back(name, ScreenRect(part->GetGameObject()));
    }
    ExpectApartAndOnScreen(rects, width, height);
    // The scenery's strips reach both sides of a wide screen.
    const engine::Rect sea = ScreenRect(menu->GetTransform()->Find("sea")->GetGameObject());
    EXPECT_LE(sea.x, 0);
    EXPECT_GE(sea.x + sea.width, static_cast<float>(width));
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest, ScreenSizes(), ScreenSizeName);

} // namespace
