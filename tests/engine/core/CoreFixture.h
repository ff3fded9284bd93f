/*
 * Shared base for the core tests: a fixture that resets the engine around each test, and a
 * component that logs its lifecycle callbacks. Both write to or read from one static list, so a
 * test can compare the whole order of calls in a single check.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {

// Starts every test from an empty world at time zero, and records callbacks in order.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Log::ClearCapture();
        // Cleared after the reset, so nothing recorded while old objects go away reaches the new
        // test.
        calls().clear();
    }
    void TearDown() override { Engine::Reset(); }

public:
    // Public and static so that components and free functions outside the fixture can add to the
    // list.
    static std::vector<std::string>& calls() {
        static std::vector<std::string> recorded;
        return recorded;
    }
};

// Records "<label>.<Hook>" for every lifecycle callback.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string label) : label(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void Note(const std::string& hook) const { CoreTest::calls().push_back(label + "." + hook); }

    std::string label;
};

} // namespace engine::testing
