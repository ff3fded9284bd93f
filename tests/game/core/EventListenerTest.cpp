/*
 * Checks the event table that connects handlers to named events. On subscribes, Off removes,
 * Dispatch calls the handlers in order, and a misuse throws EventListenerError with a message the
 * tests compare word for word. The table is static and shared by the whole process, so the fixture
 * clears it on both sides of each test; handlers hold references to test locals that would
 * otherwise dangle.
 */
#include "game/core/EventListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class EventListenerTest : public ::testing::Test {
protected:
    void SetUp() override { EventListener::RemoveOverallListener(); }
    void TearDown() override { EventListener::RemoveOverallListener(); }
};

// Gives tests handlers bound to an object and a method. Two callbacks built from the same pair
// compare equal, and the two methods differ in signature to provoke type errors.
struct Counter {
    int calls = 0;
    void Hit() { ++calls; }
    void HitWith(bool) { ++calls; }
};

// Returns the error's text, or "no error" when the call succeeds. Other exception types pass
// through and fail the test.
template <class F> std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const EventListenerError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(EventListenerTest, DispatchWithoutEntryDoesNothing) {
    EXPECT_NO_THROW(EventListener::Dispatch("Event_Nobody"));
    EXPECT_NO_THROW(EventListener::Dispatch("Event_Nobody", true, 2.0f));
}

TEST_F(EventListenerTest, DispatchPassesArgumentsInSubscriptionOrder) {
    std::vector<std::string> seen;
    EventListener::On<float, float>("Event_Hp", [&](float hp, float max) {
        seen.push_back("a" + std::to_string(static_cast<int>(hp)) + "/" +
                       std::to_string(static_cast<int>(max)));
    });
    EventListener::On<float, float>("Event_Hp",
                                    [&](float hp, float) { seen.push_back("b" + std::to_string(int(hp))); });
    // Handlers run in the order they subscribed, each with the full arguments: the first writes
    // a3/10, the second b3.
    EventListener::Dispatch("Event_Hp", 3.0f, 10.0f);
    EXPECT_EQ(seen, (std::vector<std::string>{"a3/10", "b3"}));
}

TEST_F(EventListenerTest, EveryArityFromZeroToFiveDispatches) {
    std::string seen;
    EventListener::On("E0", [&] { seen += "0"; });
    EventListener::On<int>("E1", [&](int a) { seen += std::to_string(a); });
    EventListener::On<int, int>("E2", [&](int a, int b) { seen += std::to_string(a + b); });
    EventListener::On<int, int, int>("E3", [&](int a, int b, int c) { seen += std::to_string(a + b + c); });
    EventListener::On<int, int, int, int>(
        "E4", [&](int a, int b, int c, int d) { seen += std::to_string(a + b + c + d); });
    EventListener::On<int, int, int, int, std::string>(
        "E5", [&](int a, int b, int c, int d, std::string e) { seen += std::to_string(a + b + c + d) + e; });
    // Each dispatch adds its number of arguments as a digit. The arguments of E5 sum to 1 + 1 + 1
    // + 2 = 5, and its string adds the final mark.
    EventListener::Dispatch("E0");
    EventListener::Dispatch("E1", 1);
    EventListener::Dispatch("E2", 1, 1);
    EventListener::Dispatch("E3", 1, 1, 1);
    EventListener::Dispatch("E4", 1, 1, 1, 1);
    EventListener::Dispatch("E5", 1, 1, 1, 2, "!");
    EXPECT_EQ(seen, "012345!");
}

TEST_F(EventListenerTest, SecondSignatureFailsAndFirstStays) {
    int calls = 0;
    EventListener::On<bool>("Event_Mixed", [&](bool) { ++calls; });
    // The first subscription fixes the event's signature. The message names the existing signature
    // first, then the rejected one.
    EXPECT_EQ(MessageOf([] { EventListener::On<float, float>("Event_Mixed", [](float, float) {}); }),
              "尝试为事件Event_Mixed添加不同类型的委托，当前事件所对应的委托是EventCallBack<bool>，"
              "要添加的委托是EventCallBack<float, float>");
    // A handler without arguments is written without angle brackets.
    EXPECT_EQ(MessageOf([] { EventListener::On("Event_Mixed", [] {}); }),
              "尝试为事件Event_Mixed添加不同类型的委托，当前事件所对应的委托是EventCallBack<bool>，"
              "要添加的委托是EventCallBack");
    // The failed attempts must leave the first handler subscribed and working.
    EventListener::Dispatch("Event_Mixed", true);
    EXPECT_EQ(calls, 1);
}

TEST_F(EventListenerTest, DispatchWithOtherArgumentsFails) {
    EventListener::On<std::string>("Event_Icon", [](std::string) {});
    // The argument types have to match the subscribed signature; an int does not stand in for a
    // string, and leaving the argument out fails in the same way.
    EXPECT_EQ(MessageOf([] { EventListener::Dispatch("Event_Icon", 1); }),
              "广播事件错误：事件Event_Icon对应委托具有不同的类型");
    EXPECT_EQ(MessageOf([] { EventListener::Dispatch("Event_Icon"); }),
              "广播事件错误：事件Event_Icon对应委托具有不同的类型");
    // Text literals and views count as strings.
    EXPECT_NO_THROW(EventListener::Dispatch("Event_Icon", "icon_rex"));
    EXPECT_NO_THROW(EventListener::Dispatch("Event_Icon", std::string_view("icon_rex")));
}

