#include "tests/engine/anim/AnimTestSupport.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::testing {
namespace {

// Notes every "Mark" event: its argument and the time of the frame that sent it.
class MarkListener : public Behaviour {
public:
    MarkListener() {
        RegisterMethod("Mark", [this](const MessageArg& arg) {
            marks.emplace_back(std::get<std::string>(arg), Time::time);
        });
    }
    std::vector<std::pair<std::string, float>> marks;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, time] : marks)
            names.push_back(name);
        return names;
    }
};

AnimationEvent Mark(float time, const char* name) {
    return AnimationEvent{time, "Mark", std::string(name)};
}

std::shared_ptr<AnimatorController> OneState(AnimatorState state) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorControllerLayer base;
    base.name = "Base";
    base.states.push_back(std::move(state));
    controller->layers.push_back(std::move(base));
    return controller;
}

// An event due at normalised position `at` of a clip (its whole part counts the loops).
struct Due {
    std::string name;
    double at;
};

// What a clip of `length` seconds sends over its first `span` normalised units: every event of every
// pass, in the order of the clip's time (the end of one loop before the start of the next).
std::vector<Due> Expected(const std::vector<AnimationEvent>& events, float length, bool loop, double span) {
    std::vector<Due> due;
    for (int pass = 0; pass <= (loop ? static_cast<int>(span) : 0); ++pass)
        for (const AnimationEvent& event : events)
            if (pass + double(event.time) / length <= span)
                due.push_back({std::get<std::string>(event.parameter), pass + double(event.time) / length});
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
    return due;
}

std::vector<std::string> NamesOf(const std::vector<Due>& due) {
    std::vector<std::string> names;
    for (const Due& each : due)
        names.push_back(each.name);
    return names;
}

struct FrameRun {
    std::vector<float> frames; // seconds
    std::vector<float> speeds; // the animator's, frame by frame, repeated
    float stateSpeed = 1;
};

// Runs the frames of `run` on a clip of `length` seconds and checks that every due event arrived once,
// in order, in the frame whose step passed its position.
void CheckRun(Animator& animator, const MarkListener& listener, const std::vector<AnimationEvent>& events,
              float length, bool loop, const FrameRun& run) {
    std::vector<std::pair<float, double>> ends; // (frame's time, clip position at its end)
    double position = 0;
    for (size_t i = 0; i < run.frames.size(); ++i) {
        const float speed = run.speeds[i % run.speeds.size()];
        animator.SetSpeed(speed);
        Engine::Frame(run.frames[i]);
        position += double(run.frames[i] * speed) * run.stateSpeed / length;
        ends.emplace_back(Time::time, position);
    }
    const std::vector<Due> due = Expected(events, length, loop, position);
    ASSERT_EQ(listener.Names(), NamesOf(due));
    for (size_t i = 0; i < due.size(); ++i) {
        const auto frame = std::find_if(
            ends.begin(), ends.end(), [&](const auto& end) { return end.first == listener.marks[i].second; });
        ASSERT_NE(frame, ends.end());
        const double before = frame == ends.begin() ? 0.0 : std::prev(frame)->second;
        EXPECT_LE(due[i].at, frame->second + 1e-6) << due[i].name << " #" << i;
        // Only the start of a clip may be sent by the step that starts at it.
        if (due[i].at > 0) {
            EXPECT_GT(due[i].at, before) << due[i].name << " #" << i << " arrived a frame early";
        }
    }
}

const std::vector<AnimationEvent> kLoopMarks = {Mark(0.0f, "start"), Mark(0.24f, "early"), Mark(0.8f, "end")};

