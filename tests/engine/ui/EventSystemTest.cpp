/*
 * Checks how pointers find their target and how presses, drags and clicks are delivered to it.
 * Tests lay out objects around the screen centre at (960, 540), then feed touches or mouse input
 * through UITestDriver or Input and read what the handlers recorded. Hit testing picks the top
 * graphic, while the event goes to the nearest object upwards that handles it. Direct Input calls
 * take effect only once a frame is run.
 */
#include "UITestScene.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UITestDriver.h"

#include <vector>

using namespace engine;

namespace {

// Records every pointer event it receives, with the pointer data it saw.
class Recorder : public Behaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    std::vector<std::string> events;
    PointerEventData last;

    // Copies the data, since the reference belongs to the event system and tests look at it after
    // the call has returned.
    void Note(const char* what, PointerEventData& d) {
        events.emplace_back(what);
        last = d;
    }
    void OnPointerEnter(PointerEventData& d) override { Note("enter", d); }
    void OnPointerExit(PointerEventData& d) override { Note("exit", d); }
    void OnPointerDown(PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("click", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
    void OnDrag(PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(PointerEventData& d) override { Note("end", d); }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(events.begin(), events.end(), what));
    }
};

// A slot that handles presses itself and hands drags on to the scroll view above it.
class ForwardingSlot : public Behaviour,
                       public IPointerDownHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    // Must be set before the first drag, because the drag methods use it without a check.
    ScrollRect* scroll = nullptr;
    // The body is empty, but implementing the handler is enough to make the slot take the press
    // itself.
    void OnPointerDown(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData& d) override { scroll->OnBeginDrag(d); }
    void OnDrag(PointerEventData& d) override { scroll->OnDrag(d); }
    void OnEndDrag(PointerEventData& d) override { scroll->OnEndDrag(d); }
};

class LeftHalfOnly : public Behaviour, public RaycastFilter {
public:
    // The limit is in screen pixels: half of a 1920-pixel width.
    bool IsRaycastLocationValid(Vector2 p, Camera*) override { return p.x < 960; }
};

} // namespace

using EventSystemTest = UITestScene;

TEST_F(EventSystemTest, HitTestPicksTheTopMostRaycastTarget) {
    GameObject* back = Make("back", nullptr, {0, 0}, {400, 400});
    GameObject* front = Make("front", nullptr, {0, 0}, {200, 200});
    GameObject* glass = Make("glass", nullptr, {0, 0}, {100, 100});
    // The glass lies on top of both others but takes no part in hit testing, so the ray goes
    // through it.
    glass->GetComponent<Image>()->raycastTarget = false;
    auto hits = EventSystem::RaycastAll({960, 540});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), front);
    EXPECT_EQ(hits[1].gameObject.Get(), back);
    // 150 pixels right of the centre is beyond the front object's half width of 100 but within the
    // back one's 200.
    EXPECT_EQ(EventSystem::RaycastAll({960 + 150, 540})[0].gameObject.Get(), back);

    Rect(back)->SetAsLastSibling(); // now drawn last, so on top
    EXPECT_EQ(EventSystem::RaycastAll({960, 540})[0].gameObject.Get(), back);
    // Disabling the component and deactivating the object both remove a target; one of each is
    // tried here.
    front->GetComponent<Image>()->SetEnabled(false);
    back->SetActive(false);
    EXPECT_TRUE(EventSystem::RaycastAll({960, 540}).empty());
}

TEST_F(EventSystemTest, HitTestSkipsMaskedOutPartsAndFilteredRegions) {
    for (bool rectMask : {false, true}) {
        GameObject* view = Make("view", nullptr, {0, 0}, {200, 200});
        if (rectMask)
            view->AddComponent<RectMask2D>();
        else
            view->AddComponent<Mask>()->showMaskGraphic = false;
        // The item spans 50 to 250 right of the centre and the view ends at 100. A hit at 80 is
        // thus inside both, while one at 180 touches only the part that is cut off.
        GameObject* item = Make("item", Rect(view), {150, 0}, {200, 100}); // sticks out to the right
        EXPECT_EQ(EventSystem::RaycastAll({960 + 80, 540})[0].gameObject.Get(), item);
        EXPECT_TRUE(EventSystem::RaycastAll({960 + 180, 540}).empty()) << "masked part";
        // Removes the view at once, so that the second round doesn't meet objects left from the
        // first.
        Object::DestroyImmediate(view);
    }

    GameObject* wide = Make("wide", nullptr, {0, 0}, {800, 200});
    // Lets only the upper half of the image through: 600 passes and 500 doesn't.
    wide->GetComponent<Image>()->raycastFilter = [](Vector2 p, Camera*) { return p.y > 540; };
    EXPECT_EQ(EventSystem::RaycastAll({960, 600}).size(), 1u);
    EXPECT_TRUE(EventSystem::RaycastAll({960, 500}).empty()) << "image filter";

    wide->AddComponent<LeftHalfOnly>();
    GameObject* inner = Make("inner", Rect(wide), {0, 0}, {800, 200});
    // At y = 520 the image filter of the parent would refuse the point, yet the child is hit, so
    // that function governs its own image only. The filter component also applies to children and
    // refuses x = 1200 below.
    EXPECT_EQ(EventSystem::RaycastAll({700, 520})[0].gameObject.Get(), inner);
    EXPECT_TRUE(EventSystem::RaycastAll({1200, 520}).empty()) << "filter component applies to children";
}

