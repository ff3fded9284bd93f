#pragma once

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorTransition.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The live parameter values of one animator. Setters and getters log a warning and do nothing (read as
// zero/false) for a name that is missing or of another type.
class AnimatorParameters {
public:
    AnimatorParameters() = default;
    explicit AnimatorParameters(const std::vector<AnimatorParameter>& definitions);

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // Conditions on a missing parameter fail (silently: the controller check reports them).
    bool Holds(const AnimatorCondition& condition) const;
    bool HoldAll(const std::vector<AnimatorCondition>& conditions) const;
    // Clears the triggers that these conditions test.
    void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);
    // A float or int parameter as a number (blend trees); 0 for anything else.
    float Number(std::string_view name) const;

private:
    struct Value {
        std::string name;
        AnimatorParameterType type;
        float real = 0;
        int integer = 0;
        bool flag = false; // bool and trigger values
    };

    const Value* Find(std::string_view name) const;
    Value* Writable(std::string_view name, AnimatorParameterType type, const char* operation);
    const Value* Readable(std::string_view name, AnimatorParameterType type, const char* operation) const;

    std::vector<Value> values;
};

} // namespace engine
