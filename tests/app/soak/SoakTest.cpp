#include "engine/core/Time.h"
#include "game/core/DataManager.h"
#include "game/core/JsonMapping.h"
#include "tests/app/soak/SoakLedger.h"
#include "tests/app/soak/SoakPlayer.h"
#include "tests/app/start/StartFixture.h"

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <utility>

namespace {

// The game seconds and seed of a soak: short in the suite, CASTAWAY_SOAK_SECONDS and CASTAWAY_SOAK_SEED
// for the long runs of scripts/soak.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// The parts of the progress record that item actions change, as the file holds them. Production
// timers count down in memory between saves and are left out.
nlohmann::json ItemRecord(const nlohmann::json& progress) {
    nlohmann::json record;
    for (const char* key : {"gold", "saveWeapon", "saveKnapsackDataList", "buildData", "propTypeDataList",
                            "nativeBuildList", "mysteryBoxPrizeList"})
        record[key] = progress.value(key, nlohmann::json());
    for (auto& building : record["buildData"])
        for (auto& position : building["AutoYieldDataArr"])
            position.erase("time");
    return record;
}

// What no play may produce; empty when all holds.
std::string BrokenInvariant(const SaveModuleData& progress) {
    std::ostringstream broken;
    broken << SoakLedger::BrokenLimit(progress);
    const auto vital = [&broken](const char* name, int value, int max) {
        if (value < 0 || value > max) broken << name << " " << value << " of " << max << "; ";
    };
    vital("health", progress.hpValue, progress.maxHpValue);
    vital("fullness", progress.foodFullValue, progress.maxFoodFullValue);
    vital("water", progress.moistureValue, progress.maxMoistureValue);
    for (const auto& knapsack : progress.saveKnapsackDataList)
        for (const auto& slot :
             knapsack ? knapsack->propDataList : std::vector<KnapsackModule::ItemGridData>{})
            if (slot.count < 0 || (slot.propID == KnapsackModule::PropID::Null) != (slot.count == 0))
                broken << knapsack->name << " slot " << slot.index << ": item "
                       << static_cast<int>(slot.propID) << " x " << slot.count << "; ";
    return broken.str();
}

// A saved game late in the tutorial with gold, a pocket of materials and food, mail and a workbench,
// so that drags, crafting, purchases and uses move real items.
nlohmann::json StartingGame() {
    const auto read = [](const char* path) {
        return nlohmann::json::parse(
            engine::SafeFile::Read(std::string(CASTAWAY_SOURCE_DIR) + path).value_or("null"));
    };
    nlohmann::json progress = read("/tests/scenarios/creature-raptor-hunt.progress.json");
    const nlohmann::json configs = read("/content/data/configs.json");
    progress["gold"] = 900;
    auto& pocket = progress["saveKnapsackDataList"][0]["propDataList"];
    std::size_t slot = 0;
    for (const char* table : {"MaterialDataConfigs", "ConsumablesDataConfigs"})
        for (std::size_t row = 0; row < 6 && row < configs[table].size() && slot < pocket.size();
             ++row, ++slot) {
            pocket[slot]["propID"] = configs[table][row]["propID"];
            pocket[slot]["count"] = 12 + slot;
        }
    // Two storage boxes and a worn axe to place, fill and pick up.
    pocket[slot] = {{"propID", 5005}, {"count", 2},       {"index", slot},
                    {"hp", 0},        {"rawIndex", slot}, {"propGetType", 0}};
    ++slot;
    pocket[slot] = {{"propID", 4002}, {"count", 1},       {"index", slot},
                    {"hp", 45},       {"rawIndex", slot}, {"propGetType", 0}};
    // A few mails to take, and a workbench in the camp to craft at.
    auto& mail = progress["saveKnapsackDataList"][2]["propDataList"];
    for (int i = 0; i < 3; ++i)
        mail.push_back({{"propID", configs["MaterialDataConfigs"][i]["propID"]},
                        {"count", 5 + i},
                        {"index", i},
                        {"hp", 0},
                        {"rawIndex", i},
                        {"propGetType", 0}});
    progress["buildData"] = read("/tests/scenarios/forge-workbench-planks.progress.json")["buildData"];
    return progress;
}

} // namespace

class SoakTest : public StartFixture {};

// A random player over the HUD and every screen it can reach; after each action gold, vitals, stacks
// and durability are sound, the items changed only by what the action explains (a drag, split or mail
// taken moves them, crafting takes one recipe for its product, a purchase trades its price for its
// goods, using eats one) and the progress file holds what the game holds.
TEST_F(SoakTest, ARandomPlayerBreaksNoInvariant) {
    const int seconds = FromEnvironment("CASTAWAY_SOAK_SECONDS", 600);
    const auto seed = static_cast<std::uint32_t>(FromEnvironment("CASTAWAY_SOAK_SEED", 1));
    WriteProgress(StartingGame());
    Boot();
    EnterGameWith("continueBt");
    const SaveModuleData& progress = DataManager::instance->saveModuleData;
    SoakPlayer player(*harness, seed);
    const float end = engine::Time::unscaledTime + static_cast<float>(seconds);
    int actions = 0;
    std::string previous;
    nlohmann::json record = ItemRecord(nlohmann::json::parse(JsonMapping::ToText(progress)));
    while (engine::Time::unscaledTime < end && !harness->Quitting()) {
        const SoakLedger::Totals before = SoakLedger::Count(progress);
        const SoakLedger::Totals gatheredBefore = SoakLedger::Gathered(progress);
        const nlohmann::json recordBefore = std::exchange(record, {});
        previous = player.Last();
        player.Act();
        ++actions;
        const std::string where =
            "seed " + std::to_string(seed) + ", action " + std::to_string(actions) + ": ";
        record = ItemRecord(nlohmann::json::parse(JsonMapping::ToText(progress)));
        const std::string changed = nlohmann::json::diff(recordBefore, record).dump();
        ASSERT_EQ(BrokenInvariant(progress), "") << where << player.Last() << "; changed " << changed;
        ASSERT_EQ(SoakLedger::Unexplained(player.Last(), previous, before, SoakLedger::Count(progress),
                                          SoakLedger::Change(gatheredBefore, SoakLedger::Gathered(progress))),
                  "")
            << where << player.Last() << "; changed " << changed;
        const nlohmann::json unsaved =
            nlohmann::json::diff(ItemRecord(ReadSave(castaway::SaveKind::Progress)), record);
        ASSERT_TRUE(unsaved.empty()) << where << player.Last() << ": not on disk: " << unsaved.dump();
    }
    std::cout << "soak seed " << seed << ": " << actions << " actions in " << seconds << " game seconds\n";
    EXPECT_GT(actions, seconds / 4) << "the player hardly acted";
    EXPECT_GT(SoakLedger::Count(progress).size(), 1u);
}
