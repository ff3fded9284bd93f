/*
 * Decides when ads may be shown and passes requests to the native side as named calls; the answers
 * come back as messages registered in Awake and run the stored callbacks. Awake keeps a single
 * instance, loads the channel settings and asks for the ad type. Type 0 blocks interstitials,
 * banners and native views, while types 1 to 3 choose the interstitial timing. Update drives the
 * countdowns, the repeated banner and the delayed calls. Each kind of callback has one slot, so a
 * new request replaces the callback of the one before.
 */
#include "game/ads/ADManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/desktop/DesktopNativeSide.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/ChannelSettings.h"
#include "game/ads/Native_Selfad.h"
#include "game/core/PathData.h"

#include <array>
#include <memory>

namespace {

// Both in seconds. Type 1 allows its first interstitial after 120 s and then leaves at least 60 s
// between two.
struct AdTypeTiming {
    float firstInsertDelay; // insertTimeCount at start
    int insertInterval;     // insertTimeLimit
};

// Indexed by ad type - 1.
constexpr std::array<AdTypeTiming, 3> kAdTypes = {{{120, 60}, {120, 30}, {0, 2}}};
constexpr float kSplashSeconds = 2.5f;
constexpr float kPanelInsertDelay = 0.8f;
constexpr float k233InsertDelay = 0.5f;
constexpr float k233ClickGate = 420;
constexpr float kNativeBannerDelay = 30;
constexpr float kNativeRetry = 10;

// Null for a type outside 1 to 3; callers then leave the timing members as they are.
const AdTypeTiming* TimingOf(int adType) {
    return adType >= 1 && adType <= static_cast<int>(kAdTypes.size()) ? &kAdTypes[adType - 1] : nullptr;
}

std::string TextOf(const engine::MessageArg& arg) {
    const auto* text = std::get_if<std::string>(&arg);
    return text ? *text : std::string();
}

// Takes its parameters by value, so the coroutine owns them for the whole wait.
engine::Routine AfterRealtime(float seconds, EventCallBack callback) {
    co_await engine::WaitForSecondsRealtime(seconds);
    callback();
}

} // namespace

void ADManager::RegisterResource() {
    engine::Resources::Register("ADManager", [] {
        auto* root = engine::GameObject::Create("ADManager");
        // ShowSplash finds the logo by the path Canvas_AD/Image, so these two object names must
        // stay as they are there.
        auto* canvas =
            engine::GameObject::CreateWith<engine::RectTransform>("Canvas_AD", root->GetTransform());
        canvas->AddComponent<engine::Canvas>()->sortingOrder = 20000;
        auto* splash = engine::GameObject::CreateWith<engine::RectTransform>("Image", canvas->GetTransform());
        auto* rect = static_cast<engine::RectTransform*>(splash->GetTransform());
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        auto* image = splash->AddComponent<engine::Image>();
        image->color = engine::Color::white();
        // The logo stretches over the whole canvas, so as a raycast target it would take the taps
        // meant for the game below.
        image->raycastTarget = false;
        splash->SetActive(false);
        root->AddComponent<ADManager>();
        return root;
    });
}

void ADManager::Awake() {
    // A second manager removes itself before it registers any message. Start and Update test the
    // instance again, so they do nothing on a duplicate.
    if (instance && instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());

    const ChannelSettings channel = ChannelSettings::Load();
    calssl = channel.calssl;
    Locale_area = channel.Locale_area;
    isOPPO = channel.isOPPO;
    isMi = channel.isMi;
    is233 = channel.is233;
    isApplication = channel.isApplication;
    isDebug = channel.isDebug;
    hasMore = channel.hasMore;
    isGuoNei = Locale_area != 0;

    // The desktop has no phone activity: our own native side answers.
    if (!engine::NativeCall::Side())
        engine::NativeCall::SetSide(std::make_unique<engine::DesktopNativeSide>(
            engine::DesktopNativeSide::Options::FromSettings(engine::Settings::Current(), "ADManager")));

    // Answers are matched by these strings, so their spelling must stay the same as what the
    // native side sends.
    RegisterMethod("onVideoComplete", [this] { onVideoComplete(); });
    RegisterMethod("onVideoFailed", [this] { onVideoFailed(); });
    RegisterMethod("onVideoClose", [this] { onVideoClose(); });
    RegisterMethod("onVideoShow", [this] { onVideoShow(); });
    RegisterMethod("onBannerClose", [this] { onBannerClose(); });
    RegisterMethod("onRetrurnBtnStr",
                   [this](const engine::MessageArg& arg) { onRetrurnBtnStr(TextOf(arg)); });
    RegisterMethod("enterVivoGameCenterSucccess", [this] { enterVivoGameCenterSucccess(); });
    RegisterMethod(kExitMessage, [this] { onExitGame(); });

    // Must come after the channel settings and the native side are in place: getGGType calls the
    // one and reads isGuoNei from the other.
    ggtype = getGGType();
    if (const AdTypeTiming* timing = TimingOf(ggtype)) insertTimeCount = timing->firstInsertDelay;
}

