/*
 * Runs the ad service against a desktop native side whose video answer the test chooses, and
 * judges it by the calls that side recorded, the toasts, the log and the callbacks that ran. A
 * test usually calls Start with an ad type, makes its requests and then advances frames or time,
 * because video answers and delayed interstitials arrive later. Some tests with several cases call
 * SetUp and TearDown themselves, to give each case a fresh fixture.
 */
#include "game/ads/ADManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ads/NativeBridge.h"
#include "tests/game/ads/AdsFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

using engine::Engine;
using VideoResult = engine::DesktopNativeSide::VideoResult;

namespace {

// Counts how often each callback of a request ran. The callbacks keep a pointer to this object, so
// it must stay in place and outlive the frames in which an answer can arrive.
struct Outcome {
    int succeeded = 0;
    int failed = 0;
    EventCallBack Success() {
        return [this] { ++succeeded; };
    }
    EventCallBack Failure() {
        return [this] { ++failed; };
    }
};

TEST_F(AdsTest, AdTypeZeroPlaysTheVideoAsToldAndSkipsInterstitialsAndBanners) {
    struct Case {
        VideoResult result;
        int succeeded;
        int failed;
    };
    // Only the two failing answers run here; the completed video follows on its own because its
    // exact toasts are compared.
    for (const Case& c : {Case{VideoResult::Fail, 0, 1}, Case{VideoResult::Close, 0, 1}}) {
        SetUp();
        Start(0, c.result);
        Outcome told;
        NativeBridge::Instance().ShowVideoAd(told.Success(), told.Failure());
        Engine::RunFrames(3);
        EXPECT_EQ(told.succeeded, c.succeeded);
        EXPECT_EQ(told.failed, c.failed);
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "成功获得奖励"), 0);
        TearDown();
        toasts.clear();
    }
    SetUp();
    ADManager* ads = Start(0);
    Outcome outcome;
    NativeBridge::Instance().ShowVideoAd(outcome.Success(), outcome.Failure());
    Engine::RunFrames(3);
    EXPECT_EQ(outcome.succeeded, 1);
    EXPECT_EQ(outcome.failed, 0);
    // One toast a video, as with any other ad type.
    EXPECT_EQ(toasts, (std::vector<std::string>{"观看完整视频可获得奖励", "成功获得奖励"}));

    // Three ways to ask for an interstitial and one for a banner, none of which may reach the
    // native side with ad type 0.
    ads->showInsert();
    ads->DelayShowInsert(0.2f);
    ads->DelayShowInsertID(PathData::UIPanel_KnapsackPanel);
    ads->showBanner();
    // Runs past the banner interval and the 0.2 s delay, so that a request which was merely
    // postponed would be counted too.
    Engine::RunFor(ads->bannertimejg + 1);
    EXPECT_EQ(side->Count("showInsert"), 0);
    EXPECT_EQ(side->Count("showBanner"), 0);
    EXPECT_EQ(side->Count("showVideo"), 1);
    EXPECT_EQ(outcome.succeeded, 1);
}

// A video that started shows the prompt toast first and then the toast of its result; a failed one
// shows a single toast saying that there is no ad.
TEST_F(AdsTest, RewardedVideoAnswersRunExactlyOneCallbackWithItsToast) {
    struct Case {
        VideoResult result;
        int succeeded;
        int failed;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {VideoResult::Complete, 1, 0, {"观看完整视频可获得奖励", "成功获得奖励"}},
        {VideoResult::Close, 0, 1, {"观看完整视频可获得奖励", "未观看完整视频无法获得奖励"}},
        {VideoResult::Fail, 0, 1, {"暂时无广告"}},
    };
    for (const Case& c : cases) {
        SetUp();
        ADManager* ads = Start(1, c.result);
        Outcome outcome;
        ads->showVideo(outcome.Success(), outcome.Failure());
        EXPECT_EQ(outcome.succeeded + outcome.failed, 0) << "the answer comes later";
        Engine::RunFrames(3);
        EXPECT_EQ(outcome.succeeded, c.succeeded);
        EXPECT_EQ(outcome.failed, c.failed);
        EXPECT_EQ(toasts, c.toasts);
        TearDown();
        // Emptied by hand so that the next case compares only its own toasts.
        toasts.clear();
    }
}

// The second request replaces the callbacks of the first. Both videos are answered, but the first
// answer already uses up the remaining pair, so the second answer finds nothing to pay.
TEST_F(AdsTest, TwoRequestsBeforeTheAnswerLeaveOnlyTheSecondPair) {
    ADManager* ads = Start(2);
    Outcome first, second;
    ads->showVideo(first.Success(), first.Failure());
    ads->showVideo(second.Success(), second.Failure());
    Engine::RunFrames(3);
    EXPECT_EQ(side->Count("showVideo"), 2);
    EXPECT_EQ(first.succeeded + first.failed, 0);
    EXPECT_EQ(second.succeeded, 1) << "the second complete answer pays nothing more";
    EXPECT_EQ(second.failed, 0);
}

