/*
 * Assembles animator controllers for creatures from a few flags saying which clips they have, and
 * shares one controller between all creatures with the same flags. Build lays down the common
 * states with their timed events; for a boss, AddBossStates then amends those states and adds its
 * own with the transitions between them. Without the boss flag no transitions are added, so moving
 * from state to state is left to the code driving the animator. State, parameter and event names
 * are matched as text and have to agree with that code.
 */
#include "content/creatures/CreatureAnimator.h"

#include "game/mounts/MountAnimClip.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using engine::AnimatorParameter;
using engine::AnimatorParameterType;
using engine::AnimatorState;

namespace castaway {

namespace {

// The bite lands a little before the middle of the clip; the clip hands back just before its end.
AnimatorState AttackState(const std::string& name, float length) {
    // Event times scale with the clip: a 1.2 s attack strikes at 0.54 s and ends at 1.14 s.
    AnimatorState state = AnimatorState::OfClip(
        name, length, false, {{length * 0.45f, "AttackEvent", {}}, {length * 0.95f, "AttackOverEvent", {}}});
    state.AddBehaviour<MountAnimClip>();
    return state;
}

// A transition taken while the bool parameter has the given value: If tests for true, IfNot for
// false.
engine::AnimatorTransition When(const std::string& destination, const std::string& flag, bool value) {
    engine::AnimatorTransition transition;
    transition.destination = destination;
    transition.conditions = {
        {value ? engine::AnimatorConditionMode::If : engine::AnimatorConditionMode::IfNot, flag, 0}};
    return transition;
}

// A transition without conditions, taken once the clip has played through. It suits only clips
// that don't loop.
engine::AnimatorTransition AtEnd(const std::string& destination) {
    engine::AnimatorTransition transition;
    transition.destination = destination;
    transition.hasExitTime = true;
    transition.exitTime = 1;
    return transition;
}

// The boss clips: walking follows "isWalk"; the one-shot clips hand back to idle (the dragon's skill,
// cast in the air, to flight); "takeOff" and "land" start their clips from any state.
void AddBossStates(const CreatureClips& clips, engine::AnimatorControllerLayer& layer,
                   std::vector<AnimatorParameter>& parameters) {
    for (const char* flag : {"isWalk", "isHurt", "takeOff", "land"})
        parameters.push_back(AnimatorParameter{flag, AnimatorParameterType::Bool});
    // Amends the states Build has already added, so this has to run after them; a name that isn't
    // in the layer is simply passed over. Atk_2 is there only for creatures with a second attack.
    for (AnimatorState& state : layer.states) {
        if (state.name == "Idle_1") state.transitions.push_back(When("Walk_1", "isWalk", true));
        if (state.name == "Walk_1") state.transitions.push_back(When("Idle_1", "isWalk", false));
        if (state.name == "Atk_1" || state.name == "Atk_2") state.transitions.push_back(AtEnd("Idle_1"));
    }
    // Both events fire on every cast, ShotBall at 0.8 s and ThrowProp at 1.4 s, so a receiver has
    // to cope with the one it doesn't use.
    AnimatorState skill =
        AnimatorState::OfClip("Skill", 2.4f, false, {{0.8f, "ShotBall", {}}, {1.4f, "ThrowProp", {}}});
    skill.transitions.push_back(AtEnd(clips.takesOff ? "Fly_01" : "Idle_1"));
    layer.states.push_back(std::move(skill));
    AnimatorState bellow = AnimatorState::OfClip("Bellow", 2.0f, false, {{1.9f, "Bellow", {}}});
    bellow.transitions.push_back(AtEnd("Idle_1"));
    layer.states.push_back(std::move(bellow));
    // Loops until "isDizzy" turns false. That parameter is declared by Build, not in the list
    // above.
    AnimatorState dizzy = AnimatorState::OfClip("Dizzy", 1.0f, true);
    dizzy.transitions.push_back(When("Idle_1", "isDizzy", false));
    layer.states.push_back(std::move(dizzy));
    // Bosses that stay on the ground end here, without flight states or the transitions that name
    // them.
    if (!clips.takesOff) return;
    // Rise fires at 1.1 s, shortly before the clip gives way to flight at 1.2 s.
    AnimatorState takeOff = AnimatorState::OfClip("TakeOff", 1.2f, false, {{1.1f, "Rise", {}}});
    takeOff.transitions.push_back(AtEnd("Fly_01"));
    layer.states.push_back(std::move(takeOff));
    layer.states.push_back(AnimatorState::OfClip("Fly_01", 1.0f, true));
    // Land fires at 0.6 s and LandOver at 1.4 s, ahead of the return to idle at 1.5 s, so both
    // come while this state is still playing.
    AnimatorState land =
        AnimatorState::OfClip("Land", 1.5f, false, {{0.6f, "Land", {}}, {1.4f, "LandOver", {}}});
    land.transitions.push_back(AtEnd("Idle_1"));
    layer.states.push_back(std::move(land));
    layer.anyStateTransitions.push_back(When("TakeOff", "takeOff", true));
    layer.anyStateTransitions.push_back(When("Land", "land", true));
}

std::shared_ptr<const engine::AnimatorController> Build(const CreatureClips& clips) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Creature";
    controller->parameters = {AnimatorParameter{"isDying", AnimatorParameterType::Bool},
                              AnimatorParameter{"isDizzy", AnimatorParameterType::Bool}};
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    // The default has to name a state that exists: Fly_01 is added below under the same flag,
    // while Idle_1 is added for everyone. A boss that takes off but isn't a flier starts on the
    // ground.
    layer.defaultState = clips.flier ? "Fly_01" : "Idle_1";
    auto& states = layer.states;
    states.push_back(AnimatorState::OfClip("Idle_1", 2.0f, true));
    if (clips.secondIdle) states.push_back(AnimatorState::OfClip("Idle_02", 2.6f, true));
    // Two footfalls per loop, half a second apart; the shorter run clip has one.
    states.push_back(AnimatorState::OfClip("Walk_1", 1.0f, true,
                                           {{0.1f, "PlayRunSound", {}}, {0.6f, "PlayRunSound", {}}}));
    if (clips.run) states.push_back(AnimatorState::OfClip("Run_1", 0.6f, true, {{0.1f, "PlayRunSound", {}}}));
    if (clips.flier) states.push_back(AnimatorState::OfClip("Fly_01", 1.0f, true));
    states.push_back(AttackState("Atk_1", 1.0f));
    if (clips.secondAttack) states.push_back(AttackState("Atk_2", 1.2f));
    states.push_back(AnimatorState::OfClip("Hurt", 0.6f, false,
                                           {{0.02f, "HurtAnimEvent", {}}, {0.55f, "HurtAnimOverEvent", {}}}));
    // Neither loops nor leads anywhere, so nothing in the controller brings a dead creature back
    // to idle.
    states.push_back(AnimatorState::OfClip("Die", 1.2f, false));
    // Has to come before the layer is moved into the controller, since it edits the layer's states
    // in place.
    if (clips.boss) AddBossStates(clips, layer, controller->parameters);
    controller->layers.push_back(std::move(layer));
    return controller;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> CreatureAnimatorController(const CreatureClips& clips) {
    static std::map<std::tuple<bool, bool, bool, bool, bool, bool>,
                    std::shared_ptr<const engine::AnimatorController>>
        shared;
    // The key lists every flag Build reads. A new flag that changes the result must be added here
    // as well, or creatures that differ in it would share whichever controller was built first.
    auto& controller =
        shared[{clips.flier, clips.run, clips.secondAttack, clips.secondIdle, clips.boss, clips.takesOff}];
    if (!controller) controller = Build(clips);
    return controller;
}

} // namespace castaway