TEST_F(EventSystemTest, PressAndReleaseOnOneObjectIsAClickWithPointerData) {
    GameObject* box = Make("box", nullptr, {0, 0}, {200, 200});
    auto* rec = box->AddComponent<Recorder>();
    // The driver's finger id is static, so it is put back to 0 after the release for the tests
    // that follow.
    UITestDriver::fingerId = 3;
    UITestDriver::Press({960, 540});
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(3));
    EXPECT_EQ(EventSystem::GetPointer(3)->pointerPress.Get(), box);
    UITestDriver::Release({965, 545});
    UITestDriver::fingerId = 0;
    // A touch has no hover once it is lifted, so the release ends with an exit after the click.
    // Moving five pixels along each axis didn't turn the press into a drag.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_EQ(rec->Count("click"), 1);
    EXPECT_EQ(rec->last.pointerId, 3);
    // The press position stays where the finger went down, although the release came at (965,
    // 545).
    EXPECT_EQ(rec->last.pressPosition, Vector2(960, 540));
    Engine::Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(3));
}

TEST_F(EventSystemTest, ReleasingOverAnotherObjectIsNoClick) {
    GameObject* a = Make("a", nullptr, {-200, 0}, {100, 100});
    GameObject* b = Make("b", nullptr, {200, 0}, {100, 100});
    auto* ra = a->AddComponent<Recorder>();
    auto* rb = b->AddComponent<Recorder>();
    // The two objects are centred at 960 - 200 = 760 and 960 + 200 = 1160.
    UITestDriver::Press({760, 540});
    UITestDriver::MoveTo({1160, 540});
    // The object that was pressed keeps receiving the drag, while the current raycast in its data
    // follows the finger to the other object.
    EXPECT_EQ(ra->last.pointerCurrentRaycast.gameObject.Get(), b);
    UITestDriver::Release({1160, 540});
    EXPECT_EQ(ra->Count("click"), 0);
    EXPECT_EQ(rb->Count("click"), 0);
    EXPECT_EQ(ra->Count("begin"), 1); // its own drag
    EXPECT_EQ(rb->Count("enter"), 1);
}

