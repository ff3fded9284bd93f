/*
 * Runs NetWorkTime against a small HTTP server on loopback whose Date header and response timing
 * the tests control. StartClock passes the server's address through the settings, adds the
 * component and runs one frame; RunUntil and RunFrames then drive the engine while the server
 * answers on its own threads. A currentTimeToSeconds other than 0 is the sign that an answer has
 * arrived. The fixture fixes the time zone and resets engine, network and log state, so that
 * expected times are constants and tests do not affect each other.
 */
#include "game/core/NetWorkTime.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Network.h"
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono;

// A web server on loopback whose Date header the test chooses (none when unset).
class DateServer {
public:
    DateServer() {
        server.Get("/", [this](const httplib::Request&, httplib::Response& response) {
            // Counted on arrival, before the wait, so a test can see a request that is still being
            // held.
            ++requests;
            std::unique_lock lock(mutex);
            // Waiting releases the mutex, so SetDate and Hold still work while a request is held.
            // The date is read after the wait, so a held request answers with the latest one.
            released.wait(lock, [this] { return !holding; });
            if (date) response.set_header("Date", *date);
            response.set_content("", "text/plain");
        });
        server.set_keep_alive_max_count(1); // no idle connections to wait for when stopping
        // Binding happens before the thread starts, so the port is known and Url() is valid as
        // soon as the constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(milliseconds(1)); // so that stop() stops it
    }
    ~DateServer() {
        // A request still held would keep its handler waiting and the server thread from
        // finishing, so join() would hang.
        Hold(false);
        server.stop();
        thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    void SetDate(std::optional<std::string> value) {
        std::lock_guard lock(mutex);
        date = std::move(value);
    }
    // While held, requests wait for an answer.
    void Hold(bool hold) {
        {
            std::lock_guard lock(mutex);
            holding = hold;
        }
        // The server may have several handlers waiting at once, so all of them are woken.
        released.notify_all();
    }

    // Atomic because server threads increment it while the test thread reads it.
    std::atomic<int> requests{0};

private:
    httplib::Server server;
    std::mutex mutex;
    std::condition_variable released;
    bool holding = false;
    std::optional<std::string> date;
    int port = 0;
    std::thread thread;
};

class NetWorkTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed zone, eight hours east of UTC, so local times are known.
        if (const char* tz = std::getenv("TZ")) savedZone = tz;
        // POSIX zone strings count hours west of Greenwich as positive, so -8 means UTC+8. tzset()
        // makes the C library pick up the change.
        setenv("TZ", "XST-8", 1);
        tzset();
        engine::Engine::Reset();
        engine::Network::Reset();
        // Several tests assert that nothing was logged, so messages from earlier tests must be
        // gone.
        engine::Log::ClearCapture();
    }
    void TearDown() override {
        engine::Engine::Reset();
        const char* noArguments[] = {"castaway"};
        // Parsing only the program name drops the time server address that StartClock set.
        engine::Settings::Current().Parse(1, noArguments);
        if (savedZone) {
            setenv("TZ", savedZone->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    // Parse returns an error text, empty on success. The address is set before the component is
    // created, so the clock has it from its first frame.
    NetWorkTime* StartClock(const std::string& url) {
        const char* arguments[] = {"castaway", "--time-server", url.c_str()};
        EXPECT_EQ(engine::Settings::Current().Parse(3, arguments), "");
        auto* clock = engine::GameObject::Create("GameManager")->AddComponent<NetWorkTime>();
        engine::Engine::Frame();
        return clock;
    }

    // Runs frames (with a little real time for the server) until done() or a generous deadline.
    static bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = steady_clock::now() + seconds(20);
        // The condition is tested before the deadline and before the first frame, so one that
        // already holds succeeds without running a frame.
        while (!done()) {
            if (steady_clock::now() > deadline) return false;
            engine::Engine::Frame();
            std::this_thread::sleep_for(milliseconds(1));
        }
        return true;
    }

    // Engine time and real time differ here: 300 frames count as about five seconds for the engine
    // but sleep for only 600 ms, which gives the server thread a chance to run.
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Frame();
            std::this_thread::sleep_for(milliseconds(2));
        }
    }

    // Empty when TZ was not set at all, in which case TearDown removes the variable instead of
    // restoring it.
    std::optional<std::string> savedZone;
};

// The same moment in UTC (01:02:03) and in the fixture's zone (09:02:03).
const sys_seconds kInstant = sys_days{year{2024} / March / 5} + hours{1} + minutes{2} + seconds{3};
const LocalTime::DateTime kLocalInstant =
    local_days{year{2024} / March / 5} + hours{9} + minutes{2} + seconds{3};
// Unix time plus the zone's offset (eight hours) twice.
const std::int64_t kInstantSeconds = kInstant.time_since_epoch().count() + 16 * 3600;

