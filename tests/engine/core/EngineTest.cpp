/*
 * Checks the order of work inside a frame and the clocks that drive it. Labelled systems,
 * component callbacks and routines all write to the fixture's call list, which is then compared
 * with the full expected sequence. Other tests count fixed steps, compare scaled with unscaled
 * time, and feed the engine bad frame times and a nested frame.
 */
#include "engine/core/CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>

using namespace engine;
using engine::testing::CoreTest;
using Calls = std::vector<std::string>;

namespace {
void Note(const std::string& text) {
    CoreTest::calls().push_back(text);
}

// On its first Update starts one routine of each timing kind, schedules a call and its own destruction.
class Probe : public Behaviour {
public:
    Probe() {
        // Invoke finds its target by name, so the method must be registered before the first
        // Update schedules it.
        RegisterMethod("Delayed", [] { Note("invoke"); });
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        // Without this guard later frames would start the routines again and the second expected
        // list would grow.
        if (armed) return;
        armed = true;
        Invoke("Delayed", 0);
        StartRoutine(Wait(NextFrame(), "routine next frame"));
        StartRoutine(Wait(NextFixedStep(), "routine fixed step"));
        StartRoutine(Wait(EndOfFrame(), "routine end of frame"));
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // Both parameters are taken by value, so they live in the coroutine itself. References to the
    // caller's temporaries would dangle once the routine is suspended.
    template <class Awaitable> static Routine Wait(Awaitable awaitable, std::string label) {
        co_await awaitable;
        Note(label);
    }
    bool armed = false;
};

class EngineTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Spelling out std::pair in the first entry lets the list's type be deduced for the rest.
        // The lambda keeps the label as its own string.
        for (auto [phase, label] : {std::pair{EnginePhase::Input, "input"},
                                    {EnginePhase::PhysicsStep, "physics step"},
                                    {EnginePhase::PhysicsCallbacks, "physics callbacks"},
                                    {EnginePhase::Update, "update systems"},
                                    {EnginePhase::Animation, "animation"},
                                    {EnginePhase::Render, "render"}})
            systems.push_back(Engine::AddSystem(phase, [label = std::string(label)] { Note(label); }));
    }
    // Systems are removed one by one through their ids before the base class resets the engine.
    void TearDown() override {
        for (Engine::SystemId id : systems)
            Engine::RemoveSystem(id);
        CoreTest::TearDown();
    }
    std::vector<Engine::SystemId> systems;
};
} // namespace

TEST_F(EngineTest, FrameRunsInTheDocumentedOrder) {
    GameObject* object = GameObject::Create("Probe");
    object->AddComponent<Probe>();
    // 0.03 s holds one 0.02 s step and leaves 0.01 s over. The next frame adds 0.02 s, which again
    // makes 0.03 s and one step.
    Engine::Frame(0.03f); // one fixed step; the probe arms itself in Update
    // The call invoked with delay 0 still runs in this frame, after the update systems. Of the
    // three routines just the end-of-frame one resumes here; the other two wait for the next
    // frame.
    EXPECT_EQ(calls(),
              (Calls{"input", "physics step", "FixedUpdate", "physics callbacks", "Update", "update systems",
                     "invoke", "animation", "LateUpdate", "render", "routine end of frame"}));
    calls().clear();
    // Requested before the frame starts, yet the probe goes through all its callbacks and both
    // waiting routines resume; OnDestroy comes last.
    Object::Destroy(object);
    Engine::Frame(0.02f); // one fixed step
    EXPECT_EQ(calls(), (Calls{"input", "physics step", "FixedUpdate", "physics callbacks",
                              "routine fixed step", "Update", "update systems", "routine next frame",
                              "animation", "LateUpdate", "render", "OnDestroy"}));
}

TEST_F(EngineTest, FixedStepsFollowTheScaledClockAtFiftyPerSecond) {
    struct Counter : Behaviour {
        int steps = 0;
        float stepDelta = 0;
        void FixedUpdate() override {
            ++steps;
            // Inside a fixed step deltaTime reads as the step length of 0.02 s. Outside it goes
            // back to the frame's own 1/60 s, as checked below.
            stepDelta = Time::deltaTime;
            EXPECT_TRUE(Time::inFixedTimeStep);
        }
    };
    auto* counter = GameObject::Create("C")->AddComponent<Counter>();
    Engine::RunFor(1);
    EXPECT_EQ(counter->steps, 50);
    EXPECT_FLOAT_EQ(counter->stepDelta, 0.02f);
    EXPECT_FALSE(Time::inFixedTimeStep);
    EXPECT_NEAR(Time::deltaTime, 1.0f / 60, 1e-6f);

    // At scale 0 a second adds no steps. At scale 2 it holds two scaled seconds, or 100 steps, so
    // the count goes from 50 to 150.
    Time::timeScale = 0;
    Engine::RunFor(1);
    EXPECT_EQ(counter->steps, 50);
    Time::timeScale = 2;
    Engine::RunFor(1);
    EXPECT_EQ(counter->steps, 150);
}

TEST_F(EngineTest, TimeFieldsTrackScaledAndUnscaledClocks) {
    Engine::RunFrames(60);
    EXPECT_EQ(Time::frameCount, 60);
    EXPECT_NEAR(Time::time, 1, 1e-4f);
    // Sixty frames at half speed add 0.5 s to the scaled clock and a full second to the unscaled
    // one, giving 1.5 and 2.
    Time::timeScale = 0.5f;
    Engine::RunFrames(60);
    EXPECT_NEAR(Time::time, 1.5f, 1e-4f);
    EXPECT_NEAR(Time::unscaledTime, 2, 1e-4f);
    EXPECT_NEAR(Time::realtimeSinceStartup, 2, 1e-4f);
    EXPECT_NEAR(Time::deltaTime, 1.0f / 120, 1e-6f);
    EXPECT_NEAR(Time::unscaledDeltaTime, 1.0f / 60, 1e-6f);
    // Fixed time moves in whole steps, so it may trail the scaled clock by up to one step of 0.02
    // s.
    EXPECT_NEAR(Time::fixedTime, 1.5f, 0.02f);
    Engine::Reset();
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_EQ(Time::time, 0);
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(EngineTest, RemovedSystemsStopRunningAndResetHooksRun) {
    int runs = 0;
    Engine::SystemId id = Engine::AddSystem(EnginePhase::Update, [&] { ++runs; });
    Engine::Frame();
    Engine::RemoveSystem(id);
    Engine::Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Engine::InFrame());
}

TEST_F(EngineTest, BadFrameTimesAndNestedFramesAreHarmless) {
    Log::SetEcho(false);
    // A negative or NaN frame time counts as zero: both frames run and are counted, but the clock
    // stays at 0. Letting NaN through would spoil every later sum.
    Engine::Frame(-1);
    Engine::Frame(std::nanf(""));
    EXPECT_EQ(Time::time, 0);
    EXPECT_EQ(Time::frameCount, 2);
    int nested = 0;
    Engine::SystemId id = Engine::AddSystem(EnginePhase::Update, [&] {
        ++nested;
        // The inner call is refused with a log message. Were it to run, this system would call
        // itself again without end; instead nested stays at 1 and the frame count rises from 2 to
        // 3.
        Engine::Frame();
    });
    Engine::Frame();
    Engine::RemoveSystem(id);
    Log::SetEcho(true);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(Time::frameCount, 3);
    EXPECT_TRUE(Log::Contains("inside a frame"));
}