TEST_F(EventListenerTest, HandlerSubscribedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    Counter counter;
    EventCallBack hit(&counter, &Counter::Hit);
    EventListener::On("Event_Gold", hit);
    // Built anew from the same object and method, so it equals `hit` and counts as a second
    // subscription.
    EventListener::On("Event_Gold", EventCallBack(&counter, &Counter::Hit));
    EventListener::Dispatch("Event_Gold");
    EXPECT_EQ(counter.calls, 2);

    // Takes away one of the two equal entries, so the next dispatch adds one call: 2 + 1 = 3.
    EventListener::Off("Event_Gold", hit);
    EventListener::Dispatch("Event_Gold");
    EXPECT_EQ(counter.calls, 3);

    // Removal goes by equality, so a callback made on the spot works without keeping the original.
    EventListener::Off("Event_Gold", {&counter, &Counter::Hit});
    EventListener::Dispatch("Event_Gold");
    EXPECT_EQ(counter.calls, 3);
    // The entry went with its last handler.
    EXPECT_EQ(MessageOf([&] { EventListener::Off("Event_Gold", hit); }),
              "移除监听错误：没有事件码Event_Gold");
}

TEST_F(EventListenerTest, OffRemovesTheLastOccurrenceOnly) {
    std::string seen;
    EventCallBack a = [&] { seen += "a"; };
    EventCallBack b = [&] { seen += "b"; };
    EventListener::On("E", a);
    EventListener::On("E", b);
    EventListener::On("E", a);
    // The list is a, b, a. Dropping the last a leaves "ab"; dropping the first would leave "ba".
    EventListener::Off("E", a);
    EventListener::Dispatch("E");
    EXPECT_EQ(seen, "ab");
}

TEST_F(EventListenerTest, LambdasAreEqualOnlyToTheirCopies) {
    int calls = 0;
    auto body = [&] { ++calls; };
    EventListener::On("E", body);
    EventListener::Off("E", body); // a new callback from the same lambda is another handler
    EventListener::Dispatch("E");
    EXPECT_EQ(calls, 1);
}

TEST_F(EventListenerTest, RemoveErrorsCarryTheirMessages) {
    Counter counter;
    EXPECT_EQ(MessageOf([&] {
                  // The event was never subscribed to, which is an error, unlike dispatching to
                  // such an event.
                  EventListener::Off("Event_None", {&counter, &Counter::Hit});
              }),
              "移除监听错误：没有事件码Event_None");
    EventListener::On<bool>("Event_Flag", {&counter, &Counter::HitWith});
    EXPECT_EQ(MessageOf([&] {
                  // Here the event exists, but its handlers take a bool and the one to remove
                  // takes nothing.
                  EventListener::Off("Event_Flag", {&counter, &Counter::Hit});
              }),
              "移除监听错误：尝试为事件Event_Flag移除不同的类型的委托，当前委托类型为EventCallBack<bool>，"
              "要移除的对象为EventCallBack");
    // The failed removal left the handler in place.
    EventListener::Dispatch("Event_Flag", false);
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(EventListenerTest, RemovingAHandlerNeverSubscribedChangesNothing) {
    Counter counter, other;
    EventListener::On("E", {&counter, &Counter::Hit});
    // The same method on another object is a different handler. With a matching signature this is
    // no error, just no change.
    EventListener::Off("E", {&other, &Counter::Hit});
    EventListener::Dispatch("E");
    EXPECT_EQ(counter.calls, 1);
}

TEST_F(EventListenerTest, NothingReachesOldHandlersAfterRemoveOverallListener) {
    int oldCalls = 0, newCalls = 0;
    EventListener::On("E", [&] { ++oldCalls; });
    EventListener::On<bool>("F", [&](bool) { ++oldCalls; });
    EventListener::RemoveOverallListener();
    EventListener::Dispatch("E");
    EventListener::Dispatch("F", true);
    // A cleared event accepts a new signature.
    EventListener::On<int>("E", [&](int) { ++newCalls; });
    // Only the new int handler runs, so clearing dropped the old bindings together with their
    // signatures.
    EventListener::Dispatch("E", 7);
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 1);
}

TEST_F(EventListenerTest, DispatchRunsOverTheListAsItWasWhenItBegan) {
    std::string seen;
    EventCallBack late = [&] { seen += "late"; };
    EventCallBack second = [&] { seen += "second,"; };
    // Changes the list while it is being dispatched: adds one handler and removes the one due to
    // run next.
    EventListener::On("E", [&] {
        seen += "first,";
        EventListener::On("E", late);
        EventListener::Off("E", second);
    });
    EventListener::On("E", second);
    EventListener::Dispatch("E");
    // The running dispatch keeps its starting list, so `second` still runs after its removal and
    // `late` does not run yet.
    EXPECT_EQ(seen, "first,second,");

    seen.clear();
    // This dispatch starts from first and late. The first handler subscribes `late` once more,
    // which affects later dispatches only, and its repeated removal of `second` finds nothing to
    // remove.
    EventListener::Dispatch("E");
    EXPECT_EQ(seen.substr(0, 6), "first,");
    EXPECT_NE(seen.find("late"), std::string::npos);
    EXPECT_EQ(seen.find("second"), std::string::npos);
}

TEST_F(EventListenerTest, HandlerMayClearTheTableDuringDispatch) {
    int calls = 0;
    EventListener::On("E", [&] {
        ++calls;
        EventListener::RemoveOverallListener();
    });
    // Still runs in the first dispatch although the handler before it emptied the table, which
    // makes two calls.
    EventListener::On("E", [&] { ++calls; });
    EventListener::Dispatch("E");
    EXPECT_EQ(calls, 2);
    // The table is empty by now, so the count stays at 2.
    EventListener::Dispatch("E");
    EXPECT_EQ(calls, 2);
}

} // namespace
