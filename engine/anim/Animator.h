#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorLayerPlayer.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AvatarIKGoal.h"
#include "engine/core/Behaviour.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Runs an AnimatorController for its object. Animators step in the frame's animation phase (after the
// updates, delayed calls and routines, before the late updates) by the scaled frame time times `Speed()`.
//
// Play and cross-fade requests take effect at the next step, so the state info still shows the old state
// until then; the rules for playing what already plays are in AnimatorLayerPlayer.h. `layer` -1 means the
// first layer that has the state. Hooks of state behaviours run in the step.
//
// Animation events are sent as messages (GameObject::SendMessage: every behaviour of the object that
// registered the method, enabled or not) when the clip's time passes them, on every loop and during
// cross-fades, from layers whose weight is above zero. An event nobody handles is logged once per name.
// After each step of a layer marked `ikPass` the object receives "OnAnimatorIK" with the layer index.
//
// Deactivating the object (or disabling the animator) and enabling it again starts the controller afresh:
// default states, parameter values and layer weights. A disabled animator does not advance.
class Animator : public Behaviour {
public:
    Animator();

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller.get(); }
    // Starts the controller afresh (see above).
    void Rebind();

    // Without `normalizedTime`, a state that is already playing keeps playing from where it is.
    void Play(std::string_view stateName, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    // Duration as a fraction of the current state's length; the new state starts at the offset.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    // Duration and offset in seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer = -1,
                              float fixedTimeOffset = 0);

    void SetBool(std::string_view name, bool value) { parameters.SetBool(name, value); }
    void SetFloat(std::string_view name, float value) { parameters.SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { parameters.SetInteger(name, value); }
    void SetTrigger(std::string_view name) { parameters.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { parameters.ResetTrigger(name); }
    bool GetBool(std::string_view name) const { return parameters.GetBool(name); }
    bool HasParameter(std::string_view name) const { return parameters.Has(name); }
    float GetFloat(std::string_view name) const { return parameters.GetFloat(name); }
    int GetInteger(std::string_view name) const { return parameters.GetInteger(name); }

    // Playback rate of every layer; negative counts as 0.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    int LayerCount() const { return static_cast<int>(layers.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;
    // Clamped to 0..1; the base layer always weighs 1.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // During a cross-fade the current state is the one faded from, the next state the one faded to.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, std::string_view stateName) const;
    // The state the body shows: the one playing (or being faded to) on the highest layer whose weight
    // is above zero and whose state has a motion; empty when none.
    std::string VisibleStateName() const;

    // Inverse-kinematics goals, kept until set again; read by the renderer.
    void SetIKPosition(AvatarIKGoal goal, Vector3 position) { Goal(goal).position = position; }
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
    void SetLookAtPosition(Vector3 position) { lookAtPosition = position; }
    void SetLookAtWeight(float weight);
    Vector3 LookAtPosition() const { return lookAtPosition; }
    float LookAtWeight() const { return lookAtWeight; }

    void OnEnable() override;
    void OnDisable() override;

    // Steps one animator by `deltaTime` of scaled time (the engine calls this for every running animator).
    void Step(float deltaTime);

private:
    using StateBehaviours = std::vector<std::shared_ptr<StateMachineBehaviour>>;

    int ResolveLayer(std::string_view stateName, int layer, const char* operation) const;
    bool ValidLayer(int layer, const char* operation) const;
    void RunEffects(int layer, const std::vector<AnimatorEffect>& effects);
    IKGoal& Goal(AvatarIKGoal goal) { return ikGoals[static_cast<size_t>(goal)]; }
    const IKGoal& Goal(AvatarIKGoal goal) const { return ikGoals[static_cast<size_t>(goal)]; }

    std::shared_ptr<const AnimatorController> controller;
    int generation = 0; // bumped by Rebind; effects of an older generation are dropped
    AnimatorParameters parameters;
    std::vector<AnimatorLayerPlayer> layers;
    std::vector<float> layerWeights;
    std::vector<std::vector<StateBehaviours>> behaviours; // [layer][state]
    std::set<std::string, std::less<>> unhandledEvents;
    float speed = 1;
    bool rebindOnEnable = false;
    std::array<IKGoal, 4> ikGoals{};
    Vector3 lookAtPosition = Vector3::zero();
    float lookAtWeight = 0;
};

} // namespace engine
