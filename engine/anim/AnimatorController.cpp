/*
 * Looks up and checks authored controller data. Names are resolved by linear search, with -1 or
 * null for no match, and the first entry wins when a name occurs twice. The check walks layers,
 * states, clips and transitions, adding one line per fault with the place where it was found. It
 * changes nothing and goes on after a fault, so one call reports faults from the whole controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Visits the state's own clip, then its blend children. An empty name means that the state has no
// clip of its own, while children are visited whatever their name.
template <class Visit> void ForEachClip(const AnimatorState& state, Visit visit) {
    if (!state.clip.name.empty()) visit(state.clip);
    for (const BlendTreeChild& child : state.blend.children)
        visit(child.clip);
}

const AnimatorParameter* FindParameter(const AnimatorController& controller, std::string_view name) {
    for (const AnimatorParameter& parameter : controller.parameters)
        if (parameter.name == name) return &parameter;
    return nullptr;
}

void CheckClip(const AnimatorClip& clip, const std::string& where, std::vector<std::string>& problems) {
    // Written as a negated comparison so that NaN fails too. An infinite length passes that test
    // and needs the second one.
    if (!(clip.length > 0) || !std::isfinite(clip.length)) {
        problems.push_back(where + ": clip \"" + clip.name + "\" has a length that is not above zero");
        // Without a usable length the event times have nothing to be compared with.
        return;
    }
    for (const AnimationEvent& event : clip.events)
        if (!(event.time >= 0 && event.time <= clip.length))
            problems.push_back(where + ": event \"" + event.functionName + "\" lies outside clip \"" +
                               clip.name + "\"");
}

// The three checks are independent, so one transition can add several lines.
void CheckTransition(const AnimatorController& controller, const AnimatorControllerLayer& layer,
                     const AnimatorTransition& transition, const std::string& where,
                     std::vector<std::string>& problems) {
    if (layer.FindState(transition.destination) < 0)
        problems.push_back(where + ": transition to unknown state \"" + transition.destination + "\"");
    if (transition.conditions.empty() && !transition.hasExitTime)
        problems.push_back(where + ": transition to \"" + transition.destination +
                           "\" has neither a condition nor an exit time");
    for (const AnimatorCondition& condition : transition.conditions)
        if (!FindParameter(controller, condition.parameter))
            problems.push_back(where + ": condition on unknown parameter \"" + condition.parameter + "\"");
}
} // namespace

int AnimatorControllerLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> AnimatorController::ClipNames() const {
    std::vector<std::string> names;
    for (const AnimatorControllerLayer& layer : layers)
        for (const AnimatorState& state : layer.states)
            ForEachClip(state, [&](const AnimatorClip& clip) {
                // A linear search instead of a set keeps the names in authoring order. Clips
                // sharing a name count as one, even if their lengths or events differ.
                if (std::find(names.begin(), names.end(), clip.name) == names.end())
                    names.push_back(clip.name);
            });
    return names;
}

bool AnimatorController::HasClip(std::string_view clipName) const {
    const std::vector<std::string> names = ClipNames();
    return std::find(names.begin(), names.end(), clipName) != names.end();
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> AnimatorController::Problems() const {
    std::vector<std::string> problems;
    const std::string prefix = "Animator controller \"" + name + "\"";
    for (const AnimatorControllerLayer& layer : layers) {
        const std::string layerWhere = prefix + ", layer \"" + layer.name + "\"";
        // An empty default is valid and is not reported.
        if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
            problems.push_back(layerWhere + ": unknown default state \"" + layer.defaultState + "\"");
        // These transitions belong to no single state, so their faults name only the layer.
        for (const AnimatorTransition& transition : layer.anyStateTransitions)
            CheckTransition(*this, layer, transition, layerWhere, problems);
        for (const AnimatorState& state : layer.states) {
            const std::string where = layerWhere + ", state \"" + state.name + "\"";
            ForEachClip(state, [&](const AnimatorClip& clip) { CheckClip(clip, where, problems); });
            for (const AnimatorTransition& transition : state.transitions)
                CheckTransition(*this, layer, transition, where, problems);
            const std::string& x = state.blend.parameterX;
            // The x parameter is required as soon as the blend has children, so an empty name is
            // reported here, unless a parameter has that name.
            if (!state.blend.children.empty() && !FindParameter(*this, x))
                problems.push_back(where + ": blend on unknown parameter \"" + x + "\"");
            const std::string& y = state.blend.parameterY;
            // The y parameter is optional: an empty name is accepted, and only a name that matches
            // no parameter is a fault.
            if (!state.blend.children.empty() && !y.empty() && !FindParameter(*this, y))
                problems.push_back(where + ": blend on unknown parameter \"" + y + "\"");
        }
    }
    return problems;
}

} // namespace engine
