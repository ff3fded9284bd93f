#pragma once

#include "engine/platform/NativeCall.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Settings;

// Our own stand-in for the phone's advertising and analytics service. It answers the ad service's named
// calls on any class name: the ad type (getGGtype on the activity), rewarded videos (by a setting, or by
// the player on a simulated video screen), interstitials and banners (logged and drawn by
// DesktopAdOverlay), native image ads (entries naming local pictures), toasts (NativeToast) and analytics
// events (AnalyticsLog in the data folder). Answers are sent to the receiver object as native messages.
class DesktopNativeSide : public NativeSide {
public:
    enum class VideoResult { Complete, Fail, Close, Ask };

    struct Options {
        int adType = 0;
        VideoResult videoResult = VideoResult::Complete;
        std::string receiver;                // object name the answers go to
        std::filesystem::path pictureFolder; // the .png pictures native image ads name

        // From --ads 0..3 (default 0) and --ad-result complete|fail|close|ask (default complete), as
        // Settings::Parse accepts them. Pictures come from <content root>/ads.
        static Options FromSettings(const Settings& settings, std::string receiver);
    };

    explicit DesktopNativeSide(Options options);

    NativeValue CallStatic(std::string_view className, std::string_view method,
                           const NativeArgs& args) override;
    NativeValue CallOnActivity(std::string_view method, const NativeArgs& args) override;

    const Options& GetOptions() const { return options; }
    // The answer the next native image ad gets: "clickBnText,...;logo,file://...;img,file://...;icon,...".
    std::string NextNativeImageAnswer();

private:
    using Method = std::function<void(const NativeArgs& args)>;

    void Answer(const std::string& message, const std::string& argument = {});
    void ShowVideo();

    Options options;
    std::map<std::string, Method, std::less<>> methods;
    std::vector<std::filesystem::path> pictures;
    std::filesystem::path logo;
    std::size_t nextPicture = 0;
};

} // namespace engine
