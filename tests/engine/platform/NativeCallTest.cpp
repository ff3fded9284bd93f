/*
 * Tests both directions of NativeCall. Messages sent towards the game wait in a queue, possibly
 * filled from another thread, until Engine::Frame hands them to the named object's registered
 * method; Receiver notes what came and on which thread. Calls towards the platform go to the
 * installed NativeSide, for which EchoSide is used here. Queue and side are static, so the fixture
 * clears them around each test.
 */
#include "engine/platform/NativeCall.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine;

namespace {

// Records the messages it receives and the thread they arrive on.
class Receiver : public Behaviour {
public:
    void Awake() override {
        for (const char* method : {"onFirst", "onSecond"})
            RegisterMethod(method, [this, method](const MessageArg& arg) {
                received.push_back(std::string(method) + ":" + std::get<std::string>(arg));
                threads.push_back(std::this_thread::get_id());
                if (onReceive) onReceive();
            });
    }
    std::vector<std::string> received;
    std::vector<std::thread::id> threads;
    // Runs during delivery, after the message has been recorded, so a test can act from inside a
    // message. It is checked before use because calling an empty std::function throws.
    std::function<void()> onReceive;
};

// A native side that records what it is asked and answers with the number of arguments.
class EchoSide : public NativeSide {
public:
    // The log is held by reference because SetSide takes ownership of the side. The test keeps the
    // vector to read it, and it must exist for as long as calls are made.
    explicit EchoSide(std::vector<std::string>& log) : log(log) {}
    NativeValue CallStatic(std::string_view className, std::string_view method,
                           const NativeArgs& args) override {
        log.push_back(std::string(className) + "." + DescribeNativeCall(method, args));
        return static_cast<int>(args.size());
    }
    NativeValue CallOnActivity(std::string_view method, const NativeArgs& args) override {
        log.push_back("activity." + DescribeNativeCall(method, args));
        return std::string("answer");
    }
    std::vector<std::string>& log;
};

class NativeCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Log::ClearCapture();
        // Removes any side left installed, which the test without a side depends on.
        NativeCall::SetSide(nullptr);
        receiver = GameObject::Create("ADManager")->AddComponent<Receiver>();
    }
    void TearDown() override {
        NativeCall::SetSide(nullptr);
        Engine::Reset();
    }
    Receiver* receiver = nullptr;
};

TEST_F(NativeCallTest, MessagesWaitForTheNextFrameAndReachTheNamedObjectInOrder) {
    NativeCall::SendMessage("ADManager", "onFirst", "a");
    // An empty argument is still a message and must arrive, recorded as "onSecond:".
    NativeCall::SendMessage("ADManager", "onSecond", "");
    EXPECT_TRUE(receiver->received.empty());
    Engine::Frame();
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"onFirst:a", "onSecond:"}));
    EXPECT_EQ(NativeCall::PendingMessages(), 0u);
}

TEST_F(NativeCallTest, MessagesFromAnotherThreadArriveOnTheMainThread) {
    std::thread worker([] {
        for (int i = 0; i < 100; ++i)
            NativeCall::SendMessage("ADManager", "onFirst", std::to_string(i));
    });
    // Joined before the frame, so all 100 messages are queued when that single frame delivers
    // them. The last one being 99 fits delivery in sending order.
    worker.join();
    Engine::Frame();
    ASSERT_EQ(receiver->received.size(), 100u);
    EXPECT_EQ(receiver->received.back(), "onFirst:99");
    for (const auto& id : receiver->threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(NativeCallTest, MessageSentWhileDeliveringWaitsForTheFollowingFrame) {
    // The hook runs for onSecond as well. If a message sent during delivery joined the same round,
    // each would queue another and the frame would never end.
    receiver->onReceive = [] { NativeCall::SendMessage("ADManager", "onSecond", "later"); };
    NativeCall::SendMessage("ADManager", "onFirst", "now");
    Engine::Frame();
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"onFirst:now"}));
    // Cleared so that delivering onSecond does not send yet another message.
    receiver->onReceive = nullptr;
    Engine::Frame();
    EXPECT_EQ(receiver->received.back(), "onSecond:later");
}

TEST_F(NativeCallTest, MessagesForMissingObjectsOrMethodsAreDroppedWithAWarning) {
    // The two messages that cannot be delivered go first, to show that they do not hold back the
    // good one behind them.
    NativeCall::SendMessage("Nobody", "onFirst", "x");
    NativeCall::SendMessage("ADManager", "onUnknown", "y");
    NativeCall::SendMessage("ADManager", "onFirst", "z");
    Engine::Frame();
    EXPECT_EQ(receiver->received, (std::vector<std::string>{"onFirst:z"}));
    EXPECT_TRUE(Log::Contains("no object \"Nobody\""));
    EXPECT_TRUE(Log::Contains("onUnknown dropped"));
}

TEST_F(NativeCallTest, ResetDropsQueuedMessages) {
    NativeCall::SendMessage("ADManager", "onFirst", "x");
    // The reset must empty the queue, or the message could reach an object of the same name
    // created afterwards.
    Engine::Reset();
    EXPECT_EQ(NativeCall::PendingMessages(), 0u);
}

TEST_F(NativeCallTest, CallsReachTheInstalledSideWithClassMethodAndArguments) {
    std::vector<std::string> log;
    NativeCall::SetSide(std::make_unique<EchoSide>(log));
    const NativeValue count =
        NativeCall::CallStatic("org.game.Main", "showNative", {1, 2.5f, std::string("x")});
    const NativeValue text = NativeCall::CallOnActivity("getGGtype");
    EXPECT_EQ(std::get<int>(count), 3);
    EXPECT_EQ(std::get<std::string>(text), "answer");
    EXPECT_EQ(log, (std::vector<std::string>{"org.game.Main.showNative(1, 2.500000, \"x\")",
                                             "activity.getGGtype()"}));
}

TEST_F(NativeCallTest, WithoutASideCallsGiveNothingAndWarn) {
    // An empty value, not an exception, is the answer when no side is installed.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(NativeCall::CallStatic("Main", "showVideo")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(NativeCall::CallOnActivity("getGGtype")));
    EXPECT_TRUE(Log::Contains("No native side for Main.showVideo()"));
}

} // namespace