TEST_F(AdsTest, RepeatedOrLateAnswersPayNothingMore) {
    // With Ask the test sends the answers itself, which lets it repeat one and add a contradicting
    // one within the same frame.
    ADManager* ads = Start(1, VideoResult::Ask);
    Outcome outcome;
    ads->showVideo(outcome.Success(), outcome.Failure());
    engine::NativeCall::SendMessage("ADManager", "onVideoComplete", "");
    engine::NativeCall::SendMessage("ADManager", "onVideoComplete", "");
    engine::NativeCall::SendMessage("ADManager", "onVideoClose", "");
    Engine::Frame();
    EXPECT_EQ(outcome.succeeded, 1);
    EXPECT_EQ(outcome.failed, 0);
}

TEST_F(AdsTest, CompletionWithoutTheNamedObjectPaysNothing) {
    ADManager* ads = Start(1, VideoResult::Ask);
    Outcome outcome;
    ads->showVideo(outcome.Success(), outcome.Failure());
    // The payout depends on finding an object named "ADManager", so the rename blocks it even
    // though onVideoComplete is called directly on the living component.
    ads->gameObject()->name = "Renamed";
    ads->onVideoComplete();
    EXPECT_EQ(outcome.succeeded, 0);
    EXPECT_TRUE(engine::Log::Contains("ADManager"));
}

TEST_F(AdsTest, AnInterstitialInsideTheIntervalIsDroppedAndTheNextAfterItShows) {
    ADManager* ads = Start(3); // first at once, then every 2 s
    // The times below rest on this 2 s interval: the request after 1 s falls inside it, the one
    // after 1 + 1.5 = 2.5 s outside.
    ASSERT_EQ(ads->insertTimeLimit, 2);
    ads->showInsert();
    EXPECT_EQ(side->Count("showInsert"), 1);
    Engine::RunFor(1.0f);
    ads->showInsert();
    EXPECT_EQ(side->Count("showInsert"), 1);
    EXPECT_TRUE(engine::Log::Contains("==插屏间隔未到=="));
    Engine::RunFor(1.5f);
    EXPECT_EQ(side->Count("showInsert"), 1) << "a dropped request is not queued";
    ads->showInsert();
    EXPECT_EQ(side->Count("showInsert"), 2);
}

TEST_F(AdsTest, TheIntervalRunsOnUnscaledTime) {
    ADManager* ads = Start(3);
    ads->showInsert();
    // Scaled time stands still from here on. The second interstitial can show after 2.1 s only if
    // the 2 s interval is measured in unscaled time.
    engine::Time::timeScale = 0;
    Engine::RunFor(2.1f);
    ads->showInsert();
    EXPECT_EQ(side->Count("showInsert"), 2);
}

TEST_F(AdsTest, AdTypesSetTheFirstDelayAndTheInterval) {
    struct Case {
        int adType;
        float firstDelay;
        int interval;
    };
    // Columns are the ad type, the seconds before the first interstitial and the seconds between
    // later ones: type 1 waits 120 s and then keeps 60 s apart.
    const Case cases[] = {{1, 120, 60}, {2, 120, 30}, {3, 0, 2}, {0, 0, 0}};
    for (const Case& c : cases) {
        SetUp();
        engine::DesktopNativeSide::Options options;
        options.adType = c.adType;
        options.receiver = "ADManager";
        // The native side must be in place before the manager is created, since ggtype and the
        // first delay are read before a frame has run. The interval is checked only after the
        // first frame.
        engine::NativeCall::SetSide(std::make_unique<engine::DesktopNativeSide>(options));
        auto* object = engine::Resources::Instantiate("ADManager");
        auto* ads = object->GetComponent<ADManager>();
        EXPECT_EQ(ads->ggtype, c.adType);
        EXPECT_EQ(ads->insertTimeCount, c.firstDelay) << c.adType;
        Engine::Frame();
        EXPECT_EQ(ads->insertTimeLimit, c.interval) << c.adType;
        TearDown();
    }
}

TEST_F(AdsTest, BuildsForAbroadUseAdTypeThree) {
    ADManager* ads = Start(0);
    // Outside the domestic builds the native side's ad type, here 0, is overruled.
    ads->isGuoNei = false;
    EXPECT_EQ(ads->getGGType(), 3);
    EXPECT_TRUE(engine::Log::Contains("==ggtype==3"));
}

