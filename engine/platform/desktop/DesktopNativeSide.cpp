/*
 * Carries out the ad service's named calls with desktop means. The constructor scans the picture
 * folder and fills a table from method name to handler; CallStatic looks the name up there and
 * runs the handler, while CallOnActivity answers through its return value. Handlers draw on
 * DesktopAdOverlay, write an analytics line, show a toast, or reply through Answer, which sends a
 * message to the receiver named in the options. Handlers that reply capture this object, so it has
 * to stay at its address for as long as they can be called.
 */
#include "engine/platform/desktop/DesktopNativeSide.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/NativeToast.h"
#include "engine/platform/Settings.h"
#include "engine/platform/desktop/AnalyticsLog.h"
#include "engine/platform/desktop/DesktopAdOverlay.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

constexpr const char* kLogoFile = "logo.png";
constexpr const char* kExitMessage = "onExitGame";

// The first argument as text, or null when there are no arguments or the first is of another type.
// The pointer leads into args, so it is good only as long as args is.
const std::string* TextArgument(const NativeArgs& args) {
    return args.empty() ? nullptr : std::get_if<std::string>(&args.front());
}

std::string FileUrl(const std::filesystem::path& path) {
    return "file://" + std::filesystem::absolute(path).lexically_normal().string();
}

} // namespace

DesktopNativeSide::Options DesktopNativeSide::Options::FromSettings(const Settings& settings,
                                                                    std::string receiver) {
    Options options;
    options.receiver = std::move(receiver);
    options.pictureFolder = std::filesystem::path(Resources::ContentRoot()) / "ads";
    // Settings::Parse refuses other values.
    options.adType = settings.GetInt("ads", 0);
    static const std::array<std::pair<const char*, VideoResult>, 4> results = {{
        {"complete", VideoResult::Complete},
        {"fail", VideoResult::Fail},
        {"close", VideoResult::Close},
        {"ask", VideoResult::Ask},
    }};
    const std::string result = settings.GetString("ad-result", "complete");
    // Compared as text, since result is a std::string. A value outside the table leaves
    // videoResult at its default, Complete.
    const auto found = std::find_if(results.begin(), results.end(),
                                    [&](const auto& entry) { return result == entry.first; });
    if (found != results.end()) options.videoResult = found->second;
    return options;
}

// The parameter hides the member of the same name and has already been moved from in the body, so
// the body must read this->options.
DesktopNativeSide::DesktopNativeSide(Options options) : options(std::move(options)) {
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty walk, which ends in the
    // warning below instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(this->options.pictureFolder, error)) {
        // The extension is matched by exact case, so "a.PNG" is passed over, as are subfolders.
        if (!entry.is_regular_file() || entry.path().extension() != ".png") continue;
        // The logo is kept out of the pictures, so it never takes a turn as an ad.
        if (entry.path().filename() == kLogoFile)
            logo = entry.path();
        else
            pictures.push_back(entry.path());
    }
    // A directory walk has no fixed order; sorting makes the rotation the same on each run.
    std::sort(pictures.begin(), pictures.end());
    if (pictures.empty()) Log::Warning("No native ad pictures in " + this->options.pictureFolder.string());

    auto interstitial = [](const NativeArgs&) { DesktopAdOverlay::Get().ShowInterstitial(); };
    auto banner = [](const NativeArgs&) { DesktopAdOverlay::Get().ShowBanner(); };
    // For calls that need no desktop effect. Having an entry keeps them from being reported as
    // unknown.
    auto nothing = [](const NativeArgs&) {};
    auto nativeImage = [this](const NativeArgs&) { Answer("onRetrurnBtnStr", NextNativeImageAnswer()); };
    // Keys are matched letter for letter, so odd spellings must stay as the callers write them.
    methods = {
        {"showVideo", [this](const NativeArgs&) { ShowVideo(); }},
        {"showInsert", interstitial},
        {"showInsertIdIndex", interstitial},
        {"showInsertSzie", interstitial},
        {"FullScreenVideo", interstitial},
        {"showBanner", banner},
        {"showNativeBanner", banner},
        {"hideBanner", [](const NativeArgs&) { DesktopAdOverlay::Get().HideBanner(); }},
        {"showNative", nothing},
        {"hideNative", nothing},
        {"showNativeImage_self", nativeImage},
        {"showNativeImage_selfId", nativeImage},
        {"nativeImageBtnClicked_self", nothing},
        {"onEvent",
         [](const NativeArgs& args) {
             if (const std::string* name = TextArgument(args))
                 AnalyticsLog::Append(DataFolder::Current(), *name);
             else
                 Log::Warning("onEvent needs an event name");
         }},
        {"androidToast",
         [](const NativeArgs& args) {
             if (const std::string* text = TextArgument(args)) NativeToast::Show(*text);
         }},
        {"exitGame", [this](const NativeArgs&) { Answer(kExitMessage); }},
        {"more", nothing},
        {"yszc", nothing},
        {"haoping", nothing},
        {"slts", nothing},
        {"enterVivoGameCenter", [this](const NativeArgs&) { Answer("enterVivoGameCenterSucccess"); }},
    };
}

