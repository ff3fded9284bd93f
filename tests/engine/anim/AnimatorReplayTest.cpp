#include "tests/engine/anim/AnimTestSupport.h"

#include <algorithm>
#include <functional>

namespace engine::testing {
namespace {

constexpr float kReplayFrame = 1.0f / 60.0f;

// Notes when "Hit" and "Over" arrive.
class StrikeListener : public Behaviour {
public:
    StrikeListener() {
        RegisterMethod("Hit", [this] { hits.push_back(Time::time); });
        RegisterMethod("Over", [this] { overs.push_back(Time::time); });
    }
    std::vector<float> hits;
    std::vector<float> overs;
};

// Looping "Idle" (2 s) and two one-shot strikes of 1 s that hit at 0.45 and hand back at 0.95:
// "Attack", which holds its last frame, and "Swing", which fades back to Idle over 0.3 s at its end.
std::shared_ptr<AnimatorController> Fighter() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "fighter";
    AnimatorControllerLayer base;
    base.name = "Base";
    base.defaultState = "Idle";
    const std::vector<AnimationEvent> strike = {{0.45f, "Hit"}, {0.95f, "Over"}};
    AnimatorState swing = State("Swing", Clip("swing", 1.0f, false, strike));
    swing.transitions.push_back({"Idle", {}, true, 1.0f, 0.3f});
    for (AnimatorState state : {State("Idle", Clip("idle", 2.0f, true)),
                                State("Attack", Clip("attack", 1.0f, false, strike)), swing}) {
        state.AddBehaviour<JournalStateBehaviour>();
        base.states.push_back(std::move(state));
    }
    controller->layers.push_back(std::move(base));
    return controller;
}

long Count(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

struct Replay {
    const char* name;
    const char* state;
    // Brings the strike to where it is played again.
    std::function<void(Animator&)> before;
    std::function<void(Animator&)> again;
};

void FadedOutToIdle(Animator& animator) {
    Engine::RunFor(1.0f);
    animator.CrossFadeInFixedTime("Idle", 0.3f);
    Engine::RunFor(0.1f);
}

// A strike played again once it has been left (a fade out of it runs, or it has run to its end) starts
// afresh: the old one exits, the new one enters, its clock starts at 0 and each of its events fires once,
// at its time.
TEST_F(AnimTest, AStrikePlayedAgainAfterItWasLeftStartsAfreshAndSendsEachEventOnce) {
    const std::vector<Replay> cases = {
        {"play while a cross-fade takes it out", "Attack", FadedOutToIdle,
         [](Animator& a) { a.Play("Attack"); }},
        {"fixed cross-fade while a cross-fade takes it out", "Attack", FadedOutToIdle,
         [](Animator& a) { a.CrossFadeInFixedTime("Attack", 0.1f); }},
        {"normalised cross-fade while a cross-fade takes it out", "Attack", FadedOutToIdle,
         [](Animator& a) { a.CrossFade("Attack", 0.1f); }},
        {"play while its own exit transition takes it out", "Swing", [](Animator&) { Engine::RunFor(1.1f); },
         [](Animator& a) { a.Play("Swing"); }},
        {"cross-fade while its own exit transition takes it out", "Swing",
         [](Animator&) { Engine::RunFor(1.1f); }, [](Animator& a) { a.CrossFadeInFixedTime("Swing", 0.1f); }},
        {"play after it ran to its end", "Attack", [](Animator&) { Engine::RunFor(1.2f); },
         [](Animator& a) { a.Play("Attack"); }},
        {"cross-fade after it ran to its end", "Attack", [](Animator&) { Engine::RunFor(1.2f); },
         [](Animator& a) { a.CrossFadeInFixedTime("Attack", 0.1f); }},
    };
    for (const Replay& replay : cases) {
        SCOPED_TRACE(replay.name);
        Engine::Reset();
        Journal().clear();
        Animator* animator = MakeAnimated("hero", Fighter());
        auto* listener = animator->GetGameObject()->AddComponent<StrikeListener>();
        Engine::Frame();
        animator->Play(replay.state);
        replay.before(*animator);
        ASSERT_EQ(listener->hits.size(), 1u);
        ASSERT_EQ(listener->overs.size(), 1u);
        listener->hits.clear();
        listener->overs.clear();
        Journal().clear();

        const float start = Time::time;
        replay.again(*animator);
        Engine::RunFor(0.2f);
        EXPECT_FALSE(animator->IsInTransition(0));
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName(replay.state)) << info.name;
        EXPECT_NEAR(info.normalizedTime, 0.2f, 1e-3f);
        Engine::RunFor(0.9f);

        ASSERT_EQ(listener->hits.size(), 1u);
        EXPECT_NEAR(listener->hits[0] - start, 0.45f, kReplayFrame + 1e-4f);
        ASSERT_EQ(listener->overs.size(), 1u);
        EXPECT_NEAR(listener->overs[0] - start, 0.95f, kReplayFrame + 1e-4f);
        const std::string enter = "enter " + std::string(replay.state) + " L0 hero";
        const std::string exit = "exit " + std::string(replay.state) + " L0 hero";
        EXPECT_EQ(Count(Journal(), enter), 1);
        EXPECT_EQ(Count(Journal(), exit), 1);
        EXPECT_LT(std::find(Journal().begin(), Journal().end(), exit) - Journal().begin(),
                  std::find(Journal().begin(), Journal().end(), enter) - Journal().begin());
    }
}

// Before its end a strike still plays: asking for it again changes nothing.
TEST_F(AnimTest, AStrikeAskedForAgainBeforeItsEndPlaysOn) {
    Animator* animator = MakeAnimated("hero", Fighter());
    auto* listener = animator->GetGameObject()->AddComponent<StrikeListener>();
    Engine::Frame();
    animator->Play("Attack");
    Engine::RunFor(0.5f);
    Journal().clear();

    animator->Play("Attack");
    Engine::Frame();
    animator->CrossFadeInFixedTime("Attack", 0.1f);
    Engine::RunFor(0.6f);

    EXPECT_EQ(listener->hits.size(), 1u);
    ASSERT_EQ(listener->overs.size(), 1u);
    EXPECT_NEAR(listener->overs[0], kReplayFrame + 0.95f, kReplayFrame + 1e-4f);
    EXPECT_TRUE(Journal().empty());
}

} // namespace
} // namespace engine::testing