TEST_F(AdsTest, BuildsForAbroadShowAPeriodicInterstitial) {
    ADManager* ads = Start(3);
    ads->isGuoNei = false;
    // The test makes no request itself; 5.5 s hold exactly one period of 5 s, so the single
    // interstitial comes from the timer.
    ads->inserttime = 5;
    Engine::RunFor(5.5f);
    EXPECT_EQ(side->Count("showInsert"), 1);
}

TEST_F(AdsTest, TheBannerIsShownAgainEveryInterval) {
    ADManager* ads = Start(1);
    ads->bannertimejg = 3;
    // Each run goes slightly beyond the interval, to leave room for the frame steps: 3.05 s passes
    // the first banner and 6.1 s the second.
    Engine::RunFor(3.05f);
    EXPECT_EQ(side->Count("showBanner"), 1);
    Engine::RunFor(3.05f);
    EXPECT_EQ(side->Count("showBanner"), 2);
}

TEST_F(AdsTest, PanelInterstitialForAPanelWithoutARowDoesNothing) {
    ADManager* ads = Start(3);
    // This is a copy of the map, so a row added by looking up the unknown panel would show as a
    // difference.
    const auto before = PathData::currentADID();
    ads->DelayShowInsertID(std::string("NoSuchPanel"));
    Engine::RunFor(2);
    EXPECT_EQ(side->Count("showInsert"), 0);
    EXPECT_EQ(PathData::currentADID(), before);
    EXPECT_EQ(PathData::currentADID().count("NoSuchPanel"), 0u);
}

TEST_F(AdsTest, PanelPositionsRotateAndWrap) {
    ADManager* ads = Start(3);
    // Without this the 2 s interval would drop requests that follow each other after 0.9 s.
    ads->insertTimeLimit = 0;
    struct Case {
        std::string panel;
        std::vector<int> counters;
    };
    // The counter goes up before it is used, so the first request takes position 0. The knapsack
    // panel wraps after two positions, the gift bag panel after three.
    const Case cases[] = {
        {PathData::UIPanel_KnapsackPanel, {0, 1, 0, 1}},
        {PathData::GiftBagPanel, {0, 1, 2, 0}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.counters.size(); ++i) {
            // Leaves only this request's lines in the log, so a position named in an earlier round
            // cannot satisfy the check.
            engine::Log::ClearCapture();
            ads->DelayShowInsertID(c.panel);
            const int counter = PathData::currentADID().at(c.panel);
            EXPECT_EQ(counter, c.counters[i]) << c.panel << " request " << i;
            Engine::RunFor(0.9f);
            EXPECT_TRUE(engine::Log::Contains("Interstitial for position " +
                                              PathData::OPPOID().at(c.panel)[counter]));
        }
    }
    // Four requests for each of the two panels, none of them dropped.
    EXPECT_EQ(side->Count("showInsert"), 8);
}

TEST_F(AdsTest, PanelInterstitialComesAfterPointEightSeconds) {
    ADManager* ads = Start(3);
    ads->DelayShowInsertID(PathData::UIPanel_SettingPanel);
    // 0.7 s is just before the 0.8 s delay, and the further 0.2 s make 0.9 s, just after it.
    Engine::RunFor(0.7f);
    EXPECT_EQ(side->Count("showInsert"), 0);
    Engine::RunFor(0.2f);
    EXPECT_EQ(side->Count("showInsert"), 1);
}

TEST_F(AdsTest, OnTheMiChannelEveryPanelGetsAnInterstitial) {
    ADManager* ads = Start(3);
    ads->isMi = true;
    ads->DelayShowInsertID(std::string("NoSuchPanel"));
    Engine::RunFor(0.9f);
    EXPECT_EQ(side->Count("showInsert"), 1);
    // The panel's position counter keeps its starting value of -1: this path does not go through
    // the rotation.
    EXPECT_EQ(PathData::currentADID().at(PathData::UIPanel_KnapsackPanel), -1);
}

