/*
 * Keeps an animator's named values in one list and finds them by linear search. Setters and the
 * typed getters go through Readable, which insists on the exact type and logs a warning otherwise,
 * while conditions, Number and IsTriggerSet use Find and stay silent. Bools and triggers share the
 * flag field; a trigger stays set until ResetTrigger or ConsumeTriggers clears it. Layer playback
 * calls HoldAll first and ConsumeTriggers only once a transition is certain to fire.
 */
#include "engine/anim/AnimatorParameters.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {

namespace {
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    // Reached only for a value outside the enum.
    return "?";
}
} // namespace

// Copies only the default that matches the type, so a trigger starts unset. Definitions sharing a
// name are all stored, but lookups see the first.
AnimatorParameters::AnimatorParameters(const std::vector<AnimatorParameter>& definitions) {
    for (const AnimatorParameter& definition : definitions) {
        Value value{definition.name, definition.type};
        if (definition.type == AnimatorParameterType::Float) value.real = definition.defaultFloat;
        if (definition.type == AnimatorParameterType::Int) value.integer = definition.defaultInt;
        if (definition.type == AnimatorParameterType::Bool) value.flag = definition.defaultBool;
        values.push_back(std::move(value));
    }
}

// The pointer aims into `values`, which gains no elements after construction, so setters can write
// through it.
const AnimatorParameters::Value* AnimatorParameters::Find(std::string_view name) const {
    for (const Value& value : values)
        if (value.name == name) return &value;
    return nullptr;
}

const AnimatorParameters::Value*
AnimatorParameters::Readable(std::string_view name, AnimatorParameterType type, const char* operation) const {
    const Value* value = Find(name);
    if (!value) {
        Log::Warning(std::string("Animator.") + operation + ": parameter \"" + std::string(name) +
                     "\" does not exist");
        return nullptr;
    }
    // Types must match exactly: GetFloat on an int parameter warns and reads 0, although Number
    // would convert it.
    if (value->type != type) {
        Log::Warning(std::string("Animator.") + operation + ": parameter \"" + std::string(name) +
                     "\" is a " + TypeName(value->type) + ", not a " + TypeName(type));
        return nullptr;
    }
    return value;
}

AnimatorParameters::Value* AnimatorParameters::Writable(std::string_view name, AnimatorParameterType type,
                                                        const char* operation) {
    // Dropping const is valid because this method is not const, so the value found belongs to a
    // modifiable object.
    return const_cast<Value*>(Readable(name, type, operation));
}

void AnimatorParameters::SetFloat(std::string_view name, float value) {
    // Turned away before the lookup, so the old value stays and NaN cannot reach conditions or
    // blend weights through this setter.
    if (!std::isfinite(value)) {
        Log::Warning("Animator.SetFloat: ignored a value that is not finite for \"" + std::string(name) +
                     "\"");
        return;
    }
    if (Value* target = Writable(name, AnimatorParameterType::Float, "SetFloat")) target->real = value;
}

void AnimatorParameters::SetInteger(std::string_view name, int value) {
    if (Value* target = Writable(name, AnimatorParameterType::Int, "SetInteger")) target->integer = value;
}

void AnimatorParameters::SetBool(std::string_view name, bool value) {
    if (Value* target = Writable(name, AnimatorParameterType::Bool, "SetBool")) target->flag = value;
}

void AnimatorParameters::SetTrigger(std::string_view name) {
    if (Value* target = Writable(name, AnimatorParameterType::Trigger, "SetTrigger")) target->flag = true;
}

void AnimatorParameters::ResetTrigger(std::string_view name) {
    if (Value* target = Writable(name, AnimatorParameterType::Trigger, "ResetTrigger")) target->flag = false;
}

float AnimatorParameters::GetFloat(std::string_view name) const {
    const Value* value = Readable(name, AnimatorParameterType::Float, "GetFloat");
    return value ? value->real : 0.0f;
}

int AnimatorParameters::GetInteger(std::string_view name) const {
    const Value* value = Readable(name, AnimatorParameterType::Int, "GetInteger");
    return value ? value->integer : 0;
}

bool AnimatorParameters::GetBool(std::string_view name) const {
    const Value* value = Readable(name, AnimatorParameterType::Bool, "GetBool");
    return value && value->flag;
}

// Asks quietly: a missing or non-trigger parameter is just false, where GetBool would warn.
bool AnimatorParameters::IsTriggerSet(std::string_view name) const {
    const Value* value = Find(name);
    return value && value->type == AnimatorParameterType::Trigger && value->flag;
}

// Unlike GetFloat this accepts an int, so 3 reads as 3.0, and it logs nothing although blend trees
// call it repeatedly in a step.
float AnimatorParameters::Number(std::string_view name) const {
    const Value* value = Find(name);
    if (!value) return 0.0f;
    if (value->type == AnimatorParameterType::Float) return value->real;
    if (value->type == AnimatorParameterType::Int) return static_cast<float>(value->integer);
    return 0.0f;
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const {
    const Value* value = Find(condition.parameter);
    if (!value) return false;
    const bool isInt = value->type == AnimatorParameterType::Int;
    const bool numeric = isInt || value->type == AnimatorParameterType::Float;
    const double number = isInt ? value->integer : value->real;
    switch (condition.mode) {
    case AnimatorConditionMode::If:
        return !numeric && value->flag;
    case AnimatorConditionMode::IfNot:
        // An unset trigger does not satisfy this; only a false bool does.
        return value->type == AnimatorParameterType::Bool && !value->flag;
    case AnimatorConditionMode::Greater:
        return numeric && number > condition.threshold;
    case AnimatorConditionMode::Less:
        return numeric && number < condition.threshold;
    case AnimatorConditionMode::Equals:
        // The threshold is rounded to the nearest integer, halves away from zero, so 2.5 compares
        // as 3.
        return isInt && value->integer == std::lround(condition.threshold);
    case AnimatorConditionMode::NotEqual:
        // Not the plain opposite of Equals: for a parameter that is not an int, both are false.
        return isInt && value->integer != std::lround(condition.threshold);
    }
    return false;
}

// An empty list holds, which lets a transition run on exit time alone; TryTransition turns away
// one that has neither.
bool AnimatorParameters::HoldAll(const std::vector<AnimatorCondition>& conditions) const {
    for (const AnimatorCondition& condition : conditions)
        if (!Holds(condition)) return false;
    return true;
}

// Clears by name whatever the condition's mode and leaves bools alone, so a trigger must be set
// again for the next transition while a bool keeps holding.
void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (const AnimatorCondition& condition : conditions)
        for (Value& value : values)
            if (value.name == condition.parameter && value.type == AnimatorParameterType::Trigger)
                value.flag = false;
}

} // namespace engine
