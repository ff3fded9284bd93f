#include "content/creatures/CreatureAnimator.h"

#include "game/mounts/MountAnimClip.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using engine::AnimationEvent;
using engine::AnimatorClip;
using engine::AnimatorParameter;
using engine::AnimatorParameterType;
using engine::AnimatorState;

namespace castaway {

namespace {

AnimatorState State(const std::string& name, float length, bool loop,
                    std::vector<AnimationEvent> events = {}) {
    AnimatorState state;
    state.name = name;
    state.clip = AnimatorClip{name, length, loop, std::move(events)};
    return state;
}

// The bite lands a little before the middle of the clip; the clip hands back just before its end.
AnimatorState AttackState(const std::string& name, float length) {
    AnimatorState state = State(
        name, length, false, {{length * 0.45f, "AttackEvent", {}}, {length * 0.95f, "AttackOverEvent", {}}});
    state.AddBehaviour<MountAnimClip>();
    return state;
}

std::shared_ptr<const engine::AnimatorController> Build(const CreatureClips& clips) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Creature";
    controller->parameters = {AnimatorParameter{"isDying", AnimatorParameterType::Bool},
                              AnimatorParameter{"isDizzy", AnimatorParameterType::Bool}};
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = clips.flier ? "Fly_01" : "Idle_1";
    auto& states = layer.states;
    states.push_back(State("Idle_1", 2.0f, true));
    if (clips.secondIdle) states.push_back(State("Idle_02", 2.6f, true));
    states.push_back(State("Walk_1", 1.0f, true, {{0.1f, "PlayRunSound", {}}, {0.6f, "PlayRunSound", {}}}));
    if (clips.run) states.push_back(State("Run_1", 0.6f, true, {{0.1f, "PlayRunSound", {}}}));
    if (clips.flier) states.push_back(State("Fly_01", 1.0f, true));
    states.push_back(AttackState("Atk_1", 1.0f));
    if (clips.secondAttack) states.push_back(AttackState("Atk_2", 1.2f));
    states.push_back(
        State("Hurt", 0.6f, false, {{0.02f, "HurtAnimEvent", {}}, {0.55f, "HurtAnimOverEvent", {}}}));
    states.push_back(State("Die", 1.2f, false));
    controller->layers.push_back(std::move(layer));
    return controller;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> CreatureAnimatorController(const CreatureClips& clips) {
    static std::map<std::tuple<bool, bool, bool, bool>, std::shared_ptr<const engine::AnimatorController>>
        shared;
    auto& controller = shared[{clips.flier, clips.run, clips.secondAttack, clips.secondIdle}];
    if (!controller) controller = Build(clips);
    return controller;
}

} // namespace castaway