void ADManager::Start() {
    if (instance.Get() != this) return;
    if (const AdTypeTiming* timing = TimingOf(ggtype)) insertTimeLimit = timing->insertInterval;
    ShowSplash();
    showBanner();
}

void ADManager::ShowSplash() {
    engine::Transform* splash = GetTransform()->Find("Canvas_AD/Image");
    if (!splash) return;
    // Held by handle, because the object may be gone when the callback hides it 2.5 s later.
    engine::Handle<engine::GameObject> logo = splash->GetGameObject();
    const bool show = isGuoNei && !isApplication;
    logo->SetActive(show);
    if (show)
        DelayCall(
            [logo] {
                if (logo) logo->SetActive(false);
            },
            kSplashSeconds);
}

// bjgcount is not reset, so a banner comes in the next Update if the time already counted reaches
// the restored interval.
void ADManager::ResumeAutoAds() {
    autoInsert = true;
    bannertimejg = kScreenBannerInterval;
}

void ADManager::Update() {
    if (instance.Get() != this) return;
    // Unscaled, so the ad timers keep running while the game's time scale is 0.
    const float dt = engine::Time::unscaledDeltaTime;
    if (insertTimeCount > 0) insertTimeCount -= dt;
    _233InsertTime += dt;
    bjgcount += dt;
    if (bjgcount >= bannertimejg) {
        bjgcount = 0;
        showBanner();
    }
    if (!isGuoNei && hasInsert_Seconds) {
        insertcount += dt;
        if (insertcount >= inserttime) {
            // Reset even when showInsert is refused by the countdown, so the next automatic try
            // comes a full inserttime later.
            insertcount = 0;
            showInsert();
        }
    }
    times.Advance(dt);
    pictures.Poll();
}

void ADManager::DelayCall(const EventCallBack& callback, float seconds) {
    times.Put(callback, seconds);
}

engine::NativeValue ADManager::Native(const std::string& method, const engine::NativeArgs& args) {
    return engine::NativeCall::CallStatic(calssl, method, args);
}

int ADManager::getGGType() {
    const engine::NativeValue answer = engine::NativeCall::CallOnActivity("getGGtype");
    int type = 0;
    if (const int* value = std::get_if<int>(&answer))
        type = *value;
    else
        engine::Log::Error("getGGtype gave no ad type; no ads");
    // Overrides whatever the native side said, a missing answer included. An answer of 1 becomes
    // 3, which has no first delay and a 2 s interval.
    if (!isGuoNei) type = 3;
    engine::Log::Info("==ggtype==" + std::to_string(type));
    return type;
}

// Rewarded video.

void ADManager::showVideo(EventCallBack success, EventCallBack failure) {
    // One request at a time: a second call before the answer drops the first pair of callbacks.
    action = std::move(success);
    falsecb = std::move(failure);
    // Also without ads (type 0) the native side answers: a simulated video ends as it is told to.
    Native("showVideo");
}

void ADManager::onVideoComplete() {
    if (!engine::GameObject::Find("ADManager")) {
        engine::Log::Info("ADManager");
        return;
    }
    // One answer per request: a repeated or late message pays nothing more.
    const EventCallBack success = std::move(action);
    // Both slots are emptied before the callback runs, so a callback that asks for another video
    // keeps the pair it has just stored.
    action = {};
    falsecb = {};
    success();
    Toast("成功获得奖励", "Reward for success");
}

