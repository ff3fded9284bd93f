#pragma once

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorControllerLayer {
    std::string name{};
    float defaultWeight = 0;    // the base layer (index 0) always weighs 1
    std::string defaultState{}; // empty: the first state
    std::vector<AnimatorState> states{};
    // Checked before the current state's own transitions; never fire into the state already playing.
    std::vector<AnimatorTransition> anyStateTransitions{};
    // The animator sends "OnAnimatorIK" (int layer) to its object after each step of this layer.
    bool ikPass = false;

    int FindState(std::string_view stateName) const;
};

// An animator's state machine as authored data: parameters and layers of states. Content builds one per
// character and shares it between all animators of that character.
struct AnimatorController {
    std::string name{};
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorControllerLayer> layers{};

    // Every clip of every state and blend tree, each name once, in authoring order.
    std::vector<std::string> ClipNames() const;
    bool HasClip(std::string_view clipName) const;
    int FindLayer(std::string_view layerName) const;
    // Authoring faults, one readable line each: unknown destinations, parameters or default states,
    // clip lengths that are not above zero, events outside their clip, transitions that can never fire.
    std::vector<std::string> Problems() const;
};

} // namespace engine
