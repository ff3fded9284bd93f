/*
 * Pins down where RectTransform puts rectangles and how RectTransformUtility maps between screen,
 * world and local points. The tests build small trees on the scene's canvas, change anchors,
 * pivots, sizes or parents, and read the result back at once; only the screen resize needs a frame
 * in between. Many expected values are sums from (960, 540), the centre of the 1920 by 1080
 * canvas, to which a box made without a parent is anchored.
 */
#include "UITestScene.h"

#include "engine/core/Camera.h"
#include "engine/ui/RectTransformUtility.h"

#include <functional>
#include <vector>

using namespace engine;

using RectTransformTest = UITestScene;

TEST_F(RectTransformTest, CanvasCoversTheScreenAndScalesWithIt) {
    const auto corners = canvas->WorldCorners();
    EXPECT_EQ(corners[0], Vector3(0, 0, 0));
    EXPECT_EQ(corners[2], Vector3(1920, 1080, 0));

    // Half the screen in both directions halves the scale factor and leaves the canvas's own size
    // alone, so its far corner lands at 1920 * 0.5 = 960. The refit happens in the frame, so the
    // checks have to come after it.
    Screen::width = 960;
    Screen::height = 540;
    Engine::Frame();
    EXPECT_EQ(canvas->GetRect().Size(), Vector2(1920, 1080)); // reference resolution kept
    EXPECT_NEAR(canvasObject->GetComponent<Canvas>()->ScaleFactor(), 0.5f, 1e-6);
    EXPECT_EQ(canvas->WorldCorners()[2], Vector3(960, 540, 0));
}

TEST_F(RectTransformTest, WorldCornersRunBottomLeftTopLeftTopRightBottomRight) {
    GameObject* box = Make("box", nullptr, {100, 50}, {200, 100});
    const auto c = Rect(box)->WorldCorners();
    EXPECT_EQ(c[0], Vector3(960 + 100 - 100, 540 + 50 - 50, 0));
    EXPECT_EQ(c[1], Vector3(960, 640, 0));
    EXPECT_EQ(c[2], Vector3(1160, 640, 0));
    EXPECT_EQ(c[3], Vector3(1160, 540, 0));
}

