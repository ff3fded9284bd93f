/*
 * Plays two clips on one object and checks what they animate, which events they send and how one
 * replaces the other. Curves find their target by name, an empty name meaning the player's own
 * object, and events reach methods registered by name on a behaviour of that object.
 */
#include "UITestScene.h"

#include "engine/ui/ClipPlayer.h"

using namespace engine;

using ClipPlayerTest = UITestScene;

TEST_F(ClipPlayerTest, ClipsDriveScaleColourActiveAndCallNamedMethods) {
    GameObject* bar = Make("hp_value", nullptr, {0, 0}, {200, 20});
    GameObject* mark = Make("property_hint_img", Rect(bar), {0, 0}, {20, 20});
    auto* player = bar->AddComponent<ClipPlayer>();
    AnimationClip pulse{"property_value_loop", 1.0f, true, {}, {}};
    // The scale peaks at 1.2 halfway through the second-long clip, which is where the first RunFor
    // stops to measure it.
    pulse.curves.push_back(
        {"", ClipProperty::Scale, {{0, {1, 1, 1, 0}}, {0.5f, {1.2f, 1.2f, 1, 0}}, {1, {1, 1, 1, 0}}}});
    pulse.curves.push_back({"property_hint_img", ClipProperty::Active, {{0, {1, 0, 0, 0}}}});
    pulse.events.push_back({0.5f, "OnPulse", {}});
    player->AddClip(pulse);
    AnimationClip once{"property_value_once", 0.4f, false, {}, {}};
    once.curves.push_back({"", ClipProperty::Color, {{0, {1, 0, 0, 1}}, {0.4f, {1, 1, 1, 1}}}});
    once.curves.push_back({"property_hint_img", ClipProperty::Active, {{0, {0, 0, 0, 0}}}});
    once.events.push_back({0.4f, "OnDone", 7});
    player->AddClip(once);

    int pulses = 0;
    int doneArg = 0;
    auto* receiver = bar->AddComponent<ClipPlayer>(); // any behaviour on the object can take the message
    receiver->RegisterMethod("OnPulse", [&] { ++pulses; });
    receiver->RegisterMethod("OnDone", [&](const MessageArg& a) { doneArg = std::get<int>(a); });

    mark->SetActive(false);
    ASSERT_TRUE(player->Play("property_value_loop"));
    // No frame has run yet, so Play itself must apply the first keys.
    EXPECT_TRUE(mark->ActiveSelf());
    Engine::RunFor(0.5f);
    EXPECT_NEAR(bar->GetTransform()->LocalScale().x, 1.2f, 0.02f);
    EXPECT_EQ(pulses, 1);
    // The total is now 1.55 seconds, just past the second pulse at 1.5.
    Engine::RunFor(1.05f); // one loop later
    EXPECT_EQ(pulses, 2);
    EXPECT_TRUE(player->IsPlaying("property_value_loop"));

    ASSERT_TRUE(player->Play("property_value_once"));
    EXPECT_FALSE(mark->ActiveSelf());
    Engine::RunFor(0.6f);
    // Without a name this asks about any clip, so it also shows that the loop stopped when the
    // second clip began.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(doneArg, 7);
    // Running past the clip's 0.4 seconds leaves the last key in force: the colour stays white.
    EXPECT_EQ(bar->GetComponent<Image>()->color, Color::white());
    EXPECT_FALSE(player->Play("hit_img_anim")); // not a clip of this object
}