// A loop of 0.8 s with events at its start, at 0.24 s and at its end.
TEST_F(AnimTest, EachEventOfALoopArrivesOncePerPassInOrderWhateverTheFrameLength) {
    for (const float frame : {1.0f / 60, 1.0f / 7, 0.45f, 0.8f, 1.3f, 2.75f}) {
        SCOPED_TRACE(frame);
        Engine::Reset();
        Animator* animator =
            MakeAnimated("walker", OneState(State("Walk", Clip("walk", 0.8f, true, kLoopMarks))));
        auto* listener = animator->GetGameObject()->AddComponent<MarkListener>();
        const int count = static_cast<int>(std::ceil(5.5f / frame));
        CheckRun(*animator, *listener, kLoopMarks, 0.8f, true, {std::vector<float>(count, frame), {1.0f}});
    }
}

// The animator's speed changes every frame (and stops it now and then); the state runs at 1.25.
TEST_F(AnimTest, EachEventOfALoopArrivesOnceWhileTheSpeedChanges) {
    const std::vector<std::vector<float>> speedRuns = {
        {1, 2, 0.5f, 0, 3, 1.7f, 0.25f}, {0, 0, 4}, {7.5f, 0.1f}, {0.5f, 0, 0, 0, 2}};
    for (const auto& speeds : speedRuns) {
        SCOPED_TRACE(speeds.size());
        Engine::Reset();
        AnimatorState walk = State("Walk", Clip("walk", 0.8f, true, kLoopMarks));
        walk.speed = 1.25f;
        Animator* animator = MakeAnimated("walker", OneState(walk));
        auto* listener = animator->GetGameObject()->AddComponent<MarkListener>();
        CheckRun(*animator, *listener, kLoopMarks, 0.8f, true,
                 {std::vector<float>(240, 1.0f / 30), speeds, 1.25f});
    }
}

// One frame jumps past several events of a clip that plays once: each arrives once, in order.
TEST_F(AnimTest, AFrameThatJumpsPastSeveralEventsOfAOneShotSendsEachOnceInOrder) {
    const std::vector<AnimationEvent> marks = {Mark(0.0f, "a"),  Mark(0.1f, "b"), Mark(0.45f, "c"),
                                               Mark(0.45f, "d"), Mark(0.9f, "e"), Mark(1.0f, "f")};
    const std::vector<std::vector<float>> runs = {
        {3.0f}, {0.05f, 5.0f}, {0.1f, 0.35f, 0.55f, 2.0f}, {0.44f, 0.02f, 10.0f}};
    for (const auto& frames : runs) {
        SCOPED_TRACE(frames.size());
        Engine::Reset();
        Animator* animator =
            MakeAnimated("striker", OneState(State("Strike", Clip("strike", 1.0f, false, marks))));
        auto* listener = animator->GetGameObject()->AddComponent<MarkListener>();
        CheckRun(*animator, *listener, marks, 1.0f, false, {frames, {1.0f}});
    }
}

// A strike faded out to idle over 0.3 s from 0.1 plays on to 0.4: whatever the frames, it sends the
// event at 0.2 and none of the later ones.
TEST_F(AnimTest, AStateFadedOutSendsTheEventsUpToTheFadesEndWhateverTheFrameLength) {
    const std::vector<std::vector<float>> runs = {
        std::vector<float>(90, 1.0f / 60), {2.0f}, {0.25f, 1.0f}, {0.1f, 0.1f, 0.05f, 0.05f, 1.5f}};
    for (const auto& frames : runs) {
        SCOPED_TRACE(frames.size());
        Engine::Reset();
        auto controller = OneState(State(
            "Strike", Clip("strike", 1.0f, false, {Mark(0.2f, "a"), Mark(0.6f, "b"), Mark(0.9f, "c")})));
        controller->layers[0].states.push_back(State("Idle", Clip("idle", 2.0f, true, {Mark(0.5f, "idle")})));
        Animator* animator = MakeAnimated("striker", controller);
        auto* listener = animator->GetGameObject()->AddComponent<MarkListener>();
        Engine::Frame(0.1f);
        animator->CrossFadeInFixedTime("Idle", 0.3f);
        for (const float frame : frames)
            Engine::Frame(frame);

        EXPECT_EQ(listener->Names(), (std::vector<std::string>{"a", "idle"}));
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    }
}