void ADManager::onVideoFailed() {
    const EventCallBack failure = std::move(falsecb);
    action = {};
    falsecb = {};
    failure();
    Toast("暂时无广告", "No advertising for the time being");
}

void ADManager::onVideoClose() {
    // After onVideoComplete this slot is already empty, so a closing message for the same video
    // does not run its failure callback.
    const EventCallBack failure = std::move(falsecb);
    action = {};
    falsecb = {};
    failure();
    Toast("未观看完整视频无法获得奖励", "No reward for not watching full video");
}

void ADManager::onVideoShow() {
    Toast("观看完整视频可获得奖励", "Watch the full video for a reward");
}

void ADManager::Toast(const std::string& domestic, const std::string& abroad) {
    androidToast(isGuoNei ? domestic : abroad);
}

// Interstitials.

bool ADManager::InsertAllowed() {
    if (ggtype == 0) {
        engine::Log::Info("==ggtype == 0==");
        return false;
    }
    if (insertTimeCount > 0) {
        engine::Log::Info("==插屏间隔未到==" + std::to_string(insertTimeCount));
        return false;
    }
    // A yes also starts the next wait, so ask only when the ad is requested right after. For type
    // 2, a request granted now blocks others for 30 s.
    insertTimeCount = static_cast<float>(insertTimeLimit);
    return true;
}

void ADManager::showInsert() {
    if (InsertAllowed()) Native("showInsert");
}

void ADManager::show233Insert() {
    showInsert();
}

void ADManager::showInsertIdIndex(int index) {
    if (InsertAllowed()) Native("showInsertIdIndex", {index});
}

void ADManager::showInsertCloseSize(int size) {
    if (InsertAllowed()) Native("showInsertSzie", {size});
}

void ADManager::DelayShowInsert(float seconds) {
    // The countdown is checked when the delay ends, not now, so the delayed request can still be
    // refused.
    DelayCall({this, &ADManager::showInsert}, seconds);
}

void ADManager::ShowInsertAfter(float seconds) {
    StartRoutine(AfterRealtime(seconds, {this, &ADManager::showInsert}));
}

void ADManager::DelayShowInsertID(const std::string& positionId, float seconds) {
    if (isMi) {
        // This branch uses a fixed 0.8 s and ignores both the position and the seconds passed in.
        DelayCall({this, &ADManager::showInsert}, kPanelInsertDelay);
        return;
    }
    // The position goes no further than the log; the request sent is the plain showInsert.
    engine::Log::Info("Interstitial for position " + positionId);
    ShowInsertAfter(seconds);
}

void ADManager::DelayShowInsertID(const std::string& panelName) {
    if (isMi) {
        DelayCall({this, &ADManager::showInsert}, kPanelInsertDelay);
        return;
    }
    auto& counters = PathData::currentADID();
    const auto counter = counters.find(panelName);
    const auto row = PathData::OPPOID().find(panelName);
    // A panel that is missing from either table, or has no positions, gets no interstitial.
    if (counter == counters.end() || row == PathData::OPPOID().end() || row->second.empty()) return;
    // Steps through the panel's positions and remembers the place in the shared table. With three
    // positions, a counter of 1 moves to 2, and the next call makes it 3, which is past the last
    // index and wraps to 0.
    if (++counter->second > static_cast<int>(row->second.size()) - 1) counter->second = 0;
    DelayShowInsertID(row->second[counter->second], kPanelInsertDelay);
}

void ADManager::DelayShow233Insert(bool automatic) {
    if (!is233) return;
    if (automatic)
        DelayCall({this, &ADManager::show233Insert}, k233InsertDelay);
    else
        DelayCall({this, &ADManager::ClickToShow233Insert}, k233InsertDelay);
}

void ADManager::ClickToShow233Insert() {
    if (!is233 || _233InsertTime <= k233ClickGate) return;
    // The wait starts over only if the interstitial countdown has run out. At 430 s with
    // insertTimeCount at 12, showInsert refuses and the 430 s are kept, so a later click can try
    // again without another 420 s.
    if (insertTimeCount <= 0) _233InsertTime = 0;
    show233Insert();
}

void ADManager::FullScreenVideo() {
    if (ggtype != 0) Native("FullScreenVideo");
}

