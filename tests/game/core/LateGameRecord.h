#pragma once

#include "game/core/SaveModuleData.h"
#include "tests/game/core/ConfigFixture.h"

#include <memory>
#include <string>

// A progress record as it looks late in a game: a full expanded pocket, nine mounts, forty
// buildings (some storage boxes with contents), every mission list and the creature book filled.
// `stamp` varies gold and the survival time so that successive saves differ.
inline SaveModuleData LateGameRecord(int stamp = 0) {
    using namespace KnapsackModule;
    SaveModuleData data;
    data.gold = 12345 + stamp;
    data.survivalTime = 86400 + stamp;
    data.saveWeapon = ItemGridData(PropID::W_Rifle_Gun, 1, 0, 180, 0, PropGetType::Award);
    data.hpValue = 77;
    data.guideStep = 40;
    data.mountListCount = 9;
    const auto container = [&data](KnapsackType type, const char* name, int rows, int line, int firstId) {
        auto knapsack = std::make_shared<KnapsackData>();
        knapsack->knapsackType = type;
        knapsack->id = ++data.saveKnapsackSoleID;
        knapsack->name = name;
        knapsack->row = rows;
        knapsack->maxRow = 6;
        knapsack->lineNum = line;
        for (int i = 0; i < rows * line; ++i)
            knapsack->propDataList.emplace_back(static_cast<PropID>(firstId + i % 18), 1 + i % 99, i,
                                                i % 3 * 50, i, static_cast<PropGetType>(i % 7));
        return knapsack;
    };
    data.saveKnapsackDataList = {container(KnapsackType::Pocket, "背包", 6, 5, 1001),
                                 container(KnapsackType::EquipmentColumn, "装备栏", 2, 5, 3001),
                                 container(KnapsackType::Mail, "邮箱", 3, 4, 2002)};
    for (int i = 0; i < 9; ++i) {
        auto mount = std::make_shared<MountSaveData>(static_cast<PropID>(6001 + i), 500 + i, 1 + i % 3,
                                                     "2024:3:7:9:5:" + std::to_string(i) + "Z_Mount-" +
                                                         std::to_string(i));
        data.MountSaveDataList.push_back(mount);
        if (i < 3) data.CurrentMounts.push_back(mount);
    }
    for (int i = 0; i < 40; ++i) {
        auto building = std::make_shared<BuildData>();
        building->propID = static_cast<PropID>(5001 + i % 14);
        building->name = "Building_" + std::to_string(i);
        building->buildingNum = i;
        building->posX = 100.25 + i;
        building->posY = 3.5;
        building->posZ = -42.125 - i;
        building->rotY = 90.0 * (i % 4);
        building->AutoYieldDataArr[0] = AutoYieldData{true, PropID::C_Water, 120 - i};
        if (i % 10 == 0) building->knapsackData = container(KnapsackType::SaveBox, "储物箱", 4, 5, 1001);
        data.buildData.push_back(building);
    }
    for (int i = 0; i < 60; ++i)
        data.propTypeDataList.emplace_back(static_cast<PropID>(1001 + i % 18), 10 * i,
                                           static_cast<PropGetType>(1 + i % 6));
    // The whole chain collected: no mission is current any more.
    data.currentMissionList = {};
    data.everyDayMissionList.assign(60, 2);
    data.achievementMissionList.assign(30, 1);
    data.croplandUnlockArr = {true, true, true, false, false, false};
    data.nativeBuildList = {PropTable(PropID::B_Rail, 3), PropTable(PropID::B_Wharf, 2)};
    data.zooItemBookList.assign(23, 2);
    return data;
}

// Tables the late-game record fits: six-row containers of five and a row for each item it holds (the
// rifle in hand too), so loading it repairs nothing.
inline nlohmann::json LateGameConfigs() {
    auto configs = MinimalConfigs();
    for (auto& layout : configs["KnapsackDataConfigs"])
        layout["maxRow"] = 6;
    configs["WeaponDataConfigs"].push_back({{"propID", 4018}});
    for (int i = 0; i < 18; ++i) {
        configs["MaterialDataConfigs"].push_back({{"propID", 1001 + i}});
        configs["ConsumablesDataConfigs"].push_back({{"propID", 2002 + i}});
        configs["EquipmentDataConfigs"].push_back({{"propID", 3001 + i}});
    }
    return configs;
}