// Each text names the same instant. For example, 20:02:03 on 4 March at -0500 is 01:02:03 on 5
// March in UTC, and the last form, which has no zone, is read as UTC.
TEST_F(NetWorkTimeTest, FormattingGmtReadsEachForm) {
    EXPECT_EQ(NetWorkTime::FormattingGMT("Tue, 05 Mar 2024 01:02:03 GMT"), kLocalInstant);
    EXPECT_EQ(NetWorkTime::FormattingGMT("Tue, 05 Mar 2024 01:02:03 gmt"), kLocalInstant);
    EXPECT_EQ(NetWorkTime::FormattingGMT("Tue, 05 Mar 2024 01:02:03 +0000"), kLocalInstant);
    EXPECT_EQ(NetWorkTime::FormattingGMT("Tue, 05 Mar 2024 09:02:03 GMT+08:00"), kLocalInstant);
    EXPECT_EQ(NetWorkTime::FormattingGMT("Mon, 04 Mar 2024 20:02:03 -0500"), kLocalInstant);
    EXPECT_EQ(NetWorkTime::FormattingGMT("Tue Mar  5 01:02:03 2024"), kLocalInstant);
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(NetWorkTimeTest, FormattingGmtYieldsTheMinimumForAnUnreadableText) {
    for (const char* text :
         {"soon", "Tue, 05 Mar 2024 01:02:03 +0000 extra", "Tue, 35 Mar 2024 01:02:03 GMT"}) {
        // Cleared for each text, so a message left by the previous one cannot satisfy the check.
        engine::Log::ClearCapture();
        EXPECT_EQ(NetWorkTime::FormattingGMT(text), LocalTime::MinValue()) << text;
        EXPECT_TRUE(engine::Log::Contains("时间转换错误...")) << text;
    }
}

TEST_F(NetWorkTimeTest, StartsWithTheDeviceTime) {
    DateServer server;
    // Holding the answer keeps the device time in place while it is checked.
    server.Hold(true);
    // Taken before the clock starts, so its time must lie between this reading and a later one.
    const auto before = LocalTime::Now();
    auto* clock = StartClock(server.Url());
    EXPECT_GE(clock->WebNowTime(), before);
    EXPECT_LE(clock->WebNowTime(), LocalTime::Now());
    EXPECT_EQ(clock->currentTimeToSeconds, 0);
    EXPECT_EQ(NetWorkTime::instance, clock);
}

TEST_F(NetWorkTimeTest, GmtDateHeaderSetsTheClock) {
    DateServer server;
    server.SetDate("Tue, 05 Mar 2024 01:02:03 GMT");
    auto* clock = StartClock(server.Url());
    ASSERT_TRUE(RunUntil([&] { return clock->currentTimeToSeconds != 0; }));
    EXPECT_EQ(clock->WebNowTime(), kLocalInstant);
    EXPECT_EQ(clock->currentTimeToSeconds, kInstantSeconds);
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(NetWorkTimeTest, OffsetDateHeaderSetsTheClock) {
    DateServer server;
    server.SetDate("Tue, 05 Mar 2024 01:02:03 +0000");
    auto* clock = StartClock(server.Url());
    ASSERT_TRUE(RunUntil([&] { return clock->currentTimeToSeconds != 0; }));
    EXPECT_EQ(clock->WebNowTime(), kLocalInstant);
    EXPECT_EQ(clock->currentTimeToSeconds, kInstantSeconds);
}

TEST_F(NetWorkTimeTest, LaterAnswersOverwriteTheClock) {
    DateServer server;
    server.SetDate("Tue, 05 Mar 2024 01:02:03 GMT");
    auto* clock = StartClock(server.Url());
    // Waits for the exact value, not just for a change, so the first date is known to be applied
    // before the second is set.
    ASSERT_TRUE(RunUntil([&] { return clock->currentTimeToSeconds == kInstantSeconds; }));
    server.SetDate("Tue, 05 Mar 2024 01:02:13 GMT");
    ASSERT_TRUE(RunUntil([&] { return clock->currentTimeToSeconds == kInstantSeconds + 10; }));
    EXPECT_EQ(clock->WebNowTime(), kLocalInstant + seconds(10));
}

TEST_F(NetWorkTimeTest, MissingDateHeaderIsLoggedAndKeepsTheClock) {
    DateServer server;
    server.SetDate("Tue, 05 Mar 2024 01:02:03 GMT");
    auto* clock = StartClock(server.Url());
    ASSERT_TRUE(RunUntil([&] { return clock->currentTimeToSeconds != 0; }));
    // An unset value sends no Date from the handler and "" sets an empty one; both must be logged
    // the same way and leave the clock alone.
    for (std::optional<std::string> date : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        engine::Log::ClearCapture();
        server.SetDate(date);
        ASSERT_TRUE(RunUntil([] { return engine::Log::Contains("没有获取到key为DATE对应的Value值..."); }));
        EXPECT_EQ(clock->WebNowTime(), kLocalInstant);
        EXPECT_EQ(clock->currentTimeToSeconds, kInstantSeconds);
    }
}

TEST_F(NetWorkTimeTest, UnreadableDateHeaderIsLoggedAndKeepsTheClock) {
    DateServer server;
    server.SetDate("Tue, 05 Mar 2024 01:02:03 GMT");
    auto* clock = StartClock(server.Url());
    ASSERT_TRUE(RunUntil([&] { return clock->currentTimeToSeconds != 0; }));
    // Cleared after the first good answer, so the messages found below come from the unreadable
    // date.
    engine::Log::ClearCapture();
    server.SetDate("next tuesday");
    ASSERT_TRUE(RunUntil([] { return engine::Log::Contains("时间转换错误..."); }));
    EXPECT_TRUE(engine::Log::Contains("next tuesday"));
    EXPECT_EQ(clock->WebNowTime(), kLocalInstant);
    EXPECT_EQ(clock->currentTimeToSeconds, kInstantSeconds);
}

TEST_F(NetWorkTimeTest, ServerDownChangesNothingAndLogsNothing) {
    std::string url;
    {
        // Starting and then destroying a server yields a well-formed address on which it no longer
        // listens.
        DateServer gone;
        url = gone.Url();
    }
    auto* clock = StartClock(url);
    const auto start = clock->WebNowTime();
    // The result is not checked here because the reachability expectation below fails if the time
    // runs out.
    RunUntil([] { return !engine::Network::InternetReachable(); });
    RunFrames(200); // more than three seconds of frames: several attempts
    EXPECT_FALSE(engine::Network::InternetReachable());
    EXPECT_EQ(clock->WebNowTime(), start);
    EXPECT_EQ(clock->currentTimeToSeconds, 0);
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(NetWorkTimeTest, WithoutAServerTheDeviceClockAnswersAtOnceAndNothingIsAsked) {
    const char* noServer[] = {"castaway"};
    ASSERT_EQ(engine::Settings::Current().Parse(1, noServer), "");
    auto* clock = engine::GameObject::Create("GameManager")->AddComponent<NetWorkTime>();
    // The default DateTime is midnight on 1 January 1970 local time, which is -28800 in UTC
    // seconds. Subtracting it from a local count adds the eight-hour offset a second time, the
    // same convention as kInstantSeconds.
    const auto epoch = LocalTime::ToUtc(LocalTime::DateTime{}).time_since_epoch().count();
    const auto expected = [&] { return LocalTime::Now().time_since_epoch().count() - epoch; };
    EXPECT_FALSE(clock->UsesServer());
    // One second of tolerance, since the device clock may tick over between the two readings.
    EXPECT_LE(std::abs(clock->currentTimeToSeconds - expected()), 1);
    clock->Retry();
    RunFrames(130); // two seconds of frames: the clock moves on with the device's
    EXPECT_LE(std::abs(clock->currentTimeToSeconds - expected()), 1);
    EXPECT_LE(std::chrono::abs(clock->WebNowTime() - LocalTime::Now()), seconds(1));
    // The state stays Unknown even after Retry(), which shows that no request reported success or
    // failure.
    EXPECT_EQ(engine::Network::State(), engine::Network::Reachability::Unknown);
}

TEST_F(NetWorkTimeTest, RetryAsksAgainAtOnce) {
    DateServer server;
    server.SetDate("Tue, 05 Mar 2024 01:02:03 GMT");
    auto* clock = StartClock(server.Url());
    ASSERT_TRUE(RunUntil([&] { return clock->currentTimeToSeconds != 0; }));
    // Copies the count as a plain number, so the wait below ends only when a further request
    // reaches the server.
    const int answered = server.requests;
    const float retriedAt = engine::Time::unscaledTime;
    clock->Retry();
    ASSERT_TRUE(RunUntil([&] { return server.requests > answered; }));
    // Far sooner than the second between requests.
    EXPECT_LT(engine::Time::unscaledTime - retriedAt, NetWorkTime::kRequestInterval / 2);
}

TEST_F(NetWorkTimeTest, OneRequestInFlightStartedEverySecond) {
    DateServer server;
    server.SetDate("Tue, 05 Mar 2024 01:02:03 GMT");
    // Held before the clock starts, so that even the first request stays unanswered.
    server.Hold(true);
    auto* clock = StartClock(server.Url());
    ASSERT_TRUE(RunUntil([&] { return server.requests == 1; }));
    RunFrames(300); // five seconds of frames while the answer is held back
    EXPECT_EQ(server.requests, 1);
    server.Hold(false);
    ASSERT_TRUE(RunUntil([&] { return clock->currentTimeToSeconds != 0; }));
    // With quick answers, one request a second of frames.
    const int answered = server.requests;
    RunFrames(300);
    // Five seconds of frames should bring about five requests; one either way allows for where in
    // the interval the count began.
    EXPECT_GE(server.requests - answered, 4);
    EXPECT_LE(server.requests - answered, 6);
}

} // namespace