// A strike leaves for idle at half its length with a fade of 0.2 s, so it plays to 0.7: whatever the
// frames, it sends the events at 0.3 and 0.6 but not the one at 0.9, and idle's clock starts at 0.5 s.
TEST_F(AnimTest, AStateLeavingAtItsExitTimeHandsTheRestOfTheFrameToTheFade) {
    const std::vector<std::vector<float>> runs = {std::vector<float>(120, 1.0f / 60),
                                                  {2.0f},
                                                  {0.45f, 1.55f},
                                                  {0.3f, 0.3f, 1.4f},
                                                  {0.49f, 0.02f, 1.49f}};
    for (const auto& frames : runs) {
        SCOPED_TRACE(frames.size());
        Engine::Reset();
        AnimatorState strike =
            State("Strike", Clip("strike", 1.0f, false, {Mark(0.3f, "a"), Mark(0.6f, "b"), Mark(0.9f, "c")}));
        strike.transitions.push_back({"Idle", {}, true, 0.5f, 0.2f});
        auto controller = OneState(strike);
        controller->layers[0].states.push_back(
            State("Idle", Clip("idle", 2.0f, true, {Mark(0.15f, "idle")})));
        Animator* animator = MakeAnimated("striker", controller);
        auto* listener = animator->GetGameObject()->AddComponent<MarkListener>();
        for (const float frame : frames)
            Engine::Frame(frame);

        EXPECT_EQ(listener->Names(), (std::vector<std::string>{"a", "b", "idle"}));
        const AnimatorStateInfo idle = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(idle.name, "Idle");
        EXPECT_NEAR(idle.normalizedTime, 0.75f, 1e-3f);
    }
}

// Idle fades over 0.1 s into a hit of 0.5 s, which fades back over 0.1 s at its end: whatever the frames,
// 1 s later the hit has been sent once and has exited, and the new idle is 0.5 s in.
TEST_F(AnimTest, AFadeEndingInsideALongFrameHandsTheRestOfItToTheStateFadedTo) {
    const std::vector<std::vector<float>> runs = {
        std::vector<float>(60, 1.0f / 60), {1.0f}, {0.05f, 0.95f}, {0.3f, 0.7f}};
    for (const auto& frames : runs) {
        SCOPED_TRACE(frames.size());
        Engine::Reset();
        Journal().clear();
        AnimatorState hit = State("Hit", Clip("hit", 0.5f, false, {Mark(0.25f, "hit")}));
        hit.transitions.push_back({"Idle", {}, true, 1.0f, 0.1f});
        auto controller = OneState(State("Idle", Clip("idle", 2.0f, true)));
        controller->layers[0].states.push_back(hit);
        for (AnimatorState& state : controller->layers[0].states)
            state.AddBehaviour<JournalStateBehaviour>();
        Animator* animator = MakeAnimated("castaway", controller);
        auto* listener = animator->GetGameObject()->AddComponent<MarkListener>();
        Engine::Frame(0.2f);
        animator->CrossFadeInFixedTime("Hit", 0.1f);
        for (const float frame : frames)
            Engine::Frame(frame);

        EXPECT_EQ(listener->Names(), (std::vector<std::string>{"hit"}));
        EXPECT_FALSE(animator->IsInTransition(0));
        const AnimatorStateInfo idle = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_EQ(idle.name, "Idle");
        EXPECT_NEAR(idle.normalizedTime, 0.25f, 1e-3f);
        EXPECT_EQ(Journal(), (std::vector<std::string>{"enter Idle L0 castaway", "enter Hit L0 castaway",
                                                       "exit Idle L0 castaway", "enter Idle L0 castaway",
                                                       "exit Hit L0 castaway"}));
    }
}

