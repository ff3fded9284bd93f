/*
 * Plays small hand-made clips through an animator and checks when, how often and to whom their
 * events are sent. A listener component on the animated object records each call, and the tests
 * step the engine by single frames or by a span of time before reading the record. Covered are
 * loops, one-shot clips, cross-fades, events nobody receives, and changes of speed or enabled
 * state.
 */
#include "tests/engine/anim/AnimTestSupport.h"

#include <cmath>

namespace engine::testing {
namespace {

// One frame at 60 per second, used as slack: an event goes out on the frame that passes its time,
// so it may be noted up to this much late.
constexpr float kFrame = 1.0f / 60.0f;

// Notes the time of every call of `method` on its object.
class EventListener : public Behaviour {
public:
    explicit EventListener(std::string method) {
        RegisterMethod(method, [this, method](const MessageArg& arg) {
            times.push_back(Time::time);
            // Only text arguments are kept, so an event without one adds a time but no argument
            // and the two lists can differ in length.
            if (const auto* text = std::get_if<std::string>(&arg)) arguments.push_back(*text);
        });
    }
    std::vector<float> times;
    std::vector<std::string> arguments;
};

// Walk comes first and is the state the animator starts in. No transition joins it to Run, so a
// test reaches Run only by asking for it.
std::shared_ptr<AnimatorController> LoopWithEvent(float eventTime) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "walker";
    AnimatorControllerLayer base;
    base.name = "Base";
    base.states.push_back(
        State("Walk", Clip("walk", 1.0f, true, {{eventTime, "Step", std::string("left")}})));
    base.states.push_back(State("Run", Clip("run", 0.5f, true, {{0.1f, "Stride"}})));
    controller->layers.push_back(std::move(base));
    return controller;
}

TEST_F(AnimTest, EventOfALoopingClipFiresOncePerLoopAndReachesADisabledComponent) {
    Animator* animator = MakeAnimated("walker", LoopWithEvent(0.4f));
    auto* listener = animator->GetGameObject()->AddComponent<EventListener>("Step");
    // Disabled before any time passes, so all the calls recorded below arrive at a component that
    // is switched off.
    listener->SetEnabled(false);

    Engine::RunFor(3.0f);

    ASSERT_EQ(listener->times.size(), 3u);
    for (int loop = 0; loop < 3; ++loop)
        EXPECT_NEAR(listener->times[loop], 0.4f + loop, kFrame + 1e-4f) << "loop " << loop;
    EXPECT_EQ(listener->arguments, (std::vector<std::string>{"left", "left", "left"}));
}

TEST_F(AnimTest, EventFiresEveryLoopEvenWhenOneFramePassesSeveralLoops) {
    Animator* animator = MakeAnimated("walker", LoopWithEvent(0.4f));
    auto* listener = animator->GetGameObject()->AddComponent<EventListener>("Step");

    Engine::Frame(0.1f);  // enters at 0, passes nothing
    Engine::Frame(2.45f); // passes 0.4, 1.4 and 2.4

    EXPECT_EQ(listener->times.size(), 3u);
}

TEST_F(AnimTest, EventAtTheStartOfALoopFiresWhenTheStateStartsAndOnEveryWrap) {
    Animator* animator = MakeAnimated("walker", LoopWithEvent(0.0f));
    auto* listener = animator->GetGameObject()->AddComponent<EventListener>("Step");

    Engine::RunFor(2.5f);

    EXPECT_EQ(listener->times.size(), 3u); // at 0, 1 and 2
}

TEST_F(AnimTest, EventsOfBothStatesFireDuringACrossFade) {
    Animator* animator = MakeAnimated("walker", LoopWithEvent(0.4f));
    auto* step = animator->GetGameObject()->AddComponent<EventListener>("Step");
    auto* stride = animator->GetGameObject()->AddComponent<EventListener>("Stride");
    // Leaves Walk at 0.2, short of its event at 0.4, so the one Step counted later must have been
    // sent during the fade.
    Engine::RunFor(0.2f);

    animator->CrossFadeInFixedTime("Run", 0.5f);
    Engine::RunFor(0.3f); // Walk passes 0.4 while it fades out; Run passes 0.1 while it fades in

    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(step->times.size(), 1u);
    EXPECT_EQ(stride->times.size(), 1u);
    Engine::RunFor(1.0f); // the fade has ended: Walk is silent, Run strides every 0.5 s
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(step->times.size(), 1u);
    // Run has played for 1.3 s since the fade began, passing 0.1, 0.6 and 1.1. Walk stopped at
    // about 0.7, before its next event at 1.4.
    EXPECT_EQ(stride->times.size(), 3u);
}

// A one-shot attack handing back just before its end, faded out from 0.8 over 0.3 s in each way a
// fade can start: its time passes 0.95 during the fade, so the hand-back is sent once.
TEST_F(AnimTest, EventOfAOneShotClipFadingOutFiresWhenItsTimePassesIt) {
    enum class Start { Authored, FixedCrossFade, NormalisedCrossFade };
    for (const Start start : {Start::Authored, Start::FixedCrossFade, Start::NormalisedCrossFade}) {
        SCOPED_TRACE(static_cast<int>(start));
        Engine::Reset();
        auto controller = std::make_shared<AnimatorController>();
        AnimatorControllerLayer base;
        AnimatorState attack = State("Attack", Clip("attack", 1.0f, false, {{0.95f, "AttackOver"}}));
        if (start == Start::Authored) {
            AnimatorTransition out;
            out.destination = "Idle";
            out.hasExitTime = true;
            // A fraction of the clip, not seconds. The clip lasts exactly 1 s, so the same figures
            // suit the authored exit and both kinds of cross-fade.
            out.exitTime = 0.8f;
            out.duration = 0.3f;
            attack.transitions.push_back(out);
        }
        base.states.push_back(std::move(attack));
        base.states.push_back(State("Idle", Clip("idle", 2.0f, true)));
        controller->layers.push_back(std::move(base));
        Animator* animator = MakeAnimated("fighter", controller);
        auto* over = animator->GetGameObject()->AddComponent<EventListener>("AttackOver");

        Engine::RunFor(0.8f);
        if (start == Start::FixedCrossFade) animator->CrossFadeInFixedTime("Idle", 0.3f);
        if (start == Start::NormalisedCrossFade) animator->CrossFade("Idle", 0.3f);
        // Now at 0.9: inside the fade, which runs from 0.8 to 1.1, but still before the event at
        // 0.95. The later run to 1.4 passes both the event and the fade's end.
        Engine::RunFor(0.1f);
        ASSERT_TRUE(animator->IsInTransition(0));
        EXPECT_TRUE(over->times.empty());
        Engine::RunFor(0.5f);

        EXPECT_FALSE(animator->IsInTransition(0));
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
        ASSERT_EQ(over->times.size(), 1u);
        EXPECT_NEAR(over->times[0], 0.95f, kFrame + 1e-4f);
    }
}

TEST_F(AnimTest, EventOfAClipThatDoesNotLoopFiresOnce) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorControllerLayer base;
    base.states.push_back(State("Attack", Clip("attack", 0.5f, false, {{0.25f, "Hit"}})));
    controller->layers.push_back(std::move(base));
    Animator* animator = MakeAnimated("fighter", controller);
    auto* hit = animator->GetGameObject()->AddComponent<EventListener>("Hit");

