/*
 * Drives the desktop native side by method name, the way game code would, and checks what comes
 * back. Side() builds one with a chosen ad type and video result, and the tests call it directly
 * instead of installing it. Answers for the game are queued as messages to the object named
 * "Receiver", so a test has to run an engine frame before the Receiver component has recorded
 * them. Other effects are read where they land: the ad overlay, the captured log, the toast
 * handler and a file in the data folder.
 */
#include "engine/platform/desktop/DesktopNativeSide.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/NativeCall.h"
#include "engine/platform/NativeToast.h"
#include "engine/platform/Settings.h"
#include "engine/platform/desktop/DesktopAdOverlay.h"
#include "engine/ui/UISystems.h"
#include "engine/ui/UITestDriver.h"
#include "tests/engine/platform/TempFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using VideoResult = DesktopNativeSide::VideoResult;

namespace {

// Names are matched letter for letter, so each must stay spelt as the side sends it. A message not
// listed here is never recorded, and the exact comparisons below would not see it.
const char* const kVideoMessages[] = {"onVideoShow",
                                      "onVideoComplete",
                                      "onVideoClose",
                                      "onVideoFailed",
                                      "onRetrurnBtnStr",
                                      "onExitGame",
                                      "enterVivoGameCenterSucccess"};

class Receiver : public Behaviour {
public:
    void Awake() override {
        // The lambda copies the pointer, not a reference to the loop variable, which is gone long
        // before a message arrives. The text it points to is a literal and lives as long as the
        // program.
        for (const char* method : kVideoMessages)
            RegisterMethod(method, [this, method](const MessageArg& arg) {
                messages.push_back(method);
                // std::get throws if the message carries anything but a string, so each of the
                // listed messages has to be sent with a string argument.
                arguments.push_back(std::get<std::string>(arg));
            });
    }
    // Filled together with arguments: the same index in both lists belongs to the same message, in
    // order of arrival.
    std::vector<std::string> messages;
    std::vector<std::string> arguments;
};

class DesktopSideTest : public ::testing::Test {
protected:
    // Engine state is global, so it is reset before anything is built. The log capture is cleared
    // after that, so Log::Contains finds only lines written from here on.
    void SetUp() override {
        Engine::Reset();
        InstallUI();
        Log::ClearCapture();
        DataFolder::SetCurrent(folder.Path());
        NativeCall::SetSide(nullptr); // hooks the message delivery into the loop
        // The object's name has to equal options.receiver in Side(), because messages are
        // addressed by that name.
        receiver = GameObject::Create("Receiver")->AddComponent<Receiver>();
    }
    void TearDown() override {
        // The toast test installs a handler that refers to a local of its own body. That local is
        // already gone here, so the handler must be dropped before anything else can raise a
        // toast.
        NativeToast::SetHandler(nullptr);
        Engine::Reset();
    }
    DesktopNativeSide Side(VideoResult result, int adType = 1) {
        DesktopNativeSide::Options options;
        options.adType = adType;
        options.videoResult = result;
        options.receiver = "Receiver";
        options.pictureFolder = std::filesystem::path(Resources::ContentRoot()) / "ads";
        return DesktopNativeSide(options);
    }
    // A file that cannot be opened gives an empty list, so a missing file shows up as a wrong line
    // count in the caller.
    std::vector<std::string> Lines(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // As a member it outlives TearDown, so the engine is reset before the folder is deleted.
    TempFolder folder;
    // Belongs to its GameObject and is not deleted here; it is valid until the engine is reset.
    Receiver* receiver = nullptr;
};

// Runs the path from command line to options. "--ads 7", for example, makes Parse return an error,
// and FromSettings then gives ad type 0 and Complete, just as with no arguments.
TEST(DesktopSideOptions, ReadFromTheCommandLineWithDefaultsAndBadValuesRefused) {
    struct Case {
        std::vector<const char*> args;
        int adType;
        VideoResult result;
        bool refused;
    };
    const Case cases[] = {
        {{}, 0, VideoResult::Complete, false},
        {{"--ads", "2", "--ad-result", "ask"}, 2, VideoResult::Ask, false},
        {{"--ads", "3", "--ad-result", "close"}, 3, VideoResult::Close, false},
        {{"--ad-result", "fail"}, 0, VideoResult::Fail, false},
        {{"--ads", "7"}, 0, VideoResult::Complete, true},
        {{"--ad-result", "maybe"}, 0, VideoResult::Complete, true},
    };
    for (const Case& c : cases) {
        Settings settings;
        std::vector<const char*> args = c.args;
        // Parse expects the program name first, as in argv, so one is put in front of the options.
        args.insert(args.begin(), "castaway");
        // A refused command line leaves no options: the defaults.
        EXPECT_EQ(settings.Parse(static_cast<int>(args.size()), args.data()).empty(), !c.refused);
        const auto options = DesktopNativeSide::Options::FromSettings(settings, "ADManager");
        EXPECT_EQ(options.adType, c.adType);
        EXPECT_EQ(options.videoResult, c.result);
        EXPECT_EQ(options.receiver, "ADManager");
    }
}

TEST_F(DesktopSideTest, AnswersTheAdTypeOnTheActivity) {
    // Type 2 differs from the default of 1 in Side(), so the answer can only come from the option.
    auto side = Side(VideoResult::Complete, 2);
    EXPECT_EQ(std::get<int>(side.CallOnActivity("getGGtype", {})), 2);
}

TEST_F(DesktopSideTest, RewardedVideoAnswersFollowTheSetting) {
    struct Case {
        VideoResult result;
        std::vector<std::string> messages;
    };
    // A failed video never opens, so onVideoFailed comes without onVideoShow. The other two
    // results open first and then end.
    const Case cases[] = {
        {VideoResult::Complete, {"onVideoShow", "onVideoComplete"}},
        {VideoResult::Fail, {"onVideoFailed"}},
        {VideoResult::Close, {"onVideoShow", "onVideoClose"}},
    };
    for (const Case& c : cases) {
        // One receiver serves all the cases, so what the previous case recorded has to go first.
        receiver->messages.clear();
        auto side = Side(c.result);
        side.CallStatic("Main", "showVideo", {});
        EXPECT_TRUE(receiver->messages.empty()) << "answers come as queued messages";
        Engine::Frame();
        EXPECT_EQ(receiver->messages, c.messages);
    }
}

// With Ask the outcome stays open until a button is tapped. One side serves all three rounds,
// which also shows that a new video can start after each kind of answer.
TEST_F(DesktopSideTest, AskShowsAVideoScreenWhoseButtonsChooseTheAnswer) {
    struct Case {
        std::string button;
        std::string message;
    };
    const Case cases[] = {
        {DesktopAdOverlay::kWatchButton, "onVideoComplete"},
        {DesktopAdOverlay::kCloseEarlyButton, "onVideoClose"},
        {DesktopAdOverlay::kNoVideoButton, "onVideoFailed"},
    };
    auto side = Side(VideoResult::Ask);
    for (const Case& c : cases) {
        receiver->messages.clear();
        side.CallStatic("Main", "showVideo", {});
        // Delivers onVideoShow; the second message must not exist until a button is tapped.
        Engine::Frame();
        ASSERT_TRUE(DesktopAdOverlay::Get().VideoShown());
        EXPECT_EQ(receiver->messages, (std::vector<std::string>{"onVideoShow"}));
        ASSERT_TRUE(UITestDriver::Tap(c.button)) << c.button;
        // The tap only queues its answer, so another frame is needed to deliver it.
        Engine::Frame();
        EXPECT_FALSE(DesktopAdOverlay::Get().VideoShown());
        EXPECT_EQ(receiver->messages, (std::vector<std::string>{"onVideoShow", c.message})) << c.button;
    }
}

TEST_F(DesktopSideTest, AskedVideoLeftRunningCompletesAfterItsCountdown) {
    auto side = Side(VideoResult::Ask);
    side.CallStatic("Main", "showVideo", {});
    // Stops half a second before the countdown ends, and the next run of one second finishes half
    // a second after it. The margins keep frame rounding from deciding the result.
    Engine::RunFor(DesktopAdOverlay::kVideoSeconds - 0.5f);
    EXPECT_EQ(receiver->messages, (std::vector<std::string>{"onVideoShow"}));
    Engine::RunFor(1.0f);
    EXPECT_EQ(receiver->messages, (std::vector<std::string>{"onVideoShow", "onVideoComplete"}));
}

TEST_F(DesktopSideTest, InterstitialCoversTheScreenForAWhileAndBannersShowUntilHidden) {
    auto side = Side(VideoResult::Complete);
    side.CallStatic("Main", "showInsert", {});
    side.CallStatic("Main", "showBanner", {});
    Engine::Frame();
    EXPECT_TRUE(DesktopAdOverlay::Get().InterstitialShown());
    EXPECT_TRUE(DesktopAdOverlay::Get().BannerShown());
    EXPECT_TRUE(Log::Contains("Native Main.showInsert()"));
    // The extra tenth of a second carries the clock past the end of the interstitial. The banner
    // has no time limit and must still be there.
    Engine::RunFor(DesktopAdOverlay::kInterstitialSeconds + 0.1f);
    EXPECT_FALSE(DesktopAdOverlay::Get().InterstitialShown());
    EXPECT_TRUE(DesktopAdOverlay::Get().BannerShown());
    // Checked without running a frame: hiding the banner takes effect within the call.
    side.CallStatic("Main", "hideBanner", {});
    EXPECT_FALSE(DesktopAdOverlay::Get().BannerShown());
}

// Four calls must give three lines, because the call without a name only logs a complaint. The
// quotes in the second name have to be escaped for its line to parse.
TEST_F(DesktopSideTest, AnalyticsEventsAreAppendedAsJsonLinesInTheDataFolder) {
    auto side = Side(VideoResult::Complete);
    side.CallStatic("Main", "onEvent", {std::string("enterGame")});
    side.CallStatic("Main", "onEvent", {std::string("killAnimal_\"Rex\"")});
    // The byte 0xFF is never valid in UTF-8. It must be written as the replacement character
    // U+FFFD, whose bytes are EF BF BD, instead of making the JSON writer fail.
    side.CallStatic("Main", "onEvent", {std::string("bad\xff")});
    side.CallStatic("Main", "onEvent", {});
    const auto lines = Lines(folder / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    const std::vector<std::string> names = {"enterGame", "killAnimal_\"Rex\"", "bad\xEF\xBF\xBD"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto line = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(line.at("name"), names[i]);
        // The time differs from run to run, so only its length is compared: the 20 characters of a
        // UTC time in whole seconds.
        EXPECT_EQ(line.at("time").get<std::string>().size(), std::string("2024-03-05T01:02:03Z").size());
    }
    EXPECT_TRUE(Log::Contains("onEvent needs an event name"));
}

TEST_F(DesktopSideTest, ToastsGoToTheInstalledToast) {
    std::vector<std::string> toasts;
    NativeToast::SetHandler([&](const std::string& text) { toasts.push_back(text); });
    auto side = Side(VideoResult::Complete);
    // No frame is run before the check: a toast reaches its handler during the call, unlike the
    // queued messages.
    side.CallStatic("Main", "androidToast", {std::string("成功获得奖励")});
    EXPECT_EQ(toasts, (std::vector<std::string>{"成功获得奖励"}));
}

// The answer is one string of "key,value" parts separated by semicolons. Each picture path is cut
// out of it and must name an existing file under the ads folder given in Side().
TEST_F(DesktopSideTest, NativeImageAdsAnswerWithShippedPictures) {
    auto side = Side(VideoResult::Complete);
    side.CallStatic("Main", "showNativeImage_selfId",
                    {std::string("0"), std::string("1;2;3;4"), std::string(""), 0});
    Engine::Frame();
    ASSERT_EQ(receiver->messages, (std::vector<std::string>{"onRetrurnBtnStr"}));
    // The assertion above guarantees an entry, so front() is valid.
    const std::string& answer = receiver->arguments.front();
    EXPECT_NE(answer.find("clickBnText,"), std::string::npos);
    for (const char* key : {";logo,file://", ";img,file://", ";icon,file://"}) {
        const auto at = answer.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        const auto start = at + std::string(key).size() - 1;
        const auto path = answer.substr(start, answer.find(';', start) - start);
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    }
}

// The list is compared exactly, so it proves both the order of the two answers and that the
// unknown call sends no message, only a log line.
TEST_F(DesktopSideTest, ExitAndGameCentreAreAnsweredAndUnknownCallsWarn) {
    auto side = Side(VideoResult::Complete);
    side.CallStatic("Main", "exitGame", {});
    side.CallStatic("Main", "enterVivoGameCenter", {});
    side.CallStatic("Main", "noSuchCall", {});
    Engine::Frame();
    EXPECT_EQ(receiver->messages, (std::vector<std::string>{"onExitGame", "enterVivoGameCenterSucccess"}));
    EXPECT_TRUE(Log::Contains("no method Main.noSuchCall()"));
}

} // namespace
