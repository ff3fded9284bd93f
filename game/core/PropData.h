#pragma once

#include "engine/math/Random.h"
#include "game/core/JsonDataModule/BuildUpgradeData.h"
#include "game/core/JsonDataModule/BuildingJsonData.h"
#include "game/core/JsonDataModule/ConsumablesJsonData.h"
#include "game/core/JsonDataModule/EquipmentJsonData.h"
#include "game/core/JsonDataModule/KnapsackJsonData.h"
#include "game/core/JsonDataModule/LotteryData.h"
#include "game/core/JsonDataModule/MainBoxDataConfigs.h"
#include "game/core/JsonDataModule/MakeData.h"
#include "game/core/JsonDataModule/MapAssetsGoData.h"
#include "game/core/JsonDataModule/MapAssetsZooData.h"
#include "game/core/JsonDataModule/MaterialJsonData.h"
#include "game/core/JsonDataModule/MissionData.h"
#include "game/core/JsonDataModule/PayDataConfigs.h"
#include "game/core/JsonDataModule/ShopDataJsonData.h"
#include "game/core/JsonDataModule/WeaponJsonData.h"
#include "game/core/records/MountSaveData.h"
#include "game/core/records/PropTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The nineteen configuration tables, loaded once at start-up and read-only afterwards. Row order
// matters: look-ups take the first matching row and several consumers index rows by position.
class PropData {
public:
    // Loads every table from the text resource "Data/configs" (or from the given text). Returns the message
    // that stopped the load (naming the table, row and field), or nothing when all tables were loaded. A
    // failed load leaves the tables as they were.
    static std::optional<std::string> InitDataConfigs();
    static std::optional<std::string> InitDataConfigs(std::string_view text);

    static const std::vector<JsonDataModule::KnapsackJsonData>& KnapsackJsonData();
    static const std::vector<JsonDataModule::MaterialJsonData>& MaterialJsonData();
    static const std::vector<JsonDataModule::ConsumablesJsonData>& ConsumablesJsonData();
    static const std::vector<JsonDataModule::WeaponJsonData>& WeaponJsonData();
    static const std::vector<JsonDataModule::EquipmentJsonData>& EquipmentJsonData();
    static const std::vector<JsonDataModule::BuildingJsonData>& BulidingJsonData();
    static const std::vector<KnapsackModule::PropTable>& SigninData();
    static const std::vector<JsonDataModule::MakeData>& MakeData();
    static const std::vector<JsonDataModule::MapAssetsGoData>& MapAssetsGoData();
    static const std::vector<JsonDataModule::MapAssetsZooData>& MapAssetsZooData();
    static const std::vector<JsonDataModule::ShopDataJsonData>& ShopData();
    static const std::vector<JsonDataModule::MissionData>& MissionData();
    static const std::vector<JsonDataModule::MissionData>& AchievementData();
    static const std::vector<JsonDataModule::BuildUpgradeData>& BuildUpgradeData();
    static const std::vector<JsonDataModule::LotteryData>& LotteryWeaponData();
    static const std::vector<JsonDataModule::LotteryData>& LotteryEquipmentData();
    static const std::vector<JsonDataModule::MainBoxDataConfigs>& MainBoxDataConfigs();
    static const std::vector<JsonDataModule::PayDataConfigs>& PayDataConfigs();

    // First matching rows, or null.
    static const JsonDataModule::MapAssetsZooData* GetMountData(const KnapsackModule::MountSaveData& mount);
    static const JsonDataModule::MainBoxDataConfigs* GetMainBoxData(KnapsackModule::PropID id);
    static const JsonDataModule::MakeData* GetMakeData(KnapsackModule::PropID id);

    // A drawn row is kept when its probability is at least the roll (0..99).
    static bool IsDrawAccepted(int probability, int roll) { return probability >= roll; }

    // One id from a lottery or chest table: pick a row uniformly and roll 0..99 until a row is
    // accepted. Null when no row could ever be accepted (empty table, all probabilities negative).
    // range(min, maxExclusive) is the random source; the engine generator by default.
    template <class Row> static KnapsackModule::PropID RandomDraw(const std::vector<Row>& rows) {
        return RandomDraw(rows, [](int min, int max) { return engine::Random::Range(min, max); });
    }
    template <class Row, class Range>
    static KnapsackModule::PropID RandomDraw(const std::vector<Row>& rows, Range&& range) {
        bool anyAcceptable = false;
        for (const Row& row : rows)
            anyAcceptable = anyAcceptable || row.probability >= 0;
        if (!anyAcceptable) return KnapsackModule::PropID::Null;
        while (true) {
            const Row& row = rows[static_cast<std::size_t>(range(0, static_cast<int>(rows.size())))];
            if (IsDrawAccepted(row.probability, range(0, 100))) return row.propID;
        }
    }
};