    Engine::RunFor(3.0f);

    EXPECT_EQ(hit->times.size(), 1u);
    // The clip's time keeps counting after its end, to about 6 lengths here, and must not send the
    // event again on the way.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimTest, AnUnhandledEventIsLoggedOnceByName) {
    MakeAnimated("walker", LoopWithEvent(0.4f));
    // Echo is a global setting, so it is turned back on at the end. The lines are still captured
    // while it is off.
    Log::SetEcho(false);

    Engine::RunFor(3.0f);

    int lines = 0;
    // Each matching line adds 1. With no listener attached, Step goes unanswered in all three
    // loops, yet only one line may appear.
    for (const LogLine& line : Log::Captured())
        lines += line.text.find("\"Step\" has no receiver on \"walker\"") != std::string::npos;
    EXPECT_EQ(lines, 1);
    Log::SetEcho(true);
}

TEST_F(AnimTest, AnimatorSpeedScalesTimeAndADisabledAnimatorStandsStill) {
    Animator* animator = MakeAnimated("walker", LoopWithEvent(0.4f));
    animator->SetSpeed(2);
    Engine::Frame(0.25f);
    // A quarter second at double speed is half of the 1 s clip.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);

    animator->SetEnabled(false);
    Engine::Frame(0.25f);
    animator->SetEnabled(true); // starts afresh
    // Had the animator merely paused, this would read 0.5; had it run on while disabled, it would
    // read 1.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-5f);

    animator->SetSpeed(-3); // counts as 0
    Engine::Frame(0.25f);
    // A negative speed must not play the clip backwards: the time stays at 0 instead of going to
    // -0.75.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-5f);
}

} // namespace
} // namespace engine::testing
