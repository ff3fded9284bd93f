#include "engine/core/Time.h"
#include "game/core/DataManager.h"
#include "tests/app/soak/SoakPlayer.h"
#include "tests/app/start/StartFixture.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// The game seconds and seed of a soak: short in the suite, CASTAWAY_SOAK_SECONDS and CASTAWAY_SOAK_SEED
// for the long runs of scripts/soak.
int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

using Totals = std::map<KnapsackModule::PropID, long long>;

// Items held in every container of the record (the player's and the storage boxes).
Totals ItemTotals(const SaveModuleData& progress) {
    Totals totals;
    const auto add = [&totals](const KnapsackModule::KnapsackData& knapsack) {
        for (const auto& slot : knapsack.propDataList)
            if (slot.propID != KnapsackModule::PropID::Null) totals[slot.propID] += slot.count;
    };
    for (const auto& knapsack : progress.saveKnapsackDataList)
        if (knapsack) add(*knapsack);
    for (const auto& building : progress.buildData)
        if (building && building->knapsackData) add(*building->knapsackData);
    return totals;
}

// What no play may produce; empty when all holds.
std::string BrokenInvariant(const SaveModuleData& progress) {
    std::ostringstream broken;
    if (progress.gold < 0) broken << "gold " << progress.gold << "; ";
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

// A saved game late in the tutorial with gold and a pocket of materials and food, so that drags and
// uses move real items.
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
            pocket[slot]["count"] = 3 + slot;
        }
    return progress;
}

} // namespace

class SoakTest : public StartFixture {};

// A random player over the HUD and every screen it can reach; after each action gold, vitals and
// stacks are sound, and a drag (which only moves items between slots) neither makes nor loses an item.
TEST_F(SoakTest, ARandomPlayerBreaksNoInvariant) {
    const int seconds = FromEnvironment("CASTAWAY_SOAK_SECONDS", 120);
    const auto seed = static_cast<std::uint32_t>(FromEnvironment("CASTAWAY_SOAK_SEED", 1));
    WriteProgress(StartingGame());
    Boot();
    EnterGameWith("continueBt");
    const SaveModuleData& progress = DataManager::instance->saveModuleData;
    SoakPlayer player(*harness, seed);
    const float end = engine::Time::unscaledTime + static_cast<float>(seconds);
    int actions = 0;
    while (engine::Time::unscaledTime < end && !harness->Quitting()) {
        const Totals before = ItemTotals(progress);
        const SoakPlayer::Kind kind = player.Act();
        ++actions;
        const std::string broken = BrokenInvariant(progress);
        ASSERT_EQ(broken, "") << "seed " << seed << ", action " << actions << ": " << player.Last();
        if (kind == SoakPlayer::Kind::Drag) {
            ASSERT_EQ(ItemTotals(progress), before)
                << "seed " << seed << ", action " << actions << ": " << player.Last();
        }
    }
    EXPECT_GT(actions, seconds / 4) << "the player hardly acted";
    EXPECT_FALSE(ItemTotals(progress).empty());
}
