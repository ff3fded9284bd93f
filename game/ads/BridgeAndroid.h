#pragma once

#include "game/ads/IBridge.h"

// The phone bridge: routes rewarded videos, interstitials, banners, toasts and exit to ADManager (which
// reaches whichever native side is installed), and level events to analytics as "startLevel_<level>",
// "finishLevel_<level>" and "failLevel_<level>". Without an ADManager a rewarded video fails at once and
// the rest is dropped with a log line. The app keys are those of an app without its own native activity.
class BridgeAndroid : public IBridge {
public:
    void showInsertAd() override;
    void showBannerAd() override;
    void showVideoAd(EventCallBack succeed, EventCallBack fail) override;
    void toastShow(const std::string& text) override;
    int getAderStrategy() override;
    std::string getGameVersion() override;
    std::string getUMKey() override;
    std::string getUMChannel() override;
    std::string getPackageName() override;
    void exitGame() override;
    void startLevel(const std::string& level) override;
    void finishLevel(const std::string& level) override;
    void failLevel(const std::string& level) override;
};