TEST_F(AdsTest, DelayedCallsRunOnceWhenDueEvenWhilePaused) {
    ADManager* ads = Start(0);
    int runs = 0;
    ads->DelayCall([&runs] { ++runs; }, 0.5f);
    // With scaled time stopped the 0.5 s delay must still run out: not yet after 0.4 s, but after
    // 0.6 s. The last second shows that the call does not repeat.
    engine::Time::timeScale = 0;
    Engine::RunFor(0.4f);
    EXPECT_EQ(runs, 0);
    Engine::RunFor(0.2f);
    EXPECT_EQ(runs, 1);
    Engine::RunFor(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(AdsTest, DelayShowInsertTwiceShowsOnceAtTheLaterTime) {
    ADManager* ads = Start(3);
    ads->DelayShowInsert(0.5f);
    Engine::RunFor(0.3f);
    // The second request replaces the first and moves the due time from 0.5 s to 0.8 s. Hence
    // nothing at 0.6 s, one interstitial at 0.9 s and no further one afterwards.
    ads->DelayShowInsert(0.5f);
    Engine::RunFor(0.3f);
    EXPECT_EQ(side->Count("showInsert"), 0);
    Engine::RunFor(0.3f);
    EXPECT_EQ(side->Count("showInsert"), 1);
    Engine::RunFor(3);
    EXPECT_EQ(side->Count("showInsert"), 1);
}

// Two conditions must hold together, the is233 flag and a large enough _233InsertTime. The three
// rounds satisfy neither, then only the flag, then both.
TEST_F(AdsTest, The233ClickInterstitialWaitsForItsGate) {
    ADManager* ads = Start(3);
    ads->DelayShow233Insert(false);
    Engine::RunFor(0.6f);
    EXPECT_EQ(side->Count("showInsert"), 0) << "not the 233 channel";
    ads->is233 = true;
    ads->DelayShow233Insert(false);
    Engine::RunFor(0.6f);
    EXPECT_EQ(side->Count("showInsert"), 0) << "gate not open yet";
    ads->_233InsertTime = 421;
    ads->DelayShow233Insert(false);
    Engine::RunFor(0.6f);
    EXPECT_EQ(side->Count("showInsert"), 1);
    // Showing the interstitial starts the count again, so another one has to wait for the gate
    // anew.
    EXPECT_LT(ads->_233InsertTime, 1);
}

TEST_F(AdsTest, AnalyticsEventsLandInTheDataFolder) {
    ADManager* ads = Start(0);
    ads->onEvent("enterGame");
    ads->onEvent("finshMisson_3");
    // Read while the manager is still alive and without a frame in between, so each event must
    // reach the file during onEvent, as one JSON object a line.
    std::ifstream in(folder / "analytics.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);)
        names.push_back(nlohmann::json::parse(line).at("name"));
    EXPECT_EQ(names, (std::vector<std::string>{"enterGame", "finshMisson_3"}));
}

TEST_F(AdsTest, ASecondADManagerDestroysItself) {
    ADManager* ads = Start(1);
    auto* second = engine::Resources::Instantiate("ADManager");
    second->name = "ADManager";
    // The duplicate is gone once this frame has run, and the static instance still points to the
    // first manager.
    Engine::Frame();
    EXPECT_EQ(ADManager::instance.Get(), ads);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<ADManager>().size(), 1u);
}

TEST_F(AdsTest, TheSplashLogoShowsForTwoAndAHalfSecondsInDomesticBuilds) {
    ADManager* ads = Start(1);
    auto* splash = ads->GetTransform()->Find("Canvas_AD/Image")->GetGameObject();
    EXPECT_TRUE(splash->ActiveSelf());
    // Slightly more than the 2.5 s for which the logo stays.
    Engine::RunFor(2.6f);
    EXPECT_FALSE(splash->ActiveSelf());
}

TEST_F(AdsTest, ExitConfirmedByTheNativeSideRunsTheRegisteredCallback) {
    ADManager* ads = Start(3);
    int exits = 0;
    ads->reigstExitCb([&exits] { ++exits; });
    ads->exitGame();
    Engine::Frame();
    EXPECT_EQ(exits, 1);
    // Leaving asks for an interstitial before it asks the native side to exit, and the order of
    // the two calls is checked.
    EXPECT_EQ(side->calls, (std::vector<std::string>{"showInsert", "exitGame"}));
}

// Start is not called, so there is no manager. The failure callback must run within the call
// itself, without a frame, so that the caller is not left waiting.
TEST_F(AdsTest, WithoutADManagerARewardedVideoFails) {
    Outcome outcome;
    NativeBridge::Instance().ShowVideoAd(outcome.Success(), outcome.Failure());
    EXPECT_EQ(outcome.succeeded, 0);
    EXPECT_EQ(outcome.failed, 1);
}

TEST_F(AdsTest, BridgeRoutesToTheService) {
    Start(1);
    IBridge& bridge = NativeBridge::Instance().Bridge();
    bridge.showBannerAd();
    bridge.toastShow("hi");
    bridge.startLevel("1");
    // startLevel reaches the native side as an analytics event, not as a call of its own.
    EXPECT_EQ(side->calls, (std::vector<std::string>{"showBanner", "androidToast", "onEvent"}));
    EXPECT_EQ(NativeBridge::Instance().packageName, "org.game.example");
    EXPECT_EQ(bridge.getAderStrategy(), 1);
}

} // namespace
