#include "engine/platform/Network.h"
#include "game/core/LocalTime.h"
#include "game/core/NetWorkTime.h"
#include "game/core/PathData.h"
#include "tests/app/start/StartFixture.h"

#include <chrono>
#include <thread>

namespace {

class NoNetworkTest : public StartFixture {
protected:
    bool NoticeShown() const { return harness->Find(PathData::UIPanel_NotNetworkPanel) != nullptr; }

    // Frames with a little real time between them for the loopback server; true once done() holds.
    bool PlayUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            harness->Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
};

TEST_F(NoNetworkTest, WithoutATimeServerTheDeviceClockServesAndTheIslandPlaysOffline) {
    Boot({}, false);
    // Nothing answers on the network, and nothing needs to.
    engine::Network::ReportConnectionFailure();
    harness->Wait(2);
    EXPECT_FALSE(NoticeShown());
    ASSERT_TRUE(NetWorkTime::instance);
    const auto clock = NetWorkTime::instance->WebNowTime();
    EXPECT_LE(std::chrono::abs(clock - LocalTime::Now()), std::chrono::seconds(3));
    EXPECT_GT(NetWorkTime::instance->currentTimeToSeconds, 0);
    EnterGameWith("newGameBt");
    harness->Wait(2);
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(harness->Find("GamePanel/atk_bt"));
}

TEST_F(NoNetworkTest, AnUnreachableTimeServerShowsTheNoticeWhoseRetryFindsItBack) {
    const int port = timeServer->Port();
    timeServer->Stop();
    Boot();
    ASSERT_TRUE(PlayUntil([this] { return NoticeShown(); }, 600));
    EXPECT_EQ(harness->Text("NotNetworkPanel/retry_bt"), "重试");
    EXPECT_EQ(harness->Text("NotNetworkPanel/quit_bt"), "退出游戏");
    // Unanswered, the notice stays.
    harness->Wait(1.5f);
    ASSERT_TRUE(NoticeShown());

    timeServer = StartTimeServer(port);
    ASSERT_EQ(timeServer->Port(), port);
    // Just after a failed request: without the retry the next one would come a second later.
    ASSERT_TRUE(PlayUntil(
        [] { return engine::Network::State() == engine::Network::Reachability::Unreachable; }, 600));
    ASSERT_TRUE(harness->Tap("NotNetworkPanel/retry_bt"));
    EXPECT_TRUE(PlayUntil([this] { return !NoticeShown(); }, 30));
    EXPECT_TRUE(harness->Find("newGameBt"));
}

TEST_F(NoNetworkTest, TheNoticeQuitsTheGame) {
    timeServer->Stop();
    Boot();
    ASSERT_TRUE(PlayUntil([this] { return NoticeShown(); }, 600));
    ASSERT_TRUE(harness->Tap("NotNetworkPanel/quit_bt"));
    EXPECT_TRUE(harness->Quitting());
}

} // namespace
