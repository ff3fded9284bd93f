#include "game/ui/UIManager.h"

#include "engine/core/Log.h"

#include <string>

void UIManager::ShowToast(std::string_view text, bool isAstrict) {
    engine::Log::Info(std::string("toast: ") + std::string(text) + (isAstrict ? "" : " (queued)"));
}

void UIManager::ShowDialog(std::string_view text) {
    engine::Log::Info("dialog: " + std::string(text));
}

void UIManager::ShowGiftBag(RewardType rewardType) {
    engine::Log::Info("gift bag: " + std::to_string(static_cast<int>(rewardType)));
}

void UIManager::ShowZooMsgPanel(KnapsackModule::PropID propID, bool isNew) {
    engine::Log::Info("creature message: " + std::to_string(static_cast<int>(propID)) +
                      (isNew ? " new" : ""));
}
