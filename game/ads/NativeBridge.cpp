/*
 * Serves one process-wide bridge object that owns the Android implementation, copies five start-up
 * values from it once when first used, and passes video requests with both callbacks straight
 * through.
 */
#include "game/ads/NativeBridge.h"

#include "game/ads/BridgeAndroid.h"

NativeBridge& NativeBridge::Instance() {
    static NativeBridge bridge;
    return bridge;
}

NativeBridge::NativeBridge() : nativeBridge(std::make_unique<BridgeAndroid>()) {
    adverStrategy = nativeBridge->getAderStrategy();
    gameVersion = nativeBridge->getGameVersion();
    UMAppId = nativeBridge->getUMKey();
    UMChannel = nativeBridge->getUMChannel();
    packageName = nativeBridge->getPackageName();
}

void NativeBridge::ShowVideoAd(EventCallBack succeed, EventCallBack fail) {
    nativeBridge->showVideoAd(std::move(succeed), std::move(fail));
}
