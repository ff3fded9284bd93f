/*
 * Forwards bridge calls to the current ADManager, looked up afresh on each call, so the bridge
 * holds no state and follows whichever instance is present. The version and app keys come from
 * constants.
 */
#include "game/ads/BridgeAndroid.h"

#include "castaway/Version.h"
#include "engine/core/Log.h"
#include "game/ads/ADManager.h"

namespace {
// Logs the operation's name when there is no manager and returns null, so callers need only a null
// test to drop the request.
ADManager* Manager(const char* operation) {
    ADManager* manager = ADManager::instance.Get();
    if (!manager) engine::Log::Warning(std::string("No ADManager for ") + operation);
    return manager;
}
} // namespace

void BridgeAndroid::showInsertAd() {
    if (ADManager* manager = Manager("showInsertAd")) manager->showInsert();
}

void BridgeAndroid::showBannerAd() {
    if (ADManager* manager = Manager("showBannerAd")) manager->showBanner();
}

// When there is no manager, fail runs before this method returns, so a waiting caller still gets
// its answer.
void BridgeAndroid::showVideoAd(EventCallBack succeed, EventCallBack fail) {
    if (ADManager* manager = Manager("showVideoAd"))
        manager->showVideo(std::move(succeed), std::move(fail));
    else
        fail();
}

void BridgeAndroid::toastShow(const std::string& text) {
    if (ADManager* manager = Manager("toastShow")) manager->androidToast(text);
}

// Without a manager the strategy is 3, and no warning is logged because Manager is bypassed.
int BridgeAndroid::getAderStrategy() {
    ADManager* manager = ADManager::instance.Get();
    return manager ? manager->ggtype : 3;
}

std::string BridgeAndroid::getGameVersion() {
    return castaway::kVersion;
}

std::string BridgeAndroid::getUMKey() {
    return "000000000";
}

std::string BridgeAndroid::getUMChannel() {
    return "DEMO";
}

std::string BridgeAndroid::getPackageName() {
    return "org.game.example";
}

void BridgeAndroid::exitGame() {
    if (ADManager* manager = Manager("exitGame")) manager->exitGame();
}

void BridgeAndroid::startLevel(const std::string& level) {
    if (ADManager* manager = Manager("startLevel")) manager->onEvent("startLevel_" + level);
}

void BridgeAndroid::finishLevel(const std::string& level) {
    if (ADManager* manager = Manager("finishLevel")) manager->onEvent("finishLevel_" + level);
}

void BridgeAndroid::failLevel(const std::string& level) {
    if (ADManager* manager = Manager("failLevel")) manager->onEvent("failLevel_" + level);
}