NativeValue DesktopNativeSide::CallStatic(std::string_view className, std::string_view method,
                                          const NativeArgs& args) {
    // The map's std::less<> lets a string_view be looked up without building a string.
    const auto found = methods.find(method);
    if (found == methods.end()) {
        Log::Warning("Desktop native side: no method " + std::string(className) + "." +
                     DescribeNativeCall(method, args));
        return {};
    }
    // Logged before the handler runs, so the call stands in the log ahead of whatever it causes.
    Log::Info("Native " + std::string(className) + "." + DescribeNativeCall(method, args));
    found->second(args);
    // Results travel as messages to the receiver, so the returned value is empty for known and
    // unknown methods alike.
    return {};
}

NativeValue DesktopNativeSide::CallOnActivity(std::string_view method, const NativeArgs& args) {
    if (method == "getGGtype") return options.adType;
    Log::Warning("Desktop native side: no activity method " + DescribeNativeCall(method, args));
    return {};
}

std::string DesktopNativeSide::NextNativeImageAnswer() {
    if (pictures.empty()) return {};
    // Each call uses up one picture, also when made from outside: with three pictures the turns go
    // 0, 1, 2, 0. Without pictures the answer is empty, and it is still sent.
    const std::string picture = FileUrl(pictures[nextPicture++ % pictures.size()]);
    std::string answer = "clickBnText,查看详情";
    if (!logo.empty()) answer += ";logo," + FileUrl(logo);
    // The same picture serves as image and icon; the logo entry is present only when logo.png was
    // found.
    return answer + ";img," + picture + ";icon," + picture;
}

void DesktopNativeSide::Answer(const std::string& message, const std::string& argument) {
    NativeCall::SendMessage(options.receiver, message, argument);
}

void DesktopNativeSide::ShowVideo() {
    // A video that plays sends onVideoShow before its outcome; a failed one sends onVideoFailed
    // alone.
    switch (options.videoResult) {
    case VideoResult::Complete:
        Answer("onVideoShow");
        Answer("onVideoComplete");
        break;
    case VideoResult::Fail:
        Answer("onVideoFailed");
        break;
    case VideoResult::Close:
        Answer("onVideoShow");
        Answer("onVideoClose");
        break;
    case VideoResult::Ask:
        // Here the outcome comes later, when the player chooses on the video screen, so CallStatic
        // returns before it is known.
        Answer("onVideoShow");
        // The screen may outlive this side; it answers the receiver by name.
        DesktopAdOverlay::Get().ShowVideo([receiver = options.receiver](const std::string& message) {
            NativeCall::SendMessage(receiver, message, {});
        });
        break;
    }
}

} // namespace engine
