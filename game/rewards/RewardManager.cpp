#include "game/rewards/RewardManager.h"

#include "game/core/DataManager.h"
#include "game/core/Screens.h"
#include "game/items/KnapsackManager.h"

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

void Mail(PropID propID, int count, const char* toast) {
    KnapsackManager::AddPropInEail(propID, count);
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveModuleData);
    Screens::Get().ShowToast(toast, true);
}

} // namespace

void RewardManager::RewardSingle(KnapsackModule::KnapsackData* container, KnapsackModule::PropTable line,
                                 bool isShowPanel) {
    if (line.propID == PropID::C_Gold) {
        if (DataManager::instance) DataManager::instance->UpdateGold(line.count);
    } else if (!container || container == KnapsackManager::Knapsack_Mail.get()) {
        Mail(line.propID, line.count, "奖励已添加到邮箱中,请前往领取");
    } else if (KnapsackManager::IsImpletion(*container, line.propID, line.count)) {
        KnapsackManager::AddProp(*container, line.propID, line.count, KnapsackModule::PropGetType::Award);
    } else {
        Mail(line.propID, line.count, "背包空间不足！奖励已添加到邮箱中");
    }
    if (!isShowPanel) return;
    const auto prop = KnapsackManager::GetPropData(line.propID);
    Screens::Get().ShowPopUpPanel(PopUpType::IMG, prop ? prop->Skin() : std::string(), line.count, {}, {});
}
