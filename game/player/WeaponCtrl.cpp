#include "game/player/WeaponCtrl.h"

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/items/KnapsackManager.h"
#include "game/items/PropKind.h"

#include <string>

using KnapsackModule::PropID;

namespace {

// Logs "<label><id>:<first digit>" and gives false unless the id's first digit is `digit`.
bool CheckKind(PropID propID, char digit, const char* label) {
    const char first = KnapsackModule::PropKindDigit(propID);
    if (first == digit) return true;
    engine::Log::Info(std::string(label) + std::to_string(static_cast<int>(propID)) + ":" + first);
    return false;
}

} // namespace

void WeaponCtrl::SwitchWeapon(const KnapsackModule::ItemGridData& itemGridData, bool isSave) {
    if (!CheckKind(itemGridData.propID, '4', "不是武器ID：")) return;
    currentWeaponProp = std::make_unique<KnapsackModule::WeaponProp>(itemGridData.propID);
    if (!isSave) {
        engine::Log::Info("不保存");
        return;
    }
    const auto& column = KnapsackModule::KnapsackManager::Knapsack_EquipmentColumn;
    if (!DataManager::instance || !column || column->propDataList.empty()) return;
    DataManager::instance->saveModuleData.saveWeapon = column->propDataList.front();
    DataManager::instance->SaveGameData(SaveType::SaveModuleData);
}

void WeaponCtrl::SwitchEquipment(PropID propID) {
    CheckKind(propID, '3', "不是装备ID：");
}

void WeaponCtrl::DischargeEquipment(PropID propID) {
    CheckKind(propID, '3', "不是装备ID：");
}
