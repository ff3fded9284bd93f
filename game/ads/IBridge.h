/*
 * Abstract interface that separates callers from the service behind it; each operation is pure
 * virtual, so an implementation must supply them all.
 */
#pragma once

#include "game/core/EventCallBack.h"

#include <string>

// The platform's way to the ad and analytics service, as NativeBridge uses it.
class IBridge {
public:
    // Virtual so that deleting an implementation through an IBridge pointer runs its own
    // destructor.
    virtual ~IBridge() = default;
    virtual void showInsertAd() = 0;
    virtual void showBannerAd() = 0;
    virtual void showVideoAd(EventCallBack succeed, EventCallBack fail) = 0;
    virtual void toastShow(const std::string& text) = 0;
    virtual int getAderStrategy() = 0;
    virtual std::string getGameVersion() = 0;
    virtual std::string getUMKey() = 0;
    virtual std::string getUMChannel() = 0;
    virtual std::string getPackageName() = 0;
    virtual void exitGame() = 0;
    virtual void startLevel(const std::string& level) = 0;
    virtual void finishLevel(const std::string& level) = 0;
    virtual void failLevel(const std::string& level) = 0;
};
