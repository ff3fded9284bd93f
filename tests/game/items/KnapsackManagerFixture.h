#pragma once

#include "game/core/DataManagerFixture.h"
#include "game/core/PathData.h"
#include "game/items/KnapsackManager.h"

#include <initializer_list>
#include <utility>

// A new game over a small item table: wood and rock stack to 20, berries to 10, fiber not at all
// (max 0); an axe and two armour pieces keep durability. The pocket has 2 rows of 5 slots (up to
// 3 rows), the equipment column and chests 1 row, the mailbox none.
class KnapsackManagerFixture : public DataManagerFixture {
protected:
    using PropID = KnapsackModule::PropID;
    using PropGetType = KnapsackModule::PropGetType;
    using KnapsackData = KnapsackModule::KnapsackData;
    using KnapsackManager = KnapsackModule::KnapsackManager;
    using ItemGridData = KnapsackModule::ItemGridData;

    void SetUp() override {
        DataManagerFixture::SetUp();
        auto configs = MinimalConfigs();
        configs["MaterialDataConfigs"] = {{{"propID", 1001}, {"name", "木头"}, {"maxCount", 20}},
                                          {{"propID", 1002}, {"name", "石头"}, {"maxCount", 20}},
                                          {{"propID", 1003}, {"name", "纤维"}, {"maxCount", 0}}};
        configs["ConsumablesDataConfigs"] = {{{"propID", 2003}, {"name", "浆果"}, {"maxCount", 10}}};
        configs["WeaponDataConfigs"] = {
            {{"propID", 4002}, {"name", "石斧"}, {"maxCount", 1}, {"hpValue", 120}}};
        configs["EquipmentDataConfigs"] = {
            {{"propID", 3001}, {"name", "布帽"}, {"maxCount", 1}, {"equipmentType", 0}, {"hpValue", 80}},
            {{"propID", 3003}, {"name", "布手套"}, {"maxCount", 1}, {"equipmentType", 4}, {"hpValue", 60}}};
        configs["KnapsackDataConfigs"][2] = {{"name", "背包"}, {"row", 2}, {"maxRow", 3}, {"line", 5}};
        configs["KnapsackDataConfigs"][6] = {{"name", "邮箱"}, {"row", 0}, {"maxRow", 0}, {"line", 5}};
        AddTables(configs);
        WriteConfigs(configs);
        manager = Create();
        ASSERT_FALSE(manager->ConfigError()) << *manager->ConfigError();
        manager->InitGameModuleData(true);
        pocket = KnapsackManager::Knapsack_Pocket.get();
        ASSERT_TRUE(pocket);
        engine::Log::ClearCapture();
    }

    // Tests that need more tables add them here.
    virtual void AddTables(nlohmann::json&) {}

    // A chest in the world: not part of the progress record.
    std::shared_ptr<KnapsackData> Chest() {
        return KnapsackManager::CreateKnapsack(KnapsackModule::KnapsackType::GAMBox, "宝箱", nullptr);
    }

    static void Put(KnapsackData& knapsack, int index, PropID id, int count, int hp = 0,
                    PropGetType getType = PropGetType::Null) {
        knapsack.propDataList[index] = ItemGridData(id, count, index, hp, index, getType);
    }

    static std::vector<std::pair<PropID, int>> Contents(const KnapsackData& knapsack) {
        std::vector<std::pair<PropID, int>> contents;
        for (const auto& slot : knapsack.propDataList)
            contents.emplace_back(slot.propID, slot.count);
        return contents;
    }

    // The progress record as the file on disk holds it.
    SaveModuleData OnDisk() {
        SaveModuleData saved;
        JsonMapping::FromJson(nlohmann::json::parse(ReadSave(PathData::json_saveModuleData)), saved);
        return saved;
    }

    static const KnapsackData& Named(const SaveModuleData& saved, const std::string& name) {
        for (const auto& knapsack : saved.saveKnapsackDataList)
            if (knapsack->name == name) return *knapsack;
        throw std::runtime_error("no container " + name);
    }

    static int Counter(const SaveModuleData& saved, PropID id, PropGetType type) {
        for (const auto& counter : saved.propTypeDataList)
            if (counter.propID == id && counter.propGetTyp == type) return counter.count;
        return -1;
    }

    DataManager* manager = nullptr;
    KnapsackData* pocket = nullptr;
};