TEST_F(RectTransformTest, AnchorsPivotAndStretchFollowTheParent) {
    GameObject* panel = Make("panel", nullptr, {0, 0}, {800, 600});
    GameObject* corner = Make("corner", Rect(panel), {0, 0}, {50, 50});
    Rect(corner)->SetAnchors({1, 1}, {1, 1});
    Rect(corner)->SetPivot({1, 1});
    Rect(corner)->SetAnchoredPosition({-10, -10});
    GameObject* fill = Make("fill", Rect(panel), {0, 0}, {0, 0});
    Rect(fill)->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the offsets are insets from the parent's edges, negative at the upper
    // end to point inwards: 800 - 20 - 20 = 760 wide and 600 - 30 - 30 = 540 high.
    Rect(fill)->SetOffsetMin({20, 30});
    Rect(fill)->SetOffsetMax({-20, -30});

    EXPECT_EQ(Rect(corner)->WorldCorners()[2], Vector3(960 + 400 - 10, 540 + 300 - 10, 0));
    EXPECT_EQ(Rect(fill)->GetRect().Size(), Vector2(760, 540));

    Rect(panel)->SetSizeDelta({1000, 700}); // children keep their anchoring
    EXPECT_EQ(Rect(corner)->AnchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(Rect(corner)->WorldCorners()[2], Vector3(960 + 500 - 10, 540 + 350 - 10, 0));
    EXPECT_EQ(Rect(fill)->GetRect().Size(), Vector2(960, 640));
    EXPECT_EQ(Rect(fill)->OffsetMin(), Vector2(20, 30));
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredPositionUnlessWorldPositionStays) {
    GameObject* a = Make("a", nullptr, {-300, 0}, {200, 200});
    GameObject* b = Make("b", nullptr, {300, 0}, {400, 400});
    // The off-centre pivot separates b's origin from its middle, where child is anchored. After
    // the first move child sits at (1260 + 200 + 10, 540 + 200 + 20) = (1470, 760), which the
    // second move has to keep.
    Rect(b)->SetPivot({0, 0});
    GameObject* child = Make("child", Rect(a), {10, 20}, {10, 10});
    Rect(child)->SetParent(Rect(b), false);
    EXPECT_EQ(Rect(child)->AnchoredPosition(), Vector2(10, 20));
    const Vector3 world = Rect(child)->Position();
    Rect(child)->SetParent(Rect(a), true);
    EXPECT_EQ(Rect(child)->Position(), world);
}

TEST_F(RectTransformTest, StretchedRectanglesFollowEveryChangeAboveThem) {
    // outer > middle > inner, middle stretched over outer, inner inset 10 on each side of middle.
    GameObject* outer = Make("outer", nullptr, {0, 0}, {400, 300});
    GameObject* other = Make("other", nullptr, {0, 0}, {200, 100});
    GameObject* middle = Make("middle", Rect(outer), {0, 0}, {0, 0});
    Rect(middle)->SetAnchors({0, 0}, {1, 1});
    GameObject* inner = Make("inner", Rect(middle), {0, 0}, {-20, -20});
    Rect(inner)->SetAnchors({0, 0}, {1, 1});
    struct Step {
        const char* what;
        std::function<void()> change;
        Vector2 innerSize;
    };
    // Steps add up: each size is that of inner after all changes so far, which is middle's size
    // less 20 each way until the last step.
    const std::vector<Step> steps = {
        {"as built", [] {}, {380, 280}},
        {"outer resized",
         [&] {
             Rect(outer)->SetSizeDelta({500, 300});
         },
         {480, 280}},
        {"outer pivot",
         [&] {
             Rect(outer)->SetPivot({0, 1});
         },
         {480, 280}},
        {"outer from an edge",
         [&] { Rect(outer)->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 0, 150); },
         {480, 130}},
        {"middle anchors",
         [&] {
             // Half of outer's 500 is 250, and less 20 that gives 230. The next step keeps
             // middle's world position but not its size: half of other's 200 by its full 100, less
             // 20, is 80 by 80.
             Rect(middle)->SetAnchors({0.5f, 0}, {1, 1});
         },
         {230, 130}},
        {"middle under another, world position kept",
         [&] { Rect(middle)->SetParent(Rect(other), true); },
         {80, 80}},
        {"other resized",
         [&] {
             Rect(other)->SetSizeDelta({300, 100});
         },
         {130, 80}},
        {"middle back, anchored position kept",
         [&] { Rect(middle)->SetParent(Rect(outer), false); },
         {230, 130}},
        {"inner offsets",
         [&] {
             // Only the right inset changes, from 10 to 40: 250 - 10 - 40 = 200.
             Rect(inner)->SetOffsetMax({-40, -10});
         },
         {200, 130}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(Rect(inner)->GetRect().Size(), step.innerSize) << step.what;
    }
}

TEST_F(RectTransformTest, ScreenPointToLocalPointInRectangle) {
    GameObject* box = Make("box", nullptr, {100, 100}, {200, 200});
    Rect(box)->SetLocalScale({2, 2, 1});
    // The centre is at (1060, 640) and the scale is 2, so 100 to the right on screen is 50 in
    // local units. The scaled box ends at 1060 + 200 = 1260, and that edge still counts as inside.
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(Rect(box), {1160, 640}, nullptr);
    ASSERT_TRUE(local);
    EXPECT_EQ(*local, Vector2(50, 0));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(Rect(box), {1260, 740}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(Rect(box), {1270, 740}, nullptr));
    // A mirrored rectangle (turned 180 degrees about y) still maps points onto itself.
    Rect(box)->SetLocalScale({1, 1, 1});
    Rect(box)->SetLocalEulerAngles({0, 180, 0});
    const auto mirrored =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(Rect(box), {1110, 640}, nullptr);
    ASSERT_TRUE(mirrored);
    EXPECT_NEAR(mirrored->x, -50, 1e-3);
}

TEST_F(RectTransformTest, WorldToScreenThroughACameraMirrorsPointsBehindIt) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    const Vector2 ahead = RectTransformUtility::WorldToScreenPoint(camera, {0, 0, 10});
    EXPECT_NEAR(ahead.x, 960, 1e-3);
    EXPECT_NEAR(ahead.y, 540, 1e-3);
    // The projection divides by depth, which is negative behind the camera, so a point up and to
    // the right comes out on the opposite side of the centre on both axes.
    const Vector2 rightAhead = RectTransformUtility::WorldToScreenPoint(camera, {1, 1, 10});
    const Vector2 rightBehind = RectTransformUtility::WorldToScreenPoint(camera, {1, 1, -10});
    EXPECT_GT(rightAhead.x, 960);
    EXPECT_LT(rightBehind.x, 960); // mirrored through the centre
    EXPECT_LT(rightBehind.y, 540);
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, {5, 6, 7}), Vector2(5, 6));
}