// Wind-up (0.2 s) switches to the strike (0.3 s) at its end, the strike to a loop of idle (1 s): one
// frame of 1 s passes the whole chain, sending the strike's event and leaving idle 0.5 s in. Two clips
// that switch to each other at their ends do not hold the frame up.
TEST_F(AnimTest, OneLongFramePassesAChainOfSwitchesAtTheirExitTimes) {
    AnimatorState windUp = State("WindUp", Clip("windup", 0.2f, false));
    windUp.transitions.push_back({"Strike", {}, true, 1.0f, 0});
    AnimatorState strike = State("Strike", Clip("strike", 0.3f, false, {Mark(0.15f, "strike")}));
    strike.transitions.push_back({"Idle", {}, true, 1.0f, 0});
    auto controller = OneState(windUp);
    controller->layers[0].states.push_back(strike);
    controller->layers[0].states.push_back(State("Idle", Clip("idle", 1.0f, true, {Mark(0.25f, "idle")})));
    AnimatorState ping = State("Ping", Clip("ping", 0.1f, false));
    ping.transitions.push_back({"Pong", {}, true, 1.0f, 0});
    AnimatorState pong = State("Pong", Clip("pong", 0.1f, false));
    pong.transitions.push_back({"Ping", {}, true, 1.0f, 0});
    controller->layers[0].states.push_back(ping);
    controller->layers[0].states.push_back(pong);
    Animator* animator = MakeAnimated("striker", controller);
    auto* listener = animator->GetGameObject()->AddComponent<MarkListener>();

    Engine::Frame(1.0f);

    EXPECT_EQ(listener->Names(), (std::vector<std::string>{"strike", "idle"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);

    animator->Play("Ping");
    Engine::Frame(100.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Ping") ||
                animator->GetCurrentAnimatorStateInfo(0).IsName("Pong"));
}

// Asking every frame for the loop that plays, or for the one a fade goes to, neither restarts it nor
// sends its events again.
TEST_F(AnimTest, AskingForAPlayingLoopEveryFrameKeepsItsEvents) {
    enum class Ask { Play, FixedCrossFade, CrossFade };
    for (const bool fading : {false, true})
        for (const Ask ask : {Ask::Play, Ask::FixedCrossFade, Ask::CrossFade}) {
            SCOPED_TRACE(std::to_string(fading) + " " + std::to_string(static_cast<int>(ask)));
            Engine::Reset();
            Journal().clear();
            auto controller = OneState(State("Idle", Clip("idle", 2.0f, true)));
            controller->layers[0].states.push_back(State("Walk", Clip("walk", 0.8f, true, kLoopMarks)));
            for (AnimatorState& state : controller->layers[0].states)
                state.AddBehaviour<JournalStateBehaviour>();
            Animator* animator = MakeAnimated("walker", controller);
            auto* listener = animator->GetGameObject()->AddComponent<MarkListener>();
            Engine::Frame();
            if (fading)
                animator->CrossFadeInFixedTime("Walk", 1.0f);
            else
                animator->Play("Walk");
            Engine::Frame();
            listener->marks.clear();
            Journal().clear();
            const double start = 1.0 / 60 / 0.8; // Walk's position after its first step

            for (int i = 0; i < 90; ++i) {
                if (ask == Ask::Play) animator->Play("Walk");
                if (ask == Ask::FixedCrossFade) animator->CrossFadeInFixedTime("Walk", 0.5f);
                if (ask == Ask::CrossFade) animator->CrossFade("Walk", 0.5f);
                Engine::Frame();
                if (fading && ask != Ask::Play && i < 50) {
                    EXPECT_TRUE(animator->IsInTransition(0)) << i;
                }
            }

            const double position = start + 90.0 / 60 / 0.8;
            EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, position, 1e-3);
            std::vector<Due> due = Expected(kLoopMarks, 0.8f, true, position);
            std::erase_if(due, [&](const Due& each) { return each.at <= start; });
            EXPECT_EQ(listener->Names(), NamesOf(due));
            EXPECT_EQ(Journal(), (fading ? std::vector<std::string>{"exit Idle L0 walker"}
                                         : std::vector<std::string>{}));
        }
}

} // namespace
} // namespace engine::testing
