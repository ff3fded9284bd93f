#pragma once

#include "engine/anim/AnimatorClip.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/BlendTree.h"
#include "engine/anim/StateMachineBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A state of a layer. Its motion is `clip`, or `blend` when that has children; a state with neither is
// empty (1 s long, no events) and shows the layers below it.
struct AnimatorState {
    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    std::string name{};
    AnimatorClip clip{};
    BlendTree blend{};
    float speed = 1;
    std::vector<AnimatorTransition> transitions{};
    std::vector<BehaviourFactory> behaviours{};

    // Attaches a behaviour class; each animator using the controller makes its own T(args...).
    template <class T, class... Args> AnimatorState& AddBehaviour(Args... args) {
        behaviours.push_back([=] { return std::unique_ptr<StateMachineBehaviour>(new T(args...)); });
        return *this;
    }

    bool HasMotion() const { return !clip.name.empty() || !blend.children.empty(); }

    // A state playing a clip of its own name.
    static AnimatorState OfClip(const std::string& name, float length, bool loop,
                                std::vector<AnimationEvent> events = {}) {
        AnimatorState state;
        state.name = name;
        state.clip = AnimatorClip{name, length, loop, std::move(events)};
        return state;
    }
};

} // namespace engine
