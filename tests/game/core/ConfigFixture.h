#pragma once

#include <nlohmann/json.hpp>

#include <string>

// A small configuration document with every table present: eight container layouts and empty
// tables otherwise. Tests add the rows they need and load it with PropData::InitDataConfigs.
inline nlohmann::json MinimalConfigs() {
    nlohmann::json configs = nlohmann::json::object();
    for (const char* table :
         {"MaterialDataConfigs", "ConsumablesDataConfigs", "WeaponDataConfigs", "EquipmentDataConfigs",
          "BuildingDataConfigs", "SigninDataConfigs", "MakeDataConfigs", "MapAssetsGoConfigs",
          "MapAssetsZooConfigs", "ShopDataConfigs", "MissionDataConfigs", "AchievementDataConfigs",
          "BuildUpgradeDataConfigs", "LotteryWeaponDataConfigs", "LotteryEquipmentDataConfigs",
          "MainBoxDataConfigs", "PayDataConfigs"})
        configs[table] = nlohmann::json::array();
    auto& layouts = configs["KnapsackDataConfigs"] = nlohmann::json::array();
    for (int kind = 0; kind < 8; ++kind)
        layouts.push_back({{"name", "kind" + std::to_string(kind)}, {"row", 1}, {"maxRow", 3}, {"line", 5}});
    return configs;
}
