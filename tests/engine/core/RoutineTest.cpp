/*
 * Covers coroutines owned by a behaviour: when they resume within a frame, how long they wait, and
 * what ends them. The small routines below leave a trace through calls(), a tick counter or a
 * recorded time, and the cases start them with StartRoutine, advance frames and read the trace.
 * StartRoutine runs the body at once up to its first wait, so counts include one step before the
 * first frame. A RoutineHandle reports whether the routine still runs. Stopping it, deactivating
 * or destroying the object, or an exception ends it, but disabling the behaviour does not.
 */
#include "engine/core/CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

using namespace engine;
using engine::testing::CoreTest;
using engine::testing::Recorder;
using Calls = std::vector<std::string>;

namespace {
void Note(const std::string& text) {
    CoreTest::calls().push_back(text);
}

// Has no end of its own, so it stops only when its owner or a case stops it. It counts before
// waiting: starting gives 1 and each resumed frame adds 1. The counter is held by reference and
// must outlive the routine.
Routine Ticker(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

// Passes through three kinds of wait, leaving a note after each, so its notes can be compared with
// the hooks of the host in the same list.
Routine Steps() {
    Note("begin");
    co_await NextFrame();
    Note("next frame");
    co_await NextFixedStep();
    Note("fixed step");
    co_await EndOfFrame();
    Note("end of frame");
}

// Records scaled time on waking; resumedAt stays untouched until then, so a preset of -1 means
// still waiting.
Routine WaitScaled(float seconds, float& resumedAt) {
    co_await WaitForSeconds(seconds);
    resumedAt = Time::time;
}

// The counterpart on the unscaled clock, for comparison under a changed time scale.
Routine WaitRealtime(float seconds, float& resumedAt) {
    co_await WaitForSecondsRealtime(seconds);
    resumedAt = Time::unscaledTime;
}

Routine Inner() {
    Note("inner begin");
    co_await NextFrame();
    Note("inner end");
}

// Awaits another routine, so its last note has to come after the inner one is finished.
Routine Outer() {
    Note("outer begin");
    co_await Inner();
    Note("outer end");
}

// Waits first, so the exception is raised while the engine resumes the routine and not inside
// StartRoutine.
Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("broken routine");
}

// Logs its hooks and starts a routine from Update on request.
class Host : public Recorder {
public:
    Host() : Recorder("host") {}
    void Update() override {
        Recorder::Update();
        if (startInUpdate) {
            // Cleared first, so one request starts one routine.
            startInUpdate = false;
            StartRoutine(Steps());
        }
    }
    bool startInUpdate = false;
};
} // namespace

using RoutineTest = CoreTest;

TEST_F(RoutineTest, ResumesAtTheDocumentedPointsOfTheFrame) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    // Gets Start out of the way; at 1/60 s no fixed step has been due yet.
    Engine::Frame();
    calls().clear();
    host->startInUpdate = true;
    Engine::Frame(); // frame 2 has a fixed step at 0.02 s
    // The body runs inside Update as far as its first wait. NextFrame means the frame after this
    // one, so "next frame" must not appear yet.
    EXPECT_EQ(calls(), (Calls{"host.FixedUpdate", "host.Update", "begin", "host.LateUpdate"}));
    calls().clear();
    Engine::Frame(); // frame 3 (0.05 s) has a fixed step at 0.04 s: it comes before the next-frame resume
    EXPECT_EQ(calls(), (Calls{"host.FixedUpdate", "host.Update", "next frame", "host.LateUpdate"}));
    calls().clear();
    Engine::Frame(); // 0.0667 s: fixed step at 0.06 s, then the end of this frame
    EXPECT_EQ(calls(),
              (Calls{"host.FixedUpdate", "fixed step", "host.Update", "host.LateUpdate", "end of frame"}));
}

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWait) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    calls().clear();
    RoutineHandle handle = host->StartRoutine(Steps());
    EXPECT_EQ(calls(), (Calls{"begin"}));
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesForGood) {
    GameObject* object = GameObject::Create("H");
    auto* host = object->AddComponent<Host>();
    int ticks = 0;
    RoutineHandle handle = host->StartRoutine(Ticker(ticks));
    Engine::RunFrames(3);
    // One tick on starting plus three frames.
    EXPECT_EQ(ticks, 4);
    object->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    Engine::RunFrames(3);
    object->SetActive(true);
    Engine::RunFrames(3);
    // Reactivation does not bring the routine back; it has to be started again.
    EXPECT_EQ(ticks, 4);
}

