/*
 * Simulates ads with three panels on one canvas that survives scene loads. Awake builds the panels
 * hidden, so it must have run before the other methods; the Show methods then reveal them, and
 * Update counts down the two that close by themselves. Button clicks arrive in OnButton by object
 * name. A video ends through FinishVideo, whether by click or by timeout, and that passes the
 * outcome to the callback given to ShowVideo.
 */
#include "engine/platform/desktop/DesktopAdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace engine {
namespace {

constexpr int kTopMost = 30000;

// The cast is unchecked, so pass only objects created with a RectTransform, as the helpers below
// do.
RectTransform* RectOf(GameObject* object) {
    return static_cast<RectTransform*>(object->GetTransform());
}

// A child spanning the parent between two anchor points, inset by nothing.
GameObject* Panel(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                  Color color, bool blocksInput) {
    auto* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectOf(object)->SetAnchors(anchorMin, anchorMax);
    RectOf(object)->SetSizeDelta({0, 0});
    RectOf(object)->SetAnchoredPosition({0, 0});
    auto* image = object->AddComponent<Image>();
    image->color = color;
    // The full-screen panels pass true to keep clicks from what lies beneath; the banner passes
    // false.
    image->raycastTarget = blocksInput;
    return object;
}

Text* Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
            const std::string& text, int fontSize) {
    auto* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectOf(object)->SetSizeDelta(size);
    RectOf(object)->SetAnchoredPosition(position);
    auto* label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    // Keeps a caption from catching the click meant for the button under it.
    label->raycastTarget = false;
    return label;
}

// The object name doubles as the button's identity: OnButton compares it with the constants in the
// header.
void AddButton(const std::string& name, Transform* parent, Vector2 position, const std::string& caption) {
    auto* object = GameObject::CreateWith<RectTransform>(name, parent);
    RectOf(object)->SetSizeDelta({360, 90});
    RectOf(object)->SetAnchoredPosition(position);
    object->AddComponent<Image>()->color = {0.2f, 0.45f, 0.85f, 1};
    object->AddComponent<Button>();
    Label("Text", object->GetTransform(), {0, 0}, {360, 90}, caption, 34)->color = Color::white();
}

} // namespace

DesktopAdOverlay& DesktopAdOverlay::Get() {
    static Handle<DesktopAdOverlay> overlay;
    // Tested on each call, so the overlay is built on first use and again if the handle has become
    // empty.
    if (!overlay) {
        auto* root = GameObject::CreateWith<RectTransform>("DesktopAds");
        Object::DontDestroyOnLoad(root);
        root->AddComponent<Canvas>()->sortingOrder = kTopMost;
        overlay = root->AddComponent<DesktopAdOverlay>();
    }
    return *overlay;
}

void DesktopAdOverlay::Awake() {
    Transform* root = GetTransform();
    banner = Panel("Banner", root, {0, 0}, {1, 0}, {0.95f, 0.85f, 0.3f, 1}, false);
    // The anchors span the bottom edge and have no height of their own. The size delta supplies
    // the 120 units, and the pivot at the bottom makes the strip grow upwards.
    RectOf(banner.Get())->SetSizeDelta({0, 120});
    RectOf(banner.Get())->SetPivot({0.5f, 0});
    Label("Text", banner->GetTransform(), {0, 60}, {1200, 100}, "Banner ad", 40)->color = Color::black();
    banner->SetActive(false);

    interstitial = Panel("Interstitial", root, {0, 0}, {1, 1}, {0.1f, 0.1f, 0.15f, 0.92f}, true);
    Label("Text", interstitial->GetTransform(), {0, 80}, {1200, 120}, "Interstitial ad", 64)->color =
        Color::white();
    AddButton(kInterstitialCloseButton, interstitial->GetTransform(), {0, -120}, "Close");
    interstitial->SetActive(false);

    video = Panel("RewardedVideo", root, {0, 0}, {1, 1}, {0, 0, 0, 0.95f}, true);
    Label("Title", video->GetTransform(), {0, 260}, {1400, 100}, "Rewarded video", 64)->color =
        Color::white();
    countdownText = Label("Countdown", video->GetTransform(), {0, 120}, {600, 140}, "", 96);
    countdownText->color = Color::white();
    AddButton(kWatchButton, video->GetTransform(), {-420, -160}, "Watch to the end");
    AddButton(kCloseEarlyButton, video->GetTransform(), {0, -160}, "Close early");
    AddButton(kNoVideoButton, video->GetTransform(), {420, -160}, "No video");
    video->SetActive(false);

    // Comes last, when all four buttons exist.
    Button::BindAll(gameObject(), [this](const std::string& name) { OnButton(name); });
}

void DesktopAdOverlay::ShowBanner() {
    banner->SetActive(true);
}

void DesktopAdOverlay::HideBanner() {
    banner->SetActive(false);
}

void DesktopAdOverlay::ShowInterstitial() {
    // Calling this while the interstitial is already open starts its time afresh.
    interstitialLeft = kInterstitialSeconds;
    interstitial->SetActive(true);
}

void DesktopAdOverlay::ShowVideo(VideoAnswer answer) {
    videoAnswer = std::move(answer);
    videoLeft = kVideoSeconds;
    // Rounds up, so 4.2 seconds left reads "5" and 0.3 reads "1". The text is set here as well as
    // in Update so that the screen does not open with an old number.
    countdownText->text = std::to_string(static_cast<int>(std::ceil(videoLeft)));
    video->SetActive(true);
}

bool DesktopAdOverlay::BannerShown() const {
    return banner->ActiveSelf();
}

bool DesktopAdOverlay::InterstitialShown() const {
    return interstitial->ActiveSelf();
}

bool DesktopAdOverlay::VideoShown() const {
    return video->ActiveSelf();
}

void DesktopAdOverlay::Update() {
    const float dt = Time::unscaledDeltaTime;
    // The subtraction sits behind the ActiveSelf test, so the time runs only while the panel is
    // shown.
    if (interstitial->ActiveSelf() && (interstitialLeft -= dt) <= 0) interstitial->SetActive(false);
    if (video->ActiveSelf()) {
        videoLeft -= dt;
        if (videoLeft <= 0) {
            // Running out of time counts as watching to the end. The return matters because the
            // answer may have opened a new video, whose state this call must leave alone.
            FinishVideo("onVideoComplete");
            return;
        }
        countdownText->text = std::to_string(static_cast<int>(std::ceil(videoLeft)));
    }
}

void DesktopAdOverlay::FinishVideo(const std::string& message) {
    // Hidden before the answer runs; afterwards, this would close a video that the answer had just
    // opened.
    video->SetActive(false);
    Log::Info("Desktop video ad: " + message);
    // The answer may open another video; take it out first.
    auto answer = std::move(videoAnswer);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly.
    videoAnswer = nullptr;
    if (answer) answer(message);
}

void DesktopAdOverlay::OnButton(const std::string& buttonName) {
    if (buttonName == kInterstitialCloseButton)
        interstitial->SetActive(false);
    else if (buttonName == kWatchButton)
        FinishVideo("onVideoComplete");
    else if (buttonName == kCloseEarlyButton)
        FinishVideo("onVideoClose");
    else if (buttonName == kNoVideoButton)
        FinishVideo("onVideoFailed");
}

} // namespace engine
