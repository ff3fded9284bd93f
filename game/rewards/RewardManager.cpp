#include "game/rewards/RewardManager.h"

#include "engine/core/Log.h"
#include "game/core/DataManager.h"

#include <string>

void RewardManager::RewardSingle(KnapsackModule::KnapsackData* /*container*/, KnapsackModule::PropTable line,
                                 bool /*isShowPanel*/) {
    if (line.propID == KnapsackModule::PropID::C_Gold) {
        if (DataManager::instance) DataManager::instance->UpdateGold(line.count);
        return;
    }
    engine::Log::Warning("奖励暂不能发放：" + std::to_string(static_cast<int>(line.propID)));
}
