/*
 * Plays an animator controller at run time. Enabled animators sit in one shared list, which the
 * engine's animation phase steps. A step advances each layer in turn, collects the resulting
 * events and state changes as effects, and runs them before the next layer moves. Effects call
 * game code that may disable, rebind or destroy this animator, so handles and a generation counter
 * are checked after such calls. Play and cross-fade calls only resolve the layer and state and
 * leave a request with the layer's player.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<Handle<Animator>>& Running() {
    static std::vector<Handle<Animator>> animators;
    return animators;
}

void StepAll() {
    // Handles of destroyed animators are dropped first, so they do not pile up.
    std::erase_if(Running(), [](const Handle<Animator>& animator) { return !animator; });
    // Steps run on a copy because game code called from them may enable or disable animators,
    // which changes the list and would invalidate the iteration. An animator enabled meanwhile
    // waits for the next frame.
    const std::vector<Handle<Animator>> due = Running();
    for (const Handle<Animator>& animator : due)
        if (animator && animator->IsActiveAndEnabled()) animator->Step(Time::deltaTime);
}

void RegisterSystem() {
    // The static initialiser runs once, so however many animators are constructed, the system and
    // its reset hook are added a single time.
    static const bool registered = [] {
        Engine::AddSystem(EnginePhase::Animation, StepAll);
        Engine::AddResetHook([] { Running().clear(); });
        return true;
    }();
    (void)registered;
}

// NaN and infinities count as 0, so a bad weight switches its influence off.
float Clamp01(float value) {
    return std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f;
}
} // namespace

Animator::Animator() {
    RegisterSystem();
}

// Problems are only logged; the controller is used even when it has some. A null controller leaves
// the animator with no layers.
void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    controller = std::move(newController);
    if (controller)
        for (const std::string& problem : controller->Problems())
            Log::Warning(problem);
    Rebind();
}

void Animator::Rebind() {
    // Tells a step in progress that its layers and effects are out of date, so it stops.
    ++generation;
    layers.clear();
    layerWeights.clear();
    behaviours.clear();
    unhandledEvents.clear();
    parameters = controller ? AnimatorParameters(controller->parameters) : AnimatorParameters();
    if (!controller) return;
    for (size_t i = 0; i < controller->layers.size(); ++i) {
        const AnimatorControllerLayer& layer = controller->layers[i];
        layers.emplace_back(layer);
        // The three containers grow together, so one layer index fits them all. Layer 0 gets
        // weight 1 whatever its authored default.
        layerWeights.push_back(i == 0 ? 1.0f : Clamp01(layer.defaultWeight));
        std::vector<StateBehaviours>& perState = behaviours.emplace_back();
        for (const AnimatorState& state : layer.states) {
            StateBehaviours& instances = perState.emplace_back();
            // Each animator makes its own behaviour instances, since the controller itself is
            // shared between animators.
            for (const auto& make : state.behaviours)
                instances.push_back(make());
        }
    }
}

void Animator::OnEnable() {
    // The flag is set only by a disable, so the first enable keeps parameters and play requests
    // made since the controller was set.
    if (rebindOnEnable) Rebind();
    rebindOnEnable = false;
    if (std::find(Running().begin(), Running().end(), Handle<Animator>(this)) == Running().end())
        Running().push_back(Handle<Animator>(this));
}

void Animator::OnDisable() {
    rebindOnEnable = true;
    std::erase(Running(), Handle<Animator>(this));
}

bool Animator::ValidLayer(int layer, const char* operation) const {
    if (layer >= 0 && layer < LayerCount()) return true;
    Log::Warning(std::string("Animator.") + operation + ": no layer " + std::to_string(layer) + " on \"" +
                 (GetGameObject() ? GetGameObject()->name : name) + "\"");
    return false;
}

// Returns a valid layer that has the state, or -1 after logging why. Callers can then index the
// layer and look up the state without further checks.
int Animator::ResolveLayer(std::string_view stateName, int layer, const char* operation) const {
    const std::string where = " on \"" + (GetGameObject() ? GetGameObject()->name : name) + "\"";
    if (!controller) {
        Log::Warning(std::string("Animator.") + operation + ": no controller" + where);
        return -1;
    }
    if (layer == -1)
        for (int i = 0; i < LayerCount(); ++i)
            if (controller->layers[i].FindState(stateName) >= 0) return i;
    if (layer != -1 && !ValidLayer(layer, operation)) return -1;
    if (layer == -1 || controller->layers[layer].FindState(stateName) < 0) {
        Log::Warning(std::string("Animator.") + operation + ": state \"" + std::string(stateName) +
                     "\" could not be found" + where);
        return -1;
    }
    return layer;
}

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
    layer = ResolveLayer(stateName, layer, "Play");
    if (layer < 0) return;
    // A time that is not finite is treated as not given.
    if (normalizedTime && !std::isfinite(*normalizedTime)) normalizedTime.reset();
    layers[layer].RequestPlay(controller->layers[layer].FindState(stateName), normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    layer = ResolveLayer(stateName, layer, "CrossFade");
    if (layer < 0) return;
    layers[layer].RequestCrossFade(controller->layers[layer].FindState(stateName), normalizedDuration, false,
                                   std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0f);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer,
                                    float fixedTimeOffset) {
    layer = ResolveLayer(stateName, layer, "CrossFadeInFixedTime");
    if (layer < 0) return;
    const int state = controller->layers[layer].FindState(stateName);
    // The player takes its offset as a fraction of the state's length, so seconds are converted:
    // 0.5 s into a 2 s state gives 0.25. The duration stays in seconds, which the true argument
    // tells the player.
    const float length = layers[layer].StateLength(state, parameters);
    const float offset = std::isfinite(fixedTimeOffset) ? fixedTimeOffset / length : 0.0f;
    layers[layer].RequestCrossFade(state, fixedDuration, true, offset);
}

std::string Animator::GetLayerName(int layer) const {
    return ValidLayer(layer, "GetLayerName") ? controller->layers[layer].name : std::string();
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller ? controller->FindLayer(layerName) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    return ValidLayer(layer, "GetLayerWeight") ? layerWeights[layer] : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Layer 0 passes the validity check but is then ignored without a warning, so its weight stays
    // 1.
    if (ValidLayer(layer, "SetLayerWeight") && layer > 0) layerWeights[layer] = Clamp01(weight);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return ValidLayer(layer, "GetCurrentAnimatorStateInfo") ? layers[layer].CurrentInfo(parameters)
                                                            : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return ValidLayer(layer, "GetNextAnimatorStateInfo") ? layers[layer].NextInfo(parameters)
                                                         : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return ValidLayer(layer, "IsInTransition") && layers[layer].InTransition();
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    return layer >= 0 && layer < LayerCount() && controller->layers[layer].FindState(stateName) >= 0;
}

std::string Animator::VisibleStateName() const {
    // Goes from the top layer down, so a higher layer hides the ones below it. A weighted layer
    // whose state has no motion is passed over and the search continues.
    for (int i = LayerCount() - 1; i >= 0; --i) {
        if (layerWeights[i] <= 0) continue;
        const AnimatorLayerPlayer& player = layers[i];
        const int state = player.InTransition() ? player.NextState() : player.CurrentState();
        if (state >= 0 && controller->layers[i].states[state].HasMotion())
            return controller->layers[i].states[state].name;
    }
    return {};
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    Goal(goal).positionWeight = Clamp01(weight);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    Goal(goal).rotationWeight = Clamp01(weight);
}

void Animator::SetLookAtWeight(float weight) {
    lookAtWeight = Clamp01(weight);
}

// Runs effects in the order the layer produced them. Once a call destroys, disables or rebinds the
// animator, the remaining effects are dropped, as their state indices may no longer fit the
// current behaviours.
void Animator::RunEffects(int layer, const std::vector<AnimatorEffect>& effects) {
    const Handle<Animator> self(this);
    const int startGeneration = generation;
    const auto stillRunning = [&] { return self && IsActiveAndEnabled() && generation == startGeneration; };
    for (const AnimatorEffect& effect : effects) {
        if (!stillRunning()) return;
        if (effect.kind == AnimatorEffect::Kind::Event) {
            // The self check comes before unhandledEvents is touched because the message may have
            // destroyed this animator. The insert succeeds only for a new name, which limits the
            // warning to one per name until the next rebind.
            if (!GetGameObject()->SendMessage(effect.event->functionName, effect.event->parameter) && self &&
                unhandledEvents.insert(effect.event->functionName).second)
                Log::Warning("Animation event \"" + effect.event->functionName + "\" has no receiver on \"" +
                             GetGameObject()->name + "\"");
            continue;
        }
        // The copy holds shared ownership, so a hook that rebinds the animator does not destroy
        // the behaviour it is running in.
        const StateBehaviours instances = behaviours[layer][effect.state];
        for (const auto& behaviour : instances) {
            if (!stillRunning()) return;
            if (effect.kind == AnimatorEffect::Kind::Enter)
                behaviour->OnStateEnter(*this, effect.info, layer);
            else
                behaviour->OnStateExit(*this, effect.info, layer);
        }
    }
}

void Animator::Step(float deltaTime) {
    if (!controller) return;
    // Keeps the controller alive to the end of the step even if a hook replaces it.
    const std::shared_ptr<const AnimatorController> keep = controller;
    const Handle<Animator> self(this);
    const int startGeneration = generation;
    std::vector<AnimatorEffect> effects;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        effects.clear();
        // Effects of this layer run before the next layer steps, so a parameter set in a hook is
        // already seen by the layers above in the same step.
        layers[layer].Step(deltaTime, speed, parameters, layerWeights[layer] > 0, effects);
        RunEffects(layer, effects);
        if (!self || !IsActiveAndEnabled() || generation != startGeneration) return;
        if (keep->layers[layer].ikPass) GetGameObject()->SendMessage("OnAnimatorIK", layer);
        // Checked again because the OnAnimatorIK receivers can also destroy, disable or rebind the
        // animator.
        if (!self || !IsActiveAndEnabled() || generation != startGeneration) return;
    }
}

} // namespace engine
