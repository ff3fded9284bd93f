/*
 * Shared ground for the animation tests: a fixture that resets the engine, short builders for
 * clips and states, and a behaviour that records state changes. A test builds a controller, hands
 * it to MakeAnimated, steps the engine and then compares the journal or the animator's state. The
 * journal is one static list, so behaviours held by a controller can write to it without knowing
 * the running test.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

// Every test starts from an empty world at time zero with an empty journal.
class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // Captured log lines and the journal are global and outlive a test, so both are emptied
        // here.
        Log::ClearCapture();
        Journal().clear();
    }
    void TearDown() override { Engine::Reset(); }

public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> lines;
        return lines;
    }
};

inline AnimatorClip Clip(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
    return AnimatorClip{std::move(name), length, loop, std::move(events)};
}

// Transitions and behaviours stay at their defaults; tests add them to the returned value.
inline AnimatorState State(std::string name, AnimatorClip clip) {
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    return state;
}

// Writes "enter <state>" and "exit <state>" to the journal, with the animator's object name.
class JournalStateBehaviour : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override {
        Write(animator, "enter", state, layer);
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override {
        Write(animator, "exit", state, layer);
    }

private:
    static void Write(Animator& animator, const char* what, const AnimatorStateInfo& state, int layer) {
        // Entering Idle on layer 0 of "hero" gives "enter Idle L0 hero", and tests compare this
        // text exactly.
        AnimTest::Journal().push_back(std::string(what) + " " + state.name + " L" + std::to_string(layer) +
                                      " " + animator.GetGameObject()->name);
    }
};

// An object with an animator running `controller`.
inline Animator* MakeAnimated(const std::string& name, std::shared_ptr<const AnimatorController> controller) {
    GameObject* object = GameObject::Create(name);
    Animator* animator = object->AddComponent<Animator>();
    animator->SetController(std::move(controller));
    return animator;
}

} // namespace engine::testing
