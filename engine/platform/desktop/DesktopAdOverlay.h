#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Text;

// What the desktop stand-in for the phone's ad service draws: a banner strip at the bottom, an
// interstitial that covers the screen until closed (or for a few seconds), and a simulated rewarded
// video with a countdown and the player's choice of outcome. Lives on its own top-most canvas, kept
// across scene loads. Countdowns run on unscaled time.
class DesktopAdOverlay : public Behaviour {
public:
    static constexpr float kInterstitialSeconds = 3.0f;
    static constexpr float kVideoSeconds = 5.0f;
    // Names of the video screen's buttons.
    static inline const std::string kWatchButton = "watch_bt";
    static inline const std::string kCloseEarlyButton = "closeEarly_bt";
    static inline const std::string kNoVideoButton = "noVideo_bt";
    static inline const std::string kInterstitialCloseButton = "insertClose_bt";

    // The outcome message of a video: "onVideoComplete", "onVideoClose" or "onVideoFailed".
    using VideoAnswer = std::function<void(const std::string& message)>;

    // The overlay object ("DesktopAds"), created on first use.
    static DesktopAdOverlay& Get();

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    // Opens the video screen; a screen already open is replaced without an answer.
    void ShowVideo(VideoAnswer answer);

    bool BannerShown() const;
    bool InterstitialShown() const;
    bool VideoShown() const;

    void Awake() override;
    void Update() override;

private:
    void FinishVideo(const std::string& message);
    void OnButton(const std::string& buttonName);

    Handle<GameObject> banner;
    Handle<GameObject> interstitial;
    Handle<GameObject> video;
    Handle<Text> countdownText;
    float interstitialLeft = 0;
    float videoLeft = 0;
    VideoAnswer videoAnswer;
};

} // namespace engine
