/*
 * Checks that drawing, hit testing and click delivery agree with the UI components an object has
 * at that moment, also when these were added, disabled or destroyed after earlier frames. Two
 * helpers turn the draw list and the raycast result into lists of names, so a whole pass compares
 * with one vector. The tests build a small tree with the scene fixture, change it, run a frame and
 * compare both lists; taps go through the test driver.
 */
#include "UITestScene.h"

#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UITestDriver.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class Clicks : public Behaviour, public IPointerClickHandler {
public:
    int count = 0;
    void OnPointerClick(PointerEventData&) override { ++count; }
};

// Keeps the order of the draw list and appends " clipped" when an item carries a clip, so the
// effect of a mask shows in the same comparison.
std::vector<std::string> Drawn() {
    std::vector<std::string> names;
    for (const UIDrawItem& item : UIDrawList::Collect())
        names.push_back(item.graphic->GetGameObject()->name + (item.clip ? " clipped" : ""));
    return names;
}

// Keeps the order of the hits, which runs front to back: the label, drawn after the panel, is
// expected before it here.
std::vector<std::string> HitsAt(Vector2 point) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : EventSystem::RaycastAll(point))
        names.push_back(hit.gameObject->name);
    return names;
}

} // namespace

// The draw list, the hit test and the events keep each object's UI components between frames; what is
// added to or taken from objects they already walked must show at once.
using UIComponentsTest = UITestScene;

TEST_F(UIComponentsTest, PassesSeeComponentsAddedToAndRemovedFromObjectsTheyWalked) {
    GameObject* panel = Make("panel", nullptr, {0, 0}, {200, 200});
    GameObject* label = Make("label", Rect(panel), {150, 0}, {200, 40}, false); // sticks out to the right
    // The canvas centre is at pixel (960, 540). At x + 80 a point lies in both the panel (-100 to
    // 100) and the label (50 to 250); at x + 180 it lies in the label only.
    const Vector2 inside{960 + 80, 540};
    const Vector2 outside{960 + 180, 540};
    auto* clicks = panel->AddComponent<Clicks>();
    clicks->SetEnabled(false);
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> drawn;
        std::vector<std::string> hitInside;
        std::vector<std::string> hitOutside;
    };
    // The steps build on each other, so their order matters: "image removed" still expects the
    // label unclipped because the text is there and the mask was disabled one step before.
    const std::vector<Step> steps = {
        {"as built", [] {}, {"panel"}, {"panel"}, {}},
        {"text added",
         [&] { label->AddComponent<Text>()->text = "Wood"; },
         {"panel", "label"},
         {"label", "panel"},
         {"label"}},
        {"mask added",
         [&] { panel->AddComponent<RectMask2D>(); },
         {"panel", "label clipped"},
         {"label", "panel"},
         {}},
        {"mask disabled",
         [&] { panel->GetComponent<RectMask2D>()->SetEnabled(false); },
         {"panel", "label"},
         {"label", "panel"},
         {"label"}},
        {"image removed",
         [&] { Object::DestroyImmediate(panel->GetComponent<Image>()); },
         {"label"},
         {"label"},
         {"label"}},
        {"text removed", [&] { Object::DestroyImmediate(label->GetComponent<Text>()); }, {}, {}, {}},
        {"image added again", [&] { panel->AddComponent<Image>(); }, {"panel"}, {"panel"}, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Engine::Frame();
        EXPECT_EQ(Drawn(), step.drawn);
        EXPECT_EQ(HitsAt(inside), step.hitInside);
        EXPECT_EQ(HitsAt(outside), step.hitOutside);
    }

    UITestDriver::Tap(inside);
    EXPECT_EQ(clicks->count, 0) << "disabled";
    clicks->SetEnabled(true);
    UITestDriver::Tap(inside);
    EXPECT_EQ(clicks->count, 1);
    panel->AddComponent<Clicks>();
    UITestDriver::Tap(inside);
    // The first handler has now taken two taps and the new one its first, hence the check for at
    // least 1 on both.
    EXPECT_EQ(clicks->count, 2);
    const auto all = panel->GetComponents<Clicks>();
    EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](const Clicks* c) { return c->count >= 1; }))
        << "the handler added later takes the tap too";
    Object::DestroyImmediate(clicks);
    UITestDriver::Tap(inside);
    // The remaining handler had 1 from the tap before and gets its second here, although the
    // handler in front of it is gone.
    EXPECT_EQ(panel->GetComponent<Clicks>()->count, 2);
}

TEST_F(UIComponentsTest, GraphicsBelowAPlainTransformAreDrawnAndHit) {
    // Create without a RectTransform gives the holder a plain Transform, so the walk has to pass
    // through an object with no rectangle of its own.
    GameObject* holder = GameObject::Create("holder", canvas);
    GameObject* icon = GameObject::CreateWith<RectTransform>("icon", holder->GetTransform());
    Rect(icon)->SetSizeDelta({50, 50});
    icon->AddComponent<Image>();
    Engine::Frame();
    EXPECT_EQ(Drawn(), std::vector<std::string>{"icon"});
    // The icon is 50 wide around the canvas centre and so reaches 25 to each side: 20 is a hit, 30
    // a miss.
    EXPECT_EQ(HitsAt({960 + 20, 540}), std::vector<std::string>{"icon"});
    EXPECT_TRUE(HitsAt({960 + 30, 540}).empty());
}
