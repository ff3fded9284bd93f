#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/platform/NativeCall.h"
#include "game/ads/AdPictureLoader.h"
#include "game/ads/DelayedCallTable.h"
#include "game/core/EventCallBack.h"

#include <string>

// The ad service: the one place the game asks for advertisements and reports analytics events. It forwards
// every request to the app's native side by name (static methods of the class `calssl`) and receives the
// results as messages sent to this object ("onVideoComplete", "onRetrurnBtnStr", ...). The object
// "ADManager" lives across scenes; the first one becomes `instance`, later ones destroy themselves.
// Its timers run on unscaled time, so a paused game still spaces its interstitials.
class ADManager : public engine::Behaviour {
public:
    // The message the native side sends when the player confirmed leaving the game.
    static inline const std::string kExitMessage = "onExitGame";

    static inline engine::Handle<ADManager> instance;
    static inline bool islandscape = true;

    // Registers the resource "ADManager" (the service with its splash logo "Canvas_AD"/"Image").
    static void RegisterResource();

    // Ad type from the native side: 0 no ads (rewarded actions succeed at once), 1..3 ad strategies.
    int ggtype = 0;
    float insertTimeCount = 0; // seconds before an interstitial may show
    int insertTimeLimit = 0;   // what insertTimeCount restarts from after each interstitial
    static constexpr float kScreenBannerInterval = 50;
    float bannertimejg = kScreenBannerInterval; // banner re-show interval
    float bjgcount = 0;
    bool hasInsert_Seconds = true; // periodic interstitial in builds for abroad
    float inserttime = 60;
    float insertcount = 0;
    int hasInsert_Seconds_time = 30;
    bool autoInsert = true;
    bool canShowInsert = true;
    bool canShowSamllNative = true;
    float _233InsertTime = 0; // gate of click-triggered interstitials on the 233 channel

    // Per-build settings, from ChannelSettings.
    bool isOPPO = false;
    bool isMi = false;
    bool is233 = false;
    int Locale_area = 1; // non-zero: a domestic build
    bool isApplication = false;
    bool isGuoNei = true;
    bool isDebug = false;
    bool hasMore = true;
    std::string calssl;

    int openKnapsackTimes = 0; // kept by the HUD to space its interstitials

    void Awake() override;
    void Start() override;
    void Update() override;

    // Once a screen that held them back closes: interstitials come on their own again and the banner
    // returns at its usual interval.
    void ResumeAutoAds();

    // Rewarded video. Exactly one of the two callbacks runs: success when watched to the end (at once
    // when there are no ads), failure when no video could be shown or it was closed early. A new request
    // replaces the callbacks of one still waiting for its answer.
    void showVideo(EventCallBack success, EventCallBack failure = {});

    // Interstitials, subject to the interval.
    void showInsert();
    void show233Insert();
    void showInsertIdIndex(int index);
    void showInsertCloseSize(int size);
    void DelayShowInsert(float seconds);
    // The next interstitial position of a panel (rotating through PathData::OPPOID), 0.8 s later.
    void DelayShowInsertID(const std::string& panelName);
    void DelayShowInsertID(const std::string& positionId, float seconds);
    void DelayShow233Insert(bool automatic);
    void ClickToShow233Insert();
    void FullScreenVideo();

    void showBanner();
    void showBanner(EventCallBack onClosed);
    void hideBanner();
    void DelayShowNativeBanner();
    void showNativeBanner();
    void DelayShowGamePanelNative();
    void ShowGamePanelNative();
    void showNative(int x, int y, int size);
    void OPPOHideNative();
    void hideNativeAd();

    // Native image ads; the callback receives the native answer (empty when there are no ads).
    void showNativeImage(EventCallBackOf<std::string> callback);
    void showNativeImageId(EventCallBackOf<std::string> callback, const std::string& id,
                           const std::string& adText, const std::string& buttonText, int index);
    void nativeImageBtnClicked();

    void onEvent(const std::string& eventName);
    void more();
    void yizc();
    void haoping();
    void exitGame();
    void reigstExitCb(EventCallBack callback);
    void androidToast(const std::string& text);
    void slts(int age, const std::string& text);
    void enterVivoGameCenter(EventCallBack success);

    int getGGType();

    // Runs the callback after `seconds` of unscaled time (the delayed-call table); putting the same
    // callback again restarts its wait.
    void DelayCall(const EventCallBack& callback, float seconds);
    AdPictureLoader& Pictures() { return pictures; }

    // Answers from the native side (also reachable as messages of the same names).
    void onVideoComplete();
    void onVideoFailed();
    void onVideoClose();
    void onVideoShow();
    void onBannerClose();
    void onRetrurnBtnStr(const std::string& answer);
    void enterVivoGameCenterSucccess();
    void onExitGame();

private:
    engine::NativeValue Native(const std::string& method, const engine::NativeArgs& args = {});
    // The interval gate shared by every interstitial kind; restarts the interval when it lets one through.
    bool InsertAllowed();
    void ShowInsertAfter(float seconds);
    void Toast(const std::string& domestic, const std::string& abroad);
    void ShowSplash();

    DelayedCallTable times;
    AdPictureLoader pictures;
    engine::RoutineHandle gamePanelNativeWait;
    EventCallBack action;
    EventCallBack falsecb;
    EventCallBackOf<std::string> snircb;
    EventCallBack baneradcallback;
    EventCallBack evgcsuccb;
    EventCallBack exitcb;
};
