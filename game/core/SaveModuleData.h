#pragma once

#include "game/core/BuildData.h"
#include "game/core/JsonFields.h"
#include "game/core/records/ItemGridData.h"
#include "game/core/records/KnapsackData.h"
#include "game/core/records/MountSaveData.h"
#include "game/core/records/PropTable.h"
#include "game/core/records/PropTypeData.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

// The progress record, saved as "json_saveModuleData.json". Containers, buildings and mounts are
// shared so that the objects showing them keep their record while the lists grow; they are
// written by value.
struct SaveModuleData {
    int gold = 1000; // a new game sets 0
    std::optional<KnapsackModule::ItemGridData> saveWeapon;
    int maxHpValue = 100;
    int maxFoodFullValue = 100;
    int maxMoistureValue = 100;
    int hpValue = 90;
    int foodFullValue = 100;
    int moistureValue = 100;
    int defentValue = 10;
    int moveValue = 10;
    int atkValue = 10;
    int saveKnapsackSoleID = 0;
    int mountListCount = 3;
    int guideStep = 0;
    int survivalTime = 0;
    std::vector<std::shared_ptr<KnapsackModule::KnapsackData>> saveKnapsackDataList;
    std::vector<std::shared_ptr<KnapsackModule::MountSaveData>> MountSaveDataList;
    std::vector<std::shared_ptr<BuildData>> buildData;
    std::vector<std::shared_ptr<KnapsackModule::MountSaveData>> CurrentMounts;
    std::vector<KnapsackModule::PropTypeData> propTypeDataList;
    std::vector<int> currentMissionList;
    std::vector<int> everyDayMissionList; // one state per mission-chain row: 0 open, 1 reached, 2 collected
    std::vector<int> achievementMissionList; // likewise per achievement row
    std::array<bool, 6> croplandUnlockArr{};
    std::vector<KnapsackModule::PropTable> nativeBuildList; // island buildings: propID and level
    std::vector<int> zooItemBookList; // per creature row: 0 not met, 1 reward waiting, 2 reward taken
    // Mystery-box prizes drawn (and paid for) but not taken yet; mailed at the next start.
    std::vector<KnapsackModule::PropID> mysteryBoxPrizeList;

    CASTAWAY_JSON_FIELDS(gold, saveWeapon, maxHpValue, maxFoodFullValue, maxMoistureValue, hpValue,
                         foodFullValue, moistureValue, defentValue, moveValue, atkValue, saveKnapsackSoleID,
                         mountListCount, guideStep, survivalTime, saveKnapsackDataList, MountSaveDataList,
                         buildData, CurrentMounts, propTypeDataList, currentMissionList, everyDayMissionList,
                         achievementMissionList, croplandUnlockArr, nativeBuildList, zooItemBookList,
                         mysteryBoxPrizeList)
};