TEST_F(EventSystemTest, PressDragAndReleaseOnAButtonInAScrollViewIsNoClick) {
    GameObject* view = Make("view", nullptr, {0, 0}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    view->AddComponent<RectMask2D>();
    GameObject* content = Make("content", Rect(view), {0, 0}, {400, 1200}, false);
    scroll->content = Rect(content);
    scroll->horizontal = false;
    GameObject* buttonObject = Make("ok_bt", Rect(content), {0, 0}, {200, 80});
    auto* button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    // The counter runs on through the three gestures, so the expected value rises to 2 and then
    // has to stay there.
    button->onClick.AddListener([&] { ++clicks; });

    UITestDriver::Tap({960, 540});
    EXPECT_EQ(clicks, 1);

    UITestDriver::Press({960, 540});
    UITestDriver::MoveTo({960, 545}); // under the drag threshold: still a click
    UITestDriver::Release({960, 545});
    EXPECT_EQ(clicks, 2);

    // Twenty pixels in four steps of five. The button has no drag handler of its own, so the drag
    // goes up to the scroll view.
    UITestDriver::Drag({960, 540}, {960, 520}, 4);
    EXPECT_EQ(clicks, 2) << "a drag taken by the scroll view cancels the click";
    EXPECT_FALSE(scroll->Dragging());
}

TEST_F(EventSystemTest, DragsForwardedFromASlotScrollItsScrollView) {
    GameObject* view = Make("view", nullptr, {0, 0}, {400, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Without inertia and elastic movement the content stops exactly where the finger leaves it,
    // which the exact positions below depend on.
    scroll->inertia = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    GameObject* content = Make("content", Rect(view), {0, 0}, {400, 1200}, false);
    // Anchors and pivot on the top edge make an anchored y of 0 the top of the list, and y grows
    // as the content is scrolled up. With 1200 units of content in a view of 400 the range is 800.
    Rect(content)->SetAnchors({0, 1}, {1, 1});
    Rect(content)->SetPivot({0.5f, 1});
    Rect(content)->SetSizeDelta({0, 1200});
    Rect(content)->SetAnchoredPosition({0, 0});
    scroll->content = Rect(content);
    GameObject* slot = Make("slot", Rect(content), {0, -100}, {100, 100});
    slot->AddComponent<ForwardingSlot>()->scroll = scroll;
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4); // top

    const Vector2 centre = UITestDriver::CenterOf(slot);
    // 10-pixel steps: the drag begins at the first step (the threshold) and follows the finger from there.
    UITestDriver::Drag(centre, centre + Vector2{0, 300}, 30);
    // Thirty steps of 10 move the finger by 300, and the first is spent on starting the drag,
    // which leaves 290. The normalized position runs from 1 at the top to 0 at the bottom: 1 - 290
    // / 800 = 0.6375.
    EXPECT_NEAR(Rect(content)->AnchoredPosition().y, 290, 1e-3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 290.0f / 800.0f, 1e-4);

    // The slot has moved with the content, so its centre is asked for again. The 2000-pixel drag
    // far exceeds what is left of the range.
    UITestDriver::Drag(UITestDriver::CenterOf(slot), UITestDriver::CenterOf(slot) + Vector2{0, 2000}, 4);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.0f, 1e-4) << "clamped at the bottom end";
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(Rect(content)->AnchoredPosition().y, 0, 1e-3);
}

TEST_F(EventSystemTest, MousePointerHoversAndClicksAsIdMinusOne) {
    GameObject* box = Make("box", nullptr, {0, 0}, {100, 100});
    auto* rec = box->AddComponent<Recorder>();
    Input::MoveMouse({960, 540});
    Engine::Frame();
    // Called without an id, this asks about the mouse pointer.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_EQ(rec->events, std::vector<std::string>{"enter"});
    // Press and release are both given before a frame runs, and still have to result in one
    // complete click.
    Input::PressMouseButton(0);
    Input::ReleaseMouseButton(0);
    Engine::RunFrames(2);
    EXPECT_EQ(rec->Count("click"), 1);
    EXPECT_EQ(rec->last.pointerId, PointerEventData::kMouseId);
    Input::MoveMouse({100, 100});
    Engine::Frame();
    EXPECT_EQ(rec->events.back(), "exit");
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndTwoFingersAreSeparate) {
    GameObject* left = Make("left", nullptr, {-300, 0}, {200, 200});
    GameObject* right = Make("right", nullptr, {300, 0}, {200, 200});
    auto* rl = left->AddComponent<Recorder>();
    auto* rr = right->AddComponent<Recorder>();
    Make("icon", Rect(left), {0, 0}, {50, 50}); // no handler: its parent gets the events
    // The fingers go down in the same frame on the centres of the two objects, and are lifted in
    // the opposite order. Each click has to follow its own finger.
    Input::TouchDown(0, {660, 540});
    Input::TouchDown(1, {1260, 540});
    Engine::Frame();
    Input::TouchUp(1, {1260, 540});
    Engine::Frame();
    EXPECT_EQ(rr->Count("click"), 1);
    EXPECT_EQ(rl->Count("click"), 0);
    Input::TouchUp(0, {660, 540});
    Engine::Frame();
    EXPECT_EQ(rl->Count("click"), 1);
    // The parent handled the press, but the raycast in its data still names the child that was
    // actually hit.
    EXPECT_EQ(rl->last.pointerPressRaycast.gameObject->name, "icon");
}

TEST_F(EventSystemTest, ButtonsBindToOneHandlerByName) {
    GameObject* panel = Make("GamePanel", nullptr, {0, 0}, {1920, 1080}, false);
    Make("atk_bt", Rect(panel), {-300, 0}, {100, 100})->AddComponent<Button>();
    GameObject* hidden = Make("map_bt", Rect(panel), {300, 0}, {100, 100});
    hidden->AddComponent<Button>();
    hidden->SetActive(false);
    std::vector<std::string> pressed;
    // The count of 2 includes the inactive button, so a panel can be bound before all of its
    // buttons are shown.
    EXPECT_EQ(Button::BindAll(panel, [&](const std::string& name) { pressed.push_back(name); }), 2);
    EXPECT_TRUE(UITestDriver::Tap("atk_bt"));
    EXPECT_FALSE(UITestDriver::Tap("map_bt")); // inactive
    hidden->SetActive(true);
    EXPECT_TRUE(UITestDriver::Tap("map_bt"));
    hidden->GetComponent<Button>()->SetInteractable(false);
    // The button is still bound but no longer interactable, so the tap must add no third name to
    // the list.
    UITestDriver::Tap("map_bt");
    EXPECT_EQ(pressed, (std::vector<std::string>{"atk_bt", "map_bt"}));
}
