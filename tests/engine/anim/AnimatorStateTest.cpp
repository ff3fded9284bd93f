/*
 * Checks the animator's state machine: entering, fading, replaying, conditions, parameters,
 * restarts and the controller's own validation. Most tests run the same three-state character,
 * whose states journal each enter and exit, and compare that journal with an exact expected order.
 * Play and cross-fade calls are requests that take effect in the next animation step, so a test
 * has to run a frame between asking and checking. Many tests run one frame first and clear the
 * journal, which keeps the entry into Idle out of the lines they compare.
 */
#include "tests/engine/anim/AnimTestSupport.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

// Base layer: looping Idle and Walk; Attack (0.5 s, once) returns to Idle at its end; all carry the
// journal behaviour. Parameters: bool "walking" (Idle <-> Walk), trigger "attack" (any state -> Attack).
std::shared_ptr<AnimatorController> Character() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "character";
    controller->parameters = {{"walking", AnimatorParameterType::Bool},
                              {"attack", AnimatorParameterType::Trigger},
                              {"speed", AnimatorParameterType::Float, 0.5f}};
    AnimatorControllerLayer base;
    base.name = "Base";
    // Named because Walk is added first, and without a name the first state would be the default.
    base.defaultState = "Idle";
    AnimatorState walk = State("Walk", Clip("walk", 1.0f, true));
    // With no duration given, the transition's default applies; the tests avoid leaning on it.
    walk.transitions.push_back({"Idle", {{AnimatorConditionMode::IfNot, "walking"}}});
    AnimatorState idle = State("Idle", Clip("idle", 2.0f, true));
    // The trailing values are no exit time, an exit time of 1 that is then unused, and a fade of
    // 0. Walk therefore becomes current in the same step that sees the condition.
    idle.transitions.push_back({"Walk", {{AnimatorConditionMode::If, "walking"}}, false, 1, 0});
    AnimatorState attack = State("Attack", Clip("attack", 0.5f, false));
    // No condition: the transition starts when Attack reaches normalised time 1, at 0.5 s, and
    // fades for 0.1 s.
    attack.transitions.push_back({"Idle", {}, true, 1.0f, 0.1f});
    for (AnimatorState* state : {&walk, &idle, &attack}) {
        // Behaviours are added before the move; afterwards the local states are empty shells.
        state->AddBehaviour<JournalStateBehaviour>();
        base.states.push_back(std::move(*state));
    }
    // Listed on the layer instead of a state, so the trigger works from Idle and Walk alike.
    base.anyStateTransitions.push_back({"Attack", {{AnimatorConditionMode::If, "attack"}}, false, 1, 0});
    controller->layers.push_back(std::move(base));
    return controller;
}

TEST_F(AnimTest, TheDefaultStateIsEnteredAtTheFirstStep) {
    Animator* animator = MakeAnimated("hero", Character());
    // Setting a controller enters nothing yet, so the current state has no name.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "");

    Engine::Frame();

    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    EXPECT_EQ(Journal(), (Lines{"enter Idle L0 hero"}));
}

