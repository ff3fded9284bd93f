#pragma once

#include "game/ads/IBridge.h"
#include "game/core/EventCallBack.h"

#include <memory>
#include <string>

// The façade panels call for rewarded videos. It owns the platform bridge and reads the app's keys from
// it when first used.
class NativeBridge {
public:
    static NativeBridge& Instance();

    // Exactly one of the callbacks runs later: succeed when the video was watched to the end (at once
    // when ads are off), fail when none could be shown or it was closed early. Grant rewards only in
    // succeed.
    void ShowVideoAd(EventCallBack succeed, EventCallBack fail = {});

    IBridge& Bridge() { return *nativeBridge; }

    int adverStrategy = 3;
    std::string gameVersion = "0.0.0";
    std::string UMAppId;
    std::string UMChannel;
    std::string packageName;

private:
    NativeBridge();

    std::unique_ptr<IBridge> nativeBridge;
};
