/*
 * Opens the full map in the running game at each of a set of screen sizes and checks its layout
 * and contents. The tests measure screen rectangles of the panel's parts, compare the player's
 * marker with the small map's conversion and follow the panel through opening and closing. The
 * screen size has to be set before the game boots, so each test does its own start-up instead of
 * sharing a SetUp.
 */
#include "game/ui/MapPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/missions/GuidanceMananger.h"
#include "game/ui/GamePanel.h"
#include "game/ui/SmallMap.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <string>
#include <utility>
#include <vector>

using engine::GameObject;
using engine::Vector2;
using namespace ScreenLayout;

namespace {

Vector2 SizeOf(const engine::RectTransform* rect) {
    return {rect->GetRect().width, rect->GetRect().height};
}

class MapPanelTest : public ScreenSizeFixture {
protected:
    void Enter() {
        // Past the tutorial; the test that needs a tutorial step writes its own save instead of
        // calling this.
        WriteProgress({{"guideStep", 13}});
        Boot();
        EnterGameWith("continueBt");
        harness->Frames(2);
    }
    GameObject* Player() const { return GameObject::Find("Player"); }
};

TEST_P(MapPanelTest, TheSmallMapOpensTheFullMapWithThePlayerWhereHeIsAndItsCloseButtonShutsIt) {
    UseScreenSize();
    Enter();
    // A heading well away from zero, so a marker that ignored the player's rotation would fail.
    Player()->GetTransform()->SetEulerAngles({0, 70, 0});
    ASSERT_TRUE(harness->Tap("GamePanel/map_bt"));
    harness->Frames(30);
    GameObject* shown = harness->Find("MapPanel");
    ASSERT_TRUE(shown);
    const MapPanel* panel = shown->GetComponent<MapPanel>();
    const auto* marker = engine::RectTransform::From(panel->mapZooImg->GetChild(0)->Find("playerPos"));
    ASSERT_TRUE(marker);
    // The same conversion as on the small map, scaled to the size of the larger picture.
    const Vector2 expected =
        SmallMap::MapPoint(Player()->GetTransform()->Position(), SizeOf(panel->mapZooImg.Get()));
    EXPECT_EQ(marker->AnchoredPosition(), expected);
    // Headings grow clockwise and the marker's z angle counter-clockwise, so 70 degrees becomes
    // 360 - 70 = 290.
    EXPECT_NEAR(marker->LocalEulerAngles().z, 360 - Player()->GetTransform()->EulerAngles().y, 0.5f);
    const engine::Rect picture = ScreenRect(panel->mapZooImg->GetGameObject());
    const engine::Rect at = ScreenRect(marker->GetGameObject());
    // The whole marker has to lie on the picture, not just its centre.
    EXPECT_TRUE(at.x >= picture.x && at.x + at.width <= picture.x + picture.width && at.y >= picture.y &&
                at.y + at.height <= picture.y + picture.height);

    ASSERT_TRUE(harness->Tap("MapPanel/scaleImg/close_bt"));
    harness->Frames(30);
    // Closing hides the panel and keeps the object, which is why the pointer found earlier can
    // still be read.
    EXPECT_FALSE(shown->ActiveInHierarchy());
}

TEST_P(MapPanelTest, TheFullMapIsCentredWithItsPartsApart) {
    const auto [width, height] = GetParam();
    UseScreenSize();
    Enter();
    ASSERT_TRUE(harness->Tap("GamePanel/map_bt"));
    harness->Frames(30);
    const engine::Rect backdrop = ScreenRect(harness->Find("MapPanel"));
    EXPECT_NEAR(backdrop.width, static_cast<float>(width), 1);
    EXPECT_NEAR(backdrop.height, static_cast<float>(height), 1);
    const engine::Rect window = ScreenRect(harness->Find("MapPanel/scaleImg"));
    // Only the horizontal centre is fixed; vertically the window just has to stay on the screen.
    EXPECT_NEAR(window.x + window.width / 2, static_cast<float>(width) / 2, 1);
    EXPECT_TRUE(Inside(window, static_cast<float>(width), static_cast<float>(height)));
    std::vector<std::pair<std::string, engine::Rect>> parts;
    for (const char* name : {"title", "close_bt", "mapZooImg", "key"}) {
        const engine::Rect part = ScreenRect(harness->Find(std::string("MapPanel/scaleImg/") + name));
        EXPECT_TRUE(part.x >= window.x && part.y >= window.y &&
                    part.x + part.width <= window.x + window.width &&
                    part.y + part.height <= window.y + window.height)
            << name;
        // Collected with their names for the comparison of all parts after the loop.
        parts.emplace_back(name, part);
    }
    ExpectApartAndOnScreen(parts, width, height);
}

TEST_P(MapPanelTest, DuringTheTutorialTheFullMapHidesTheMissionBubble) {
    UseScreenSize();
    WriteProgress({{"guideStep", 5}});
    Boot();
    EnterGameWith("continueBt");
    harness->Frames(2);
    GameObject* bubble = GameObject::Create("bubble");
    // A guidance manager is added only if the scene has none, so the instance used below is the
    // one in force.
    if (!GuidanceMananger::instance) GameObject::Create("Guidance")->AddComponent<GuidanceMananger>();
    GuidanceMananger* tutorial = GuidanceMananger::instance.Get();
    // The text is a child of the bubble, and the check below is on the parent: hiding the text
    // alone would not pass.
    tutorial->tipsText = GameObject::Create("tips", bubble->GetTransform())->AddComponent<engine::Text>();
    harness->Find("GamePanel")->GetComponent<GamePanel>()->smallMap->ShowMap();
    harness->Frames(2);
    EXPECT_TRUE(harness->Find("MapPanel"));
    EXPECT_FALSE(bubble->ActiveSelf());
}

// The TEST_P bodies run only through this line, once for each screen size.
INSTANTIATE_TEST_SUITE_P(Screens, MapPanelTest, ScreenSizes(), ScreenSizeName);

} // namespace