TEST_F(AnimTest, ACrossFadeEntersTheNewStateAtItsStartAndExitsTheOldOneAtItsEnd) {
    Animator* animator = MakeAnimated("hero", Character());
    Engine::Frame();
    Journal().clear();

    animator->SetBool("walking", true); // keeps Walk from turning back to Idle
    // Idle's own instant transition to Walk is now true as well. The requested fade wins, as Idle
    // is still current after the next frame.
    animator->CrossFadeInFixedTime("Walk", 0.25f);
    EXPECT_TRUE(Journal().empty()) << "requests wait for the animation step";
    Engine::Frame();
    EXPECT_EQ(Journal(), (Lines{"enter Walk L0 hero"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));

    // Together with the frame above, about 0.217 s of the 0.25 s fade have gone, so Idle has not
    // been exited. The next 0.1 s carries it past the end.
    Engine::RunFor(0.2f);
    EXPECT_EQ(Journal().size(), 1u);
    Engine::RunFor(0.1f);
    EXPECT_EQ(Journal(), (Lines{"enter Walk L0 hero", "exit Idle L0 hero"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimTest, NormalisedCrossFadeLastsAFractionOfTheCurrentState) {
    Animator* animator = MakeAnimated("hero", Character());
    Engine::Frame();

    animator->SetBool("walking", true);
    animator->CrossFade("Walk", 0.25f); // a quarter of Idle's 2 s
    // The fade lasts 0.25 * 2 s = 0.5 s, so it still runs at 0.45 s and is over at 0.55 s. Read as
    // plain seconds, 0.25 would have ended before the first check.
    Engine::RunFor(0.45f);
    EXPECT_TRUE(animator->IsInTransition(0));
    Engine::RunFor(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimTest, PlayingTheStateThatPlaysKeepsItsTime) {
    Animator* animator = MakeAnimated("hero", Character());
    Engine::RunFor(1.0f);
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    Journal().clear();

    // None of the three requests gives a start time, so each must leave the running Idle alone,
    // without a restart, a fade or a journal line.
    animator->Play("Idle");
    Engine::Frame();
    animator->CrossFade("Idle", 0.1f, 0);
    Engine::Frame();
    animator->CrossFadeInFixedTime("Idle", 0.1f);
    Engine::Frame();

    // Three frames of 1/60 s, divided by Idle's 2 s length, are all the time that may be added.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before + 3 * (1.0f / 60) / 2, 1e-4f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(Journal().empty());
}

TEST_F(AnimTest, PlayingWithATimeRestartsTheStateThere) {
    Animator* animator = MakeAnimated("hero", Character());
    Engine::RunFor(1.0f);
    Journal().clear();

    // An explicit time turns the request into a restart, so Idle is exited and entered again even
    // though it already plays.
    animator->Play("Idle", 0, 0.25f);
    // A frame of zero length applies the request without advancing the clip, which lets the time
    // be compared with exactly 0.25.
    Engine::Frame(0);

    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_EQ(Journal(), (Lines{"exit Idle L0 hero", "enter Idle L0 hero"}));
}

TEST_F(AnimTest, PlayingAnotherStateSwitchesAtOnceAndEndsAFade) {
    Animator* animator = MakeAnimated("hero", Character());
    Engine::Frame();
    // A full second, so the fade is certain to be running when Play arrives.
    animator->CrossFadeInFixedTime("Walk", 1.0f);
    Engine::Frame();
    Journal().clear();

    animator->Play("Attack");
    Engine::Frame();

    // Both ends of the fade had been entered, so both are exited, the source before the target,
    // and only then is Attack entered.
    EXPECT_EQ(Journal(), (Lines{"exit Idle L0 hero", "exit Walk L0 hero", "enter Attack L0 hero"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimTest, ACrossFadeDuringAnotherMakesItsTargetTheSource) {
    Animator* animator = MakeAnimated("hero", Character());
    Engine::Frame();
    animator->CrossFadeInFixedTime("Walk", 1.0f);
    Engine::Frame();
    Journal().clear();

    animator->CrossFadeInFixedTime("Attack", 0.1f);
    Engine::Frame();

    // Idle is exited early because Walk takes its place as the source. Walk gets no exit line yet,
    // since it is still fading out.
    EXPECT_EQ(Journal(), (Lines{"exit Idle L0 hero", "enter Attack L0 hero"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Attack"));
}

TEST_F(AnimTest, ConditionsDriveTransitionsAndTriggersAreConsumed) {
    Animator* animator = MakeAnimated("hero", Character());
    Engine::Frame();

    animator->SetBool("walking", true);
    Engine::Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));

    // The trigger is seen in the next step and used up by the transition it starts.
    animator->SetTrigger("attack");
    Engine::Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));

    // The attack ends through its exit-time transition; its exit hook runs when the fade is over. The
    // used-up trigger does not bring it back.
    Journal().clear();
    // Long enough for the 0.5 s clip to reach its exit time, but not for the 0.1 s fade that
    // follows.
    Engine::RunFor(0.5f);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
    Engine::RunFor(0.1f);
    // Idle is entered when the fade begins and Attack exited when it ends. "walking" is still
    // true, so Idle then gives way to Walk at once.
    EXPECT_EQ(Journal(), (Lines{"enter Idle L0 hero", "exit Attack L0 hero", "exit Idle L0 hero",
                                "enter Walk L0 hero"}));
    // A trigger that was still set would have pulled the character back into Attack during this
    // second.
    Engine::RunFor(1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

TEST_F(AnimTest, ResetTriggerCancelsAPendingTrigger) {
    Animator* animator = MakeAnimated("hero", Character());
    Engine::Frame();
    animator->SetTrigger("attack");
    // No step runs between setting and resetting, so the any-state transition never sees the
    // trigger.
    animator->ResetTrigger("attack");
    Engine::Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimTest, ParametersHaveDefaultsAndRejectWrongNamesAndTypes) {
    Animator* animator = MakeAnimated("hero", Character());
    // Stops the expected complaints from being printed; they are still captured for the checks
    // below. Echo is a global setting that SetUp does not restore, so the test turns it back on
    // itself.
    Log::SetEcho(false);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
    animator->SetFloat("speed", 2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.5f);

    animator->SetBool("speed", true);
    animator->SetFloat("missing", 1);
    // Neither rejected call may alter the stored value, so "speed" keeps its 2.5.
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.5f);
    EXPECT_TRUE(Log::Contains("parameter \"speed\" is a float, not a bool"));
    EXPECT_TRUE(Log::Contains("parameter \"missing\" does not exist"));
    Log::SetEcho(true);
}

TEST_F(AnimTest, PlayingAnUnknownStateIsLoggedAndChangesNothing) {
    Animator* animator = MakeAnimated("hero", Character());
    Log::SetEcho(false);
    Engine::Frame();
    animator->Play("Fly");
    Engine::Frame();
    // The request is dropped with a log line, and Idle goes on as if nothing had been asked.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(Log::Contains("state \"Fly\" could not be found on \"hero\""));
    EXPECT_FALSE(animator->HasState(0, "Fly"));
    EXPECT_TRUE(animator->HasState(0, "Attack"));
    Log::SetEcho(true);
}

TEST_F(AnimTest, ReactivatingTheObjectStartsTheControllerAfresh) {
    Animator* animator = MakeAnimated("hero", Character());
    animator->SetBool("walking", true);
    Engine::RunFor(0.5f);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));

    animator->GetGameObject()->SetActive(false);
    Engine::Frame();
    animator->GetGameObject()->SetActive(true);
    // Parameters return to their defaults on reactivation, before any step. With "walking" false
    // again, the next frame enters Idle and stays there.
    EXPECT_FALSE(animator->GetBool("walking"));
    Engine::Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// Records the moment of the frame at which its hooks and callbacks run.
class PhaseProbe : public Behaviour {
public:
    void Update() override {
        // Frame 2 is the second frame of the test, so the first can enter Idle undisturbed. Asking
        // from Update shows whether the same frame's animation step picks the request up.
        if (Time::frameCount == 2) GetComponent<Animator>()->Play("Attack");
        AnimTest::Journal().push_back("Update");
    }
    void LateUpdate() override {
        AnimTest::Journal().push_back("LateUpdate " +
                                      GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).name);
    }
};

TEST_F(AnimTest, AnimatorsStepBetweenUpdateAndLateUpdate) {
    Animator* animator = MakeAnimated("hero", Character());
    animator->GetGameObject()->AddComponent<PhaseProbe>();
    Engine::Frame();
    Journal().clear();

    Engine::Frame();

    // Attack is already current in LateUpdate, so code there sees this frame's state and not the
    // last one's.
    EXPECT_EQ(Journal(), (Lines{"Update", "exit Idle L0 hero", "enter Attack L0 hero", "LateUpdate Attack"}));
}

TEST_F(AnimTest, ControllerListsItsClipsOnceAndReportsAuthoringFaults) {
    auto controller = Character();
    // A second state sharing the clip name "attack": the name is listed once, and the sharing is
    // no fault.
    controller->layers[0].states.push_back(State("Attack2", Clip("attack", 0.5f, false)));
    EXPECT_EQ(controller->ClipNames(), (Lines{"walk", "idle", "attack"}));
    EXPECT_TRUE(controller->HasClip("attack"));
    // Clip names are case-sensitive and separate from state names: "Attack" is a state, its clip
    // is "attack".
    EXPECT_FALSE(controller->HasClip("Attack"));
    EXPECT_TRUE(controller->Problems().empty());

    AnimatorState broken = State("Broken", Clip("broken", 0, false));
    // One transition with two faults, an unknown target and an unknown parameter, each reported on
    // its own line.
    broken.transitions.push_back({"Nowhere", {{AnimatorConditionMode::If, "flying"}}});
    // The target exists, but with neither a condition nor an exit time nothing could ever start
    // this transition.
    broken.transitions.push_back({"Idle"});
    controller->layers[0].states.push_back(std::move(broken));
    // Order matters in this comparison: the clip fault first, then the transitions as added, with
    // a target fault before a condition fault.
    EXPECT_EQ(
        controller->Problems(),
        (Lines{"Animator controller \"character\", layer \"Base\", state \"Broken\": clip \"broken\" has a "
               "length that is not above zero",
               "Animator controller \"character\", layer \"Base\", state \"Broken\": transition to unknown "
               "state \"Nowhere\"",
               "Animator controller \"character\", layer \"Base\", state \"Broken\": condition on unknown "
               "parameter \"flying\"",
               "Animator controller \"character\", layer \"Base\", state \"Broken\": transition to \"Idle\" "
               "has neither a condition nor an exit time"}));
}

} // namespace
} // namespace engine::testing