// Banners and native views.

void ADManager::showBanner() {
    if (ggtype == 0) {
        engine::Log::Info("==ggtype=0=");
        return;
    }
    Native("showBanner");
}

void ADManager::showBanner(EventCallBack onClosed) {
    // Stays stored, so closing a banner that Update shows later also runs it.
    baneradcallback = std::move(onClosed);
    showBanner();
}

void ADManager::onBannerClose() {
    baneradcallback();
}

void ADManager::hideBanner() {
    Native("hideBanner");
}

void ADManager::DelayShowNativeBanner() {
    if (ggtype != 1) DelayCall({this, &ADManager::showNativeBanner}, kNativeBannerDelay);
}

void ADManager::showNativeBanner() {
    // Repeats every 10 s as long as bannertimejg is 30; any other interval ends the chain after
    // this call.
    if (bannertimejg == kNativeBannerDelay) DelayCall({this, &ADManager::showNativeBanner}, kNativeRetry);
    if (ggtype != 0) Native("showNativeBanner");
}

void ADManager::DelayShowGamePanelNative() {
    // Cancels a wait still running, so calling again restarts the 30 s instead of adding a second
    // wait.
    StopRoutine(gamePanelNativeWait);
    gamePanelNativeWait =
        StartRoutine(AfterRealtime(kNativeBannerDelay, {this, &ADManager::ShowGamePanelNative}));
}

void ADManager::ShowGamePanelNative() {
    if (bannertimejg == kNativeBannerDelay) DelayCall({this, &ADManager::ShowGamePanelNative}, kNativeRetry);
    Native_Selfad::FlushShown();
}

void ADManager::showNative(int x, int y, int size) {
    if (ggtype != 0) Native("showNative", {x, y, size});
}

void ADManager::OPPOHideNative() {
    Native("hideNative");
}

void ADManager::hideNativeAd() {
    engine::Log::Info("=hideNativeAd=");
}

void ADManager::showNativeImage(EventCallBackOf<std::string> callback) {
    // Stored before the request because the answer arrives through onRetrurnBtnStr. With type 0
    // the callback runs inside this call with empty text, so callers must be ready for that.
    snircb = std::move(callback);
    if (ggtype == 0)
        snircb(std::string());
    else
        Native("showNativeImage_self");
}

void ADManager::showNativeImageId(EventCallBackOf<std::string> callback, const std::string& id,
                                  const std::string& adText, const std::string& buttonText, int index) {
    snircb = std::move(callback);
    if (ggtype == 0) {
        snircb(std::string());
        return;
    }
    // Takes down the native view already showing before a new picture is requested.
    OPPOHideNative();
    Native("showNativeImage_selfId", {id, adText, buttonText, index});
}

void ADManager::onRetrurnBtnStr(const std::string& answer) {
    // The callback is kept after the answer, unlike the video ones, so another message runs it
    // again.
    snircb(answer);
}

void ADManager::nativeImageBtnClicked() {
    Native("nativeImageBtnClicked_self");
}

// Analytics, pages and exit.

void ADManager::onEvent(const std::string& eventName) {
    Native("onEvent", {eventName});
}

void ADManager::more() {
    Native("more");
}

void ADManager::yizc() {
    Native("yszc");
}

void ADManager::haoping() {
    Native("haoping");
}

void ADManager::exitGame() {
    // Still subject to the countdown, so the exit request may go out without an interstitial.
    if (ggtype == 3) showInsert();
    Native("exitGame");
}

void ADManager::reigstExitCb(EventCallBack callback) {
    exitcb = std::move(callback);
}

void ADManager::onExitGame() {
    // A registered callback takes over the exit completely: Quit is not called here, so the
    // callback has to end the game itself.
    if (exitcb)
        exitcb();
    else
        engine::Application::Quit();
}

void ADManager::androidToast(const std::string& text) {
    Native("androidToast", {text});
}

void ADManager::slts(int age, const std::string& text) {
    Native("slts", {age, text});
}

void ADManager::enterVivoGameCenter(EventCallBack success) {
    evgcsuccb = std::move(success);
    Native("enterVivoGameCenter");
}

void ADManager::enterVivoGameCenterSucccess() {
    evgcsuccb();
}
