/*
 * Checks on the running game how a target in the world is shown to the player: as a marker on the
 * screen, as a flag on the small map and as a pointer on that map's rim. The marker tests place a
 * probe relative to the camera, run a frame and read where the marker ended up and which way its
 * arrow points. The map tests build on the same start-up, attach a map icon to an object and then
 * move the object or destroy the icon. Positions change between frames, so a reading taken before
 * the next frame would still show the old place.
 */
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/GamePanel.h"
#include "game/ui/NavMark.h"
#include "game/ui/ScreenUITrace.h"
#include "game/ui/SmallMap.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIMapIcon3D.h"
#include "game/ui/hud/HudWidgets.h"
#include "tests/app/start/StartFixture.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

class GuideMarkerTest : public StartFixture {
protected:
    void SetUp() override {
        // Written before Boot, because the continue button enters the game from this save. Step 13
        // lies past the tutorial, which still holds at step 12.
        WriteProgress({{"guideStep", 13}});
        Boot();
        EnterGameWith("continueBt");
        hud = harness->Find("GamePanel")->GetComponent<GamePanel>();
        ASSERT_NE(hud, nullptr);
        harness->Frames(2);
    }

    Vector3 PlayerAt() const { return Scene().player->GetTransform()->Position(); }
    GameScene& Scene() const { return *GameScene::instance; }
    // Taken from the marker's own trace component, so probes are placed relative to the camera the
    // marker itself refers to.
    const Transform* CameraOf(const engine::Image* marker) const {
        return marker->GetGameObject()->GetComponent<ScreenUITrace>()->playerCamera->GetTransform();
    }
    // A marker on a target placed `metres` along the camera's forward (negative: behind it).
    engine::Image* MarkAlongCamera(float metres) {
        GameObject* probe = GameObject::Create("Probe");
        engine::Image* marker = UIManager::AddUITrace(probe->GetTransform(), TraceType::Door);
        const Transform* camera = CameraOf(marker);
        Vector3 forward = camera->Forward();
        // Dropping the height and normalizing again keeps the probe level with the camera and
        // makes `metres` a true horizontal distance, however far the camera is tilted.
        forward.y = 0;
        probe->GetTransform()->SetPosition(camera->Position() + forward.Normalized() * metres);
        // The marker was added while the probe was still at its starting place; this frame lets it
        // follow the move.
        harness->Frames(1);
        return marker;
    }
    Transform* Arrow(engine::Image* marker) const { return marker->GetTransform()->Find("arrow"); }
    // The marker's world position is compared directly with pixel sizes, so x and y are screen
    // pixels and z is dropped.
    Vector2 MarkerPoint(engine::Image* marker) const {
        const Vector3 at = marker->GetTransform()->Position();
        return {at.x, at.y};
    }
    Vector2 ScreenSize() const {
        return {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    }

    GamePanel* hud = nullptr;
};

TEST_F(GuideMarkerTest, ATargetStraightBehindTheCameraPutsTheMarkerAtTheBottomWithItsArrowTurned) {
    engine::Image* marker = MarkAlongCamera(-30);
    const Vector2 screen = ScreenSize();
    const Vector2 at = MarkerPoint(marker);
    // Mirrored around 0.8 of the width: the middle of the view lands at 0.3 of it.
    EXPECT_NEAR(at.x, 0.3f * screen.x, 2);
    // The lower limit of the marker area: on a screen 1000 pixels high the marker would rest at
    // 200.
    EXPECT_NEAR(at.y, 0.2f * screen.y, 0.5f);
    ASSERT_TRUE(Arrow(marker)->GetGameObject()->ActiveSelf());
    // Turned half around: the arrow points down, away from the view.
    const Vector3 up = Arrow(marker)->Rotation() * Vector3::up();
    // Straight down would be -1; below -0.5 means within 60 degrees of it.
    EXPECT_LT(up.y, -0.5f);
    // Only the arrow child turns. The marker carrying it has to stay upright.
    EXPECT_NEAR(marker->GetTransform()->EulerAngles().z, 0, 0.01f);
}

TEST_F(GuideMarkerTest, ATargetInsideTheClampedAreaHidesTheArrow) {
    engine::Image* marker = MarkAlongCamera(20);
    const Vector2 screen = ScreenSize();
    const Vector2 at = MarkerPoint(marker);
    // Strict bounds: a marker pushed to the border would sit at 0.2 or 0.8 of the width and fail
    // here.
    EXPECT_GT(at.x, 0.2f * screen.x);
    EXPECT_LT(at.x, 0.8f * screen.x);
    EXPECT_FALSE(Arrow(marker)->GetGameObject()->ActiveSelf());
    const auto* distance =
        marker->GetTransform()->Find("disText")->GetGameObject()->GetComponent<engine::Text>();
    const Vector3 target = marker->GetGameObject()->GetComponent<ScreenUITrace>()->targetSprite3D->Position();
    // The label counts whole metres from the player, not from the camera, and rounds down: 17.9
    // reads "17m".
    EXPECT_EQ(distance->text,
              std::to_string(static_cast<int>(std::floor(Vector3::Distance(PlayerAt(), target)))) + "m");
}

TEST_F(GuideMarkerTest, ATargetOffToTheSideSitsAtTheBorderWithTheArrowOut) {
    GameObject* probe = GameObject::Create("Probe");
    engine::Image* marker = UIManager::AddUITrace(probe->GetTransform(), TraceType::Door);
    const Transform* camera = CameraOf(marker);
    // Far to the right and a little ahead: the screen point lies beyond the right border.
    probe->GetTransform()->SetPosition(camera->Position() + camera->Right() * 60 + camera->Forward() * 5);
    harness->Frames(1);
    // With 60 to the side and 5 ahead, the target is about 85 degrees off the camera's axis, so x
    // stops at the right limit.
    EXPECT_NEAR(MarkerPoint(marker).x, 0.8f * ScreenSize().x, 0.5f);
    ASSERT_TRUE(Arrow(marker)->GetGameObject()->ActiveSelf());
    const Vector3 up = Arrow(marker)->Rotation() * Vector3::up();
    EXPECT_GT(up.x, 0.5f);
}

class MapFlagTest : public GuideMarkerTest {
protected:
    SmallMap& Map() const { return *hud->smallMap; }
    // Uses the map's own conversion with the picture's current size, so the expected points stay
    // right if the picture is resized.
    Vector2 MapPointOf(Vector3 world) const {
        const engine::Rect rect = Map().map_img->GetRect();
        return SmallMap::MapPoint(world, {rect.width, rect.height});
    }
};

TEST_F(MapFlagTest, AFlagSitsOnTheSmallMapAtItsObjectAndFollowsIt) {
    GameObject* tree = GameObject::Create("Tree");
    tree->GetTransform()->SetPosition(PlayerAt() + Vector3(10, 0, 5));
    auto* icon = tree->AddComponent<UIMapIcon3D>();
    icon->SetUIMapIcon("M_Wood");
    ASSERT_TRUE(icon->flg1Icon);
    EXPECT_EQ(icon->flg1Icon->GetTransform()->Parent(), Map().map_img.Get());
    EXPECT_NEAR(icon->flg1Icon->GetTransform()->LocalScale().x, 0.5f, 1e-5f);
    // No frame has run since the icon was set, so setting it must already place the flag.
    EXPECT_EQ(icon->flg1Icon->AnchoredPosition(), MapPointOf(tree->GetTransform()->Position()));
    ASSERT_TRUE(icon->flg2Icon);
    EXPECT_EQ(icon->flg2Icon->sprite, HudWidgets::Icon("Sprite2D/M_Wood"));
    EXPECT_TRUE(icon->flg2Icon->GetGameObject()->ActiveInHierarchy());

    tree->GetTransform()->SetPosition(PlayerAt() + Vector3(-40, 0, 90));
    harness->Frames(2);
    EXPECT_EQ(icon->flg1Icon->AnchoredPosition(), MapPointOf(tree->GetTransform()->Position()));
}

TEST_F(MapFlagTest, FlagIconsFollowTheSpriteNamingRules) {
    struct Case {
        const char* name;
        const char* path;
    };
    // The workbench is the exception: its picture carries a level suffix, while the other names
    // are used as they are.
    for (const Case& c : {Case{"M_Wood", "Sprite2D/M_Wood"}, Case{"B_Workbench", "Sprite2D/B_Workbench_Lv1"},
                          Case{"gt", "Sprite2D/gt"}})
        EXPECT_EQ(UIMapIcon3D::IconPath(c.name), c.path) << c.name;
    GameObject* mark = GameObject::Create("Mark");
    auto* icon = mark->AddComponent<UIMapIcon3D>();
    icon->SetUIMapIcon(UIMapIcon3D::kTutorialIcon);
    ASSERT_TRUE(icon->flg1Icon);
    // Half the scale of an ordinary flag, which is 0.5.
    EXPECT_NEAR(icon->flg1Icon->GetTransform()->LocalScale().x, 0.25f, 1e-5f);
}

TEST_F(MapFlagTest, TheRimPointerShowsOnlyForAFarFlagAndGoesWithTheMark) {
    GameObject* far = GameObject::Create("Far");
    far->GetTransform()->SetPosition(PlayerAt() + Vector3(0, 0, 200));
    auto* icon = far->AddComponent<UIMapIcon3D>();
    icon->SetUIMapIcon("M_Stone");
    ASSERT_TRUE(icon->navmarkIcon);
    NavMark* pointer = icon->navmarkIcon.Get();
    EXPECT_EQ(pointer->GetTransform()->Parent(), Map().center.Get());
    // No flag type was passed above, and the pointer takes the colour of Home.
    EXPECT_EQ(pointer->markImg->color, UIMapIcon3D::NavMarkColor(MapFlgType::Home));
    harness->Frames(2);
    ASSERT_TRUE(pointer->markImg->GetGameObject()->ActiveSelf());
    // The pointer keeps to the rim whatever the distance; only its direction tells where the flag
    // is.
    EXPECT_NEAR(pointer->pos.Magnitude(), NavMark::kRimRadius, 0.01f);
    // North of the player: the pointer sits above the centre.
    EXPECT_GT(pointer->pos.y, 100);

    // About 4.2 metres away, near enough for the pointer to hide.
    far->GetTransform()->SetPosition(PlayerAt() + Vector3(3, 0, 3));
    harness->Frames(2);
    EXPECT_FALSE(pointer->markImg->GetGameObject()->ActiveSelf());

    // Handles are taken while both objects still exist, since a raw pointer could not be tested
    // after the destruction.
    const engine::Handle<GameObject> flag(icon->flg1Icon->GetGameObject());
    const engine::Handle<GameObject> rim(pointer->GetGameObject());
    // Only the icon component is destroyed, not the object it marks; it has to take its flag and
    // its rim pointer with it.
    engine::Object::Destroy(icon);
    harness->Frames(1);
    EXPECT_FALSE(flag);
    EXPECT_FALSE(rim);
}

TEST(MapFlagColours, RimPointersAreColouredByFlagType) {
    // The red is 255, 55, 40 in bytes: 55 / 255 gives 0.2157 and 40 / 255 gives 0.1569.
    EXPECT_EQ(UIMapIcon3D::NavMarkColor(MapFlgType::Mission), engine::Color(1, 0.21568628f, 0.15686275f, 1));
    EXPECT_EQ(UIMapIcon3D::NavMarkColor(MapFlgType::Mission_Vice), engine::Color::green());
    EXPECT_EQ(UIMapIcon3D::NavMarkColor(MapFlgType::Symbol), engine::Color::white());
    EXPECT_EQ(UIMapIcon3D::NavMarkColor(MapFlgType::Enemy), engine::Color::red());
}

} // namespace
