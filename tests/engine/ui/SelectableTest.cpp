/*
 * Drives toggles, toggle groups and a slider through setters and simulated taps, then checks their
 * state and the change events they fire. The fixture writes the toggles' events to one shared list
 * in firing order. The group tests run a frame after building, which lets the group switch its
 * first toggle on, so their expectations start from a being on.
 */
#include "UITestScene.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UITestDriver.h"

#include <vector>

using namespace engine;

class SelectableTest : public UITestScene {
protected:
    Toggle* MakeToggle(const std::string& name, ToggleGroup* group, float x) {
        GameObject* object = Make(name, nullptr, {x, 0}, {100, 100});
        auto* toggle = object->AddComponent<Toggle>();
        GameObject* mark = Make(name + "_mark", Rect(object), {0, 0}, {50, 50});
        toggle->graphic = mark->GetComponent<Image>();
        toggle->SetGroup(group);
        // Added after SetGroup, so anything that joining the group sets off is not recorded.
        // Entries read "a+" for on and "a-" for off.
        toggle->onValueChanged.AddListener(
            [this, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
        return toggle;
    }
    std::vector<std::string> changes;
};

// With the group switched off the toggles are set one by one as asked; switched on again it keeps
// one on as before.
TEST_F(SelectableTest, ASwitchedOffToggleGroupLetsTogglesBeSetFreely) {
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", group, -300);
    Toggle* b = MakeToggle("b", group, 0);
    Engine::Frame();
    ASSERT_TRUE(UITestDriver::Tap("b"));
    group->SetEnabled(false);
    // An enabled group would refuse this, as b is the last one on. Switched off, it also allows
    // the moment with none on before a is set.
    b->SetIsOn(false);
    EXPECT_FALSE(b->IsOn());
    a->SetIsOn(true);
    group->SetEnabled(true);
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{a});
    ASSERT_TRUE(UITestDriver::Tap("b"));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{b});
}

TEST_F(SelectableTest, ToggleGroupWithoutSwitchOffKeepsOneOn) {
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", group, -300);
    Toggle* b = MakeToggle("b", group, 0);
    Toggle* c = MakeToggle("c", group, 300);
    Engine::Frame(); // the group starts with its first toggle on
    EXPECT_TRUE(a->IsOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{a});

    ASSERT_TRUE(UITestDriver::Tap("b"));
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    EXPECT_EQ(b->graphic->tint.a, 1.0f);
    EXPECT_EQ(a->graphic->tint.a, 0.0f);

    changes.clear();
    UITestDriver::Tap("b"); // switching the last one off is refused
    EXPECT_TRUE(b->IsOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
    b->SetIsOn(false);
    EXPECT_TRUE(b->IsOn());

    group->allowSwitchOff = true;
    UITestDriver::Tap("b");
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes.back(), "b-");
    (void)c;
}

TEST_F(SelectableTest, SetIsOnWithoutNotifyFiresNothing) {
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", group, -300);
    Toggle* b = MakeToggle("b", group, 0);
    Engine::Frame();
    changes.clear();
    // Turning b on makes the group turn a off, and that side effect has to stay silent too. The
    // plain SetIsOn below reports both, the one going off first.
    b->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    EXPECT_TRUE(changes.empty());
    a->SetIsOn(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"b-", "a+"}));
}

TEST_F(SelectableTest, SliderClampsAndRoundsToWholeNumbers) {
    GameObject* object = Make("slider", nullptr, {0, 0}, {400, 40});
    auto* slider = object->AddComponent<Slider>();
    GameObject* area = Make("Fill Area", Rect(object), {0, 0}, {0, 0}, false);
    Rect(area)->SetAnchors({0, 0}, {1, 1});
    GameObject* fill = Make("Fill", Rect(area), {0, 0}, {0, 0});
    Rect(fill)->SetAnchors({0, 0}, {0, 1});
    slider->fillRect = Rect(fill);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The listener is already in place, so raising the minimum to 1 lifts the starting value and
    // fires; that is the leading 1 in seen.
    slider->SetMinValue(1);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);

    struct Case {
        float set;
        float expected;
    };
    for (const Case& c : {Case{3.4f, 3}, Case{3.6f, 4}, Case{-5, 1}, Case{42, 10}, Case{7.5f, 8}}) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->Value(), c.expected) << c.set;
    }
    EXPECT_EQ(seen, (std::vector<float>{1, 3, 4, 1, 10, 8}));
    // The fill reaches as far as the value's share of the range: (8 - 1) / (10 - 1).
    EXPECT_NEAR(Rect(fill)->AnchorMax().x, 7.0f / 9.0f, 1e-6);

    seen.clear();
    slider->SetValueWithoutNotify(2);
    EXPECT_TRUE(seen.empty());
    // The range has nine steps over 400 units. The tap lands 0.4 of a step short of the right end,
    // at 9.6, which rounds to 10.
    UITestDriver::Tap(Vector2{960 + 200 - 400.0f / 9 * 0.4f, 540}); // near the right end
    EXPECT_EQ(slider->Value(), 10);
    EXPECT_EQ(seen, std::vector<float>{10});
}
