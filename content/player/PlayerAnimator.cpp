/*
 * Builds the player's animator controller in code: small helpers make clips and states, layer
 * functions gather them, and PlayerAnimatorController assembles the layers once and shares the
 * result. The base layer carries the movement blend trees, while the layers above it rest in a
 * clipless Empty state until one of their own states is played. States, parameters and events are
 * linked by plain strings, so a renamed one has to change wherever it is used.
 */
#include "content/player/PlayerAnimator.h"

#include "engine/anim/AnimatorController.h"
#include "game/player/AnimtorClipState.h"

#include <string>
#include <vector>

using engine::AnimationEvent;
using engine::AnimatorClip;
using engine::AnimatorControllerLayer;
using engine::AnimatorParameter;
using engine::AnimatorParameterType;
using engine::AnimatorState;

namespace {

constexpr float kBackFade = 0.1f;

AnimatorClip Clip(const std::string& name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
    return AnimatorClip{name, length, loop, std::move(events)};
}

// Footfalls half a stride apart.
AnimatorClip RunClip(const std::string& name) {
    // The 0.35 gap is half of the 0.7 cycle: after 0.5 the next step comes at 0.7 + 0.15 = 0.85,
    // so the rhythm stays even across the loop.
    return Clip(name, 0.7f, true, {{0.15f, "PlayRunSound", {}}, {0.5f, "PlayRunSound", {}}});
}

AnimatorState Empty() {
    AnimatorState state;
    state.name = "Empty";
    return state;
}

AnimatorState Looping(const std::string& name, float length) {
    AnimatorState state;
    state.name = name;
    state.clip = Clip(name, length, true);
    return state;
}

// An action that plays once, then hands back to the empty state; leaving it lets the player act again.
AnimatorState Action(const std::string& name, float length, std::vector<AnimationEvent> events) {
    AnimatorState state;
    state.name = name;
    state.clip = Clip(name, length, false, std::move(events));
    // Leads back by the name Empty, so an action fits only a layer that holds such a state, as
    // those from Layer() do.
    state.transitions.push_back({"Empty", {}, true, 1, kBackFade, true});
    state.AddBehaviour<AnimtorClipState>();
    return state;
}

struct Attack {
    const char* name;
    float length;
};
// Fists, axes and knives, spears, the mace, guns, rocket launchers.
constexpr Attack kAttacks[] = {{"Atk_01_A", 0.7f}, {"Atk_01_B", 0.7f}, {"Atk_02_A", 0.8f},
                               {"Atk_02_B", 0.8f}, {"Atk_03_A", 0.9f}, {"Atk_04_A", 1.0f},
                               {"Atk_05_A", 0.5f}, {"Atk_05_B", 0.5f}, {"Rpg_Atk_01", 1.0f}};

void AddAttacks(AnimatorControllerLayer& layer) {
    for (const Attack& attack : kAttacks)
        layer.states.push_back(
            Action(attack.name, attack.length, {{attack.length * 0.4f, "AtkTakeEvent", {}}}));
}

AnimatorControllerLayer Layer(const std::string& name, float weight) {
    AnimatorControllerLayer layer;
    layer.name = name;
    layer.defaultWeight = weight;
    layer.defaultState = "Empty";
    layer.states.push_back(Empty());
    return layer;
}

AnimatorControllerLayer MoveLayer() {
    AnimatorControllerLayer layer;
    layer.name = "Anim_Move";
    layer.defaultWeight = 1;
    layer.ikPass = true; // the feet on a mount
    AnimatorState free;
    free.name = "ActionkitTree_1";
    // Blend positions along speed: 0 stands, 0.5 walks and 1 runs; the second coordinate stays 0
    // because only parameterX is set.
    free.blend.parameterX = "speed";
    free.blend.children = {
        {Clip("Idle", 2, true), {0, 0}}, {Clip("Walk", 1, true), {0.5f, 0}}, {RunClip("Run"), {1, 0}}};
    AnimatorState aiming;
    aiming.name = "ActionkitTree_2";
    // Two axes: moveX is sideways and moveY forward, so (0, -1) runs backwards and (0, 0) stands
    // aiming.
    aiming.blend.parameterX = "moveX";
    aiming.blend.parameterY = "moveY";
    aiming.blend.children = {{Clip("AimIdle", 2, true), {0, 0}},
                             {RunClip("AimForward"), {0, 1}},
                             {RunClip("AimBack"), {0, -1}},
                             {RunClip("AimLeft"), {-1, 0}},
                             {RunClip("AimRight"), {1, 0}}};
    layer.states = {free, aiming};
    layer.defaultState = free.name;
    return layer;
}

AnimatorControllerLayer AllBodyLayer() {
    AnimatorControllerLayer layer = Layer("Anim_AllBody", 0);
    AddAttacks(layer);
    for (const char* gather : {"Gether_1", "Gether_2", "Gether_3"})
        layer.states.push_back(Action(gather, 1.0f, {{0.5f, "PickupTakeAnimEvent", {}}}));
    layer.states.push_back(Action("Hit", 0.5f, {}));
    AnimatorState die;
    die.name = "Die";
    // Die gets no transition back to Empty, unlike the actions, so the layer does not leave it by
    // itself.
    die.clip = Clip("Die", 1.5f, false);
    layer.states.push_back(die);
    AnimatorState ride = Looping("Ride", 1.0f);
    ride.AddBehaviour<AnimtorClipState>();
    layer.states.push_back(ride);
    return layer;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> PlayerAnimatorController() {
    // Built on the first call and kept for the whole run. Callers share one object, const because
    // a change would reach every animator that uses it.
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        built->name = "Player";
        built->parameters = {{"idle", AnimatorParameterType::Bool, 0, 0, true},
                             {"speed", AnimatorParameterType::Float},
                             {"moveX", AnimatorParameterType::Float},
                             {"moveY", AnimatorParameterType::Float}};
        AnimatorControllerLayer rightHand = Layer("Anim_RHand", 0);
        rightHand.states.push_back(Looping("Idle_02", 2));
        rightHand.states.push_back(Looping("Idle_03", 2));
        AnimatorControllerLayer bothHands = Layer("Anim_BothHands", 0);
        bothHands.states.push_back(Looping("Idle_04", 2));
        bothHands.states.push_back(Looping("Rpg_Idle01", 2));
        AnimatorControllerLayer upperBody = Layer("Anim_UpperBody", 1);
        AddAttacks(upperBody);
        // Layer indices follow this order: movement 0, right hand 1, both hands 2, full body 3,
        // upper body 4, gun 5. A layer inserted in between shifts the later ones.
        built->layers = {MoveLayer(),    rightHand, bothHands,
                         AllBodyLayer(), upperBody, Layer("Anim_UpperBody_Gun", 0)};
        return std::shared_ptr<const engine::AnimatorController>(built);
    }();
    return controller;
}
