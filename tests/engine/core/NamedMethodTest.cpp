/*
 * Covers methods called by name: messages sent to an object at once, and delayed or repeating
 * calls that run on scaled time. Listener registers its handlers by name in its constructor and
 * counts the calls, so a case sends or schedules something, advances the engine with Frame or
 * RunFor, and reads the counters. Delays are picked to fall clearly before or after the time
 * reached, since due calls are run when a frame is processed.
 */
#include "engine/core/CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;
using engine::testing::CoreTest;

namespace {
// Counts calls of its named methods "Hit" and "Ping".
class Listener : public Behaviour {
public:
    Listener() {
        RegisterMethod("Hit", [this](const MessageArg& arg) {
            ++hits;
            // A call without an argument, or with another type, still counts as a hit but leaves
            // lastValue as it was.
            if (auto* value = std::get_if<int>(&arg)) lastValue = *value;
        });
        // Handlers may also be registered without a parameter; this form suits calls made by
        // Invoke.
        RegisterMethod("Ping", [this] {
            ++pings;
            pingTimes.push_back(Time::time);
        });
    }
    int hits = 0;
    int lastValue = 0;
    int pings = 0;
    // Scaled time at each call, used to check the spacing of repeats.
    std::vector<float> pingTimes;
};
} // namespace

using NamedMethodTest = CoreTest;

TEST_F(NamedMethodTest, MessageReachesEveryHandlerEvenOnADisabledComponent) {
    GameObject* object = GameObject::Create("Target");
    auto* enabled = object->AddComponent<Listener>();
    auto* disabled = object->AddComponent<Listener>();
    disabled->SetEnabled(false);
    // The result tells whether some handler took the message. Being disabled does not shut a
    // component out, unlike an inactive object in the next case.
    EXPECT_TRUE(object->SendMessage("Hit", 7));
    EXPECT_EQ(enabled->hits, 1);
    EXPECT_EQ(disabled->hits, 1);
    EXPECT_EQ(disabled->lastValue, 7);
    EXPECT_FALSE(object->SendMessage("Unknown"));
}

TEST_F(NamedMethodTest, InactiveObjectsReceiveNoMessages) {
    GameObject* object = GameObject::Create("Target");
    auto* listener = object->AddComponent<Listener>();
    object->SetActive(false);
    EXPECT_FALSE(object->SendMessage("Hit"));
    EXPECT_EQ(listener->hits, 0);
}

TEST_F(NamedMethodTest, DelayedCallRunsOnScaledTimeAndSurvivesDeactivation) {
    GameObject* object = GameObject::Create("Target");
    auto* listener = object->AddComponent<Listener>();
    listener->Invoke("Ping", 0.5f);
    EXPECT_TRUE(listener->IsInvoking("Ping"));
    object->SetActive(false);
    // Stops at about 0.45 s, short of the 0.5 s delay; the next 0.1 s carries it past. The object
    // is inactive throughout, so the count shows that the call does not depend on activity.
    Engine::RunFor(0.45f);
    EXPECT_EQ(listener->pings, 0);
    Engine::RunFor(0.1f);
    EXPECT_EQ(listener->pings, 1);
    EXPECT_FALSE(listener->IsInvoking("Ping"));
}

TEST_F(NamedMethodTest, DelayedCallWaitsLongerAtHalfTimeScale) {
    auto* listener = GameObject::Create("Target")->AddComponent<Listener>();
    Time::timeScale = 0.5f;
    listener->Invoke("Ping", 0.5f);
    // At half scale 0.9 s of running gives 0.45 s of scaled time, still under the delay. Another
    // 0.15 s brings it to about 0.525 s.
    Engine::RunFor(0.9f);
    EXPECT_EQ(listener->pings, 0);
    Engine::RunFor(0.15f);
    EXPECT_EQ(listener->pings, 1);
}

TEST_F(NamedMethodTest, RepeatingCallKeepsItsRateUntilCancelled) {
    auto* listener = GameObject::Create("Target")->AddComponent<Listener>();
    listener->InvokeRepeating("Ping", 1, 1);
    Engine::RunFor(3.5f);
    // Must be an ASSERT, because the loop below indexes three recorded times.
    ASSERT_EQ(listener->pings, 3);
    // Calls are expected at 1, 2 and 3 s; each may come up to one frame late, hence the tolerance
    // of 1/60 s.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(listener->pingTimes[i], i + 1.0f, 1.0f / 60);
    listener->CancelInvoke("Ping");
    EXPECT_FALSE(listener->IsInvoking());
    Engine::RunFor(2);
    EXPECT_EQ(listener->pings, 3);
}

TEST_F(NamedMethodTest, RepeatingCallCatchesUpAfterALongFrame) {
    auto* listener = GameObject::Create("Target")->AddComponent<Listener>();
    listener->InvokeRepeating("Ping", 0.1f, 0.1f);
    // A single frame of 0.55 s covers the due times 0.1, 0.2, 0.3, 0.4 and 0.5, so five calls are
    // made up in one go.
    Engine::Frame(0.55f);
    EXPECT_EQ(listener->pings, 5);
}

TEST_F(NamedMethodTest, DestructionEndsDelayedCalls) {
    GameObject* object = GameObject::Create("Target");
    auto* listener = object->AddComponent<Listener>();
    listener->InvokeRepeating("Ping", 0.1f, 0.1f);
    Engine::RunFor(0.25f);
    // Two calls were due, at 0.1 and 0.2 s; the one at 0.3 s is still pending when the object is
    // destroyed.
    EXPECT_EQ(listener->pings, 2);
    Object::Destroy(object);
    Engine::RunFor(1); // would crash under the sanitizers if a call reached the freed listener
    EXPECT_EQ(GameObject::Find("Target"), nullptr);
}

TEST_F(NamedMethodTest, CancelInvokeWithoutNameCancelsOnlyThisBehaviour) {
    GameObject* object = GameObject::Create("Target");
    auto* a = object->AddComponent<Listener>();
    auto* b = object->AddComponent<Listener>();
    a->Invoke("Ping", 0.1f);
    a->Invoke("Hit", 0.1f);
    b->Invoke("Ping", 0.1f);
    // Drops both names pending on this behaviour, but the call of its sibling on the same object
    // must survive.
    a->CancelInvoke();
    Engine::RunFor(0.2f);
    EXPECT_EQ(a->pings + a->hits, 0);
    EXPECT_EQ(b->pings, 1);
}

TEST_F(NamedMethodTest, BadRepeatRateAndUnknownMethodAreReported) {
    Log::SetEcho(false);
    auto* listener = GameObject::Create("Target")->AddComponent<Listener>();
    // A rate of zero would make an endless number of calls due at once, so it is refused and
    // nothing is scheduled.
    listener->InvokeRepeating("Ping", 0, 0);
    EXPECT_FALSE(listener->IsInvoking());
    listener->Invoke("Missing", 0);
    // Gives the zero-delay call a frame to come due, so that the unknown name has been reported by
    // the checks below.
    Engine::Frame();
    // Echo is a shared setting, so it is turned back on before the checks; lines are captured even
    // while it is off.
    Log::SetEcho(true);
    EXPECT_TRUE(Log::Contains("rate"));
    EXPECT_TRUE(Log::Contains("Missing"));
}
