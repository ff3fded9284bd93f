/*
 * Drives a TimeManager component through simulated time and counts how often its timers call back.
 * A timer belongs to the manager: it runs once, follows the time scale, can be cancelled through
 * the handle StartTimer returns, and ends when the manager's object is destroyed. The engine is
 * reset before and after each test, so that tests do not share objects or timers.
 */
#include "game/core/TimeManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace {

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        manager = engine::GameObject::Create("GameManager")->AddComponent<TimeManager>();
        engine::Engine::Frame();
    }
    void TearDown() override { engine::Engine::Reset(); }

    TimeManager* manager = nullptr;
};

TEST_F(TimeManagerTest, FirstManagerIsTheInstance) {
    EXPECT_EQ(TimeManager::instance, manager);
    // A second manager must not take over the static instance.
    engine::GameObject::Create("Other")->AddComponent<TimeManager>();
    engine::Engine::Frame();
    EXPECT_EQ(TimeManager::instance, manager);
}

TEST_F(TimeManagerTest, CallsBackOnceAfterTheDelay) {
    int calls = 0;
    manager->StartTimer(1.0f, [&] { ++calls; });
    engine::Engine::RunFor(0.9f);
    EXPECT_EQ(calls, 0);
    engine::Engine::RunFor(0.2f);
    EXPECT_EQ(calls, 1);
    engine::Engine::RunFor(3.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeManagerTest, FollowsTheTimeScale) {
    int calls = 0;
    engine::Time::timeScale = 0.5f;
    // At half scale a one-second timer needs two seconds of RunFor: 1.8 gives 0.9 and must not
    // fire, 2.1 gives 1.05 and must.
    manager->StartTimer(1.0f, [&] { ++calls; });
    engine::Engine::RunFor(1.8f);
    EXPECT_EQ(calls, 0);
    engine::Engine::RunFor(0.3f);
    EXPECT_EQ(calls, 1);

    engine::Time::timeScale = 0;
    manager->StartTimer(0.1f, [&] { ++calls; });
    engine::Engine::RunFor(2.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeManagerTest, StoppedTimerNeverFiresAndOthersGoOn) {
    int stopped = 0, kept = 0;
    // Both timers have the same delay, so the handle alone decides which one is stopped.
    auto handle = manager->StartTimer(0.5f, [&] { ++stopped; });
    manager->StartTimer(0.5f, [&] { ++kept; });
    engine::Engine::RunFor(0.2f);
    manager->StopTimer(handle);
    engine::Engine::RunFor(2.0f);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(kept, 1);
    // Stopping again, or after it ran, changes nothing.
    manager->StopTimer(handle);
}

TEST_F(TimeManagerTest, EmptyHandleIsIgnored) {
    int calls = 0;
    manager->StartTimer(0.5f, [&] { ++calls; });
    manager->StopTimer(engine::RoutineHandle{});
    engine::Engine::RunFor(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimeManagerTest, TimerWithoutCallbackJustEnds) {
    auto handle = manager->StartTimer(0.1f, EventCallBack{});
    // A handle reads as true while its timer is pending and as false once it has ended.
    EXPECT_TRUE(handle);
    engine::Engine::RunFor(0.5f);
    EXPECT_FALSE(handle);
}

TEST_F(TimeManagerTest, TimersDieWithTheManager) {
    int calls = 0;
    manager->StartTimer(0.5f, [&] { ++calls; });
    engine::Object::Destroy(manager->GetGameObject());
    engine::Engine::RunFor(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(TimeManager::instance);
}

} // namespace
