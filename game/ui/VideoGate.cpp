/*
 * Runs the callback directly when a GameManager exists with isOpenAd false; otherwise, even
 * without a manager, the video comes first.
 */
#include "game/ui/VideoGate.h"

#include "game/ads/NativeBridge.h"
#include "game/core/GameManager.h"

void WatchVideoUnlessAdsOff(EventCallBack succeed) {
    if (GameManager::instance && !GameManager::instance->isOpenAd) {
        succeed();
        return;
    }
    NativeBridge::Instance().ShowVideoAd(std::move(succeed));
}