TEST_F(RoutineTest, DisablingTheBehaviourKeepsItsRoutinesRunning) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    int ticks = 0;
    host->StartRoutine(Ticker(ticks));
    host->SetEnabled(false);
    Engine::RunFrames(2);
    // One tick on starting plus two frames, though the behaviour was disabled in between: what
    // counts is the object being active.
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutines) {
    GameObject* object = GameObject::Create("H");
    int ticks = 0;
    RoutineHandle handle = object->AddComponent<Host>()->StartRoutine(Ticker(ticks));
    Object::Destroy(object);
    Engine::RunFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    // Destroy takes effect at the end of the first frame, so the routine is resumed once more: one
    // tick on starting and one in that frame.
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, StopRoutineStopsOneAndStopAllStopsTheRest) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    int first = 0, second = 0, third = 0;
    RoutineHandle a = host->StartRoutine(Ticker(first));
    RoutineHandle b = host->StartRoutine(Ticker(second));
    RoutineHandle c = host->StartRoutine(Ticker(third));
    host->StopRoutine(b);
    Engine::Frame();
    // The middle routine keeps its starting tick, while its neighbours gained one in the frame.
    EXPECT_EQ(std::vector<int>({first, second, third}), std::vector<int>({2, 1, 2}));
    host->StopAllRoutines();
    Engine::Frame();
    EXPECT_EQ(std::vector<int>({first, second, third}), std::vector<int>({2, 1, 2}));
    // A handle turns false once its routine is stopped, whether singly or together with the rest.
    EXPECT_FALSE(a || b || c);
}

TEST_F(RoutineTest, ScaledWaitsFollowTimeScaleAndRealtimeWaitsDoNot) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    float scaledAt = -1, realAt = -1;
    Time::timeScale = 0.5f;
    host->StartRoutine(WaitScaled(0.5f, scaledAt));
    host->StartRoutine(WaitRealtime(0.5f, realAt));
    // Reaches 0.45 s of real time but 0.225 s of scaled time, so neither wait is over.
    Engine::RunFor(0.45f);
    EXPECT_EQ(realAt, -1);
    // About 0.51 s real ends the realtime wait, while the scaled clock stands near 0.255 s.
    Engine::RunFor(0.06f);
    EXPECT_NEAR(realAt, 0.5f, 1.0f / 60);
    EXPECT_EQ(scaledAt, -1);
    // About 1.01 s real is 0.505 s scaled, which ends the other wait. Both results may be late by
    // one frame.
    Engine::RunFor(0.5f);
    EXPECT_NEAR(scaledAt, 0.5f, 1.0f / 60);
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileCheckEachFrame) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    bool open = false;
    int stage = 0;
    // The state is passed as parameters, not captured, because the closure is a temporary that
    // dies with this statement while the coroutine frame lives on. Parameters are kept in that
    // frame, and here they refer to locals of the test.
    host->StartRoutine([](bool& open, int& stage) -> Routine {
        co_await WaitUntil([&] { return open; });
        stage = 1;
        co_await WaitWhile([&] { return open; });
        stage = 2;
    }(open, stage));
    Engine::RunFrames(3);
    EXPECT_EQ(stage, 0);
    open = true;
    Engine::Frame();
    EXPECT_EQ(stage, 1);
    Engine::RunFrames(2);
    // The second wait holds as long as open stays true, however many frames pass.
    EXPECT_EQ(stage, 1);
    open = false;
    Engine::Frame();
    EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItInside) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    calls().clear();
    RoutineHandle handle = host->StartRoutine(Outer());
    // The inner routine also starts at once and runs to its own wait within the same call.
    EXPECT_EQ(calls(), (Calls{"outer begin", "inner begin"}));
    calls().clear();
    Engine::Frame();
    // When the inner routine ends, the outer one goes on in the same resume, with no extra frame
    // between the two notes.
    EXPECT_EQ(calls(), (Calls{"host.Start", "host.Update", "inner end", "outer end", "host.LateUpdate"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StoppingWhileInsideANestedRoutineEndsBoth) {
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    RoutineHandle handle = host->StartRoutine(Outer());
    // The handle belongs to the outer routine, yet the one waiting at this moment is the inner
    // one, so stopping has to reach both.
    host->StopRoutine(handle);
    calls().clear();
    Engine::RunFrames(2);
    // Counts single notes, since the host's own hooks are logged in the same list.
    EXPECT_EQ(std::count(calls().begin(), calls().end(), "inner end"), 0);
    EXPECT_EQ(std::count(calls().begin(), calls().end(), "outer end"), 0);
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsTheRoutine) {
    Log::SetEcho(false);
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    RoutineHandle handle = host->StartRoutine(Throws());
    // The exception must not leave this call; the engine logs its text and drops the routine.
    Engine::Frame();
    Log::SetEcho(true);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(Log::Contains("broken routine"));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFailsWithAnError) {
    Log::SetEcho(false);
    GameObject* object = GameObject::Create("Off");
    auto* host = object->AddComponent<Host>();
    object->SetActive(false);
    int ticks = 0;
    RoutineHandle handle = host->StartRoutine(Ticker(ticks));
    Log::SetEcho(true);
    EXPECT_FALSE(handle);
    // Refused before the body ran, as even the first tick is absent.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(Log::Contains("inactive"));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    GameObject* object = GameObject::Create("H");
    auto* host = object->AddComponent<Host>();
    // A handle can be tested after the object is gone, when the raw pointer may no longer be used.
    Handle<GameObject> handle(object);
    host->StartRoutine([](GameObject* self) -> Routine {
        co_await NextFrame();
        // The coroutine is running while its owner is destroyed, and a coroutine may be freed only
        // when suspended. It therefore goes on to the next wait, and the note after that wait must
        // not appear.
        Object::DestroyImmediate(self);
        co_await NextFrame();
        Note("after destroy");
    }(object));
    Engine::RunFrames(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(std::count(calls().begin(), calls().end(), "after destroy"), 0);
}
