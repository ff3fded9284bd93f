#include "game/core/DataManagerFixture.h"
#include "game/core/KillGames.h"
#include "game/core/LateGameRecord.h"

class DataManagerCrashTest : public DataManagerFixture {};

// A game process continues the saved game and earns gold, one write-through save per coin, and is
// killed at random moments. After every kill the progress file is exactly one of the records it
// saved, never older than the one seen before; the next process continues from it.
TEST_F(DataManagerCrashTest, ProgressFileSurvivesTheGameBeingKilledMidSave) {
    engine::Preferences::SetString("saveVersion", DataManager::kSaveVersion);
    WriteConfigs(LateGameConfigs());
    const SaveModuleData start = LateGameRecord();
    // Written plainly: the children inherit this process's state, and the safe writer tidies each
    // file's leftovers once per process.
    WriteSave("json_saveModuleData", JsonMapping::ToText(start));
    int lastGold = start.gold;
    const auto earnGold = [this](const std::function<void()>& started) {
        DataManager* manager = Create();
        manager->InitGameModuleData(false);
        started();
        while (manager->UpdateGold(1)) {
        }
    };
    const auto goldMoved = [this, &lastGold] {
        const auto parsed = nlohmann::json::parse(ReadSave("json_saveModuleData"), nullptr, false);
        return parsed.is_object() && parsed.value("gold", lastGold) > lastGold;
    };
    const auto check = [this, &start, &lastGold](int kill) {
        const std::string text = ReadSave("json_saveModuleData");
        const auto parsed = nlohmann::json::parse(text, nullptr, false);
        ASSERT_TRUE(parsed.is_object()) << "unparsable progress file after kill " << kill;
        SaveModuleData expected = start;
        expected.gold = parsed.at("gold").get<int>();
        ASSERT_EQ(text, JsonMapping::ToText(expected)) << "not a saved record after kill " << kill;
        ASSERT_GE(expected.gold, lastGold) << "progress went back after kill " << kill;
        lastGold = expected.gold;
    };
    const int killsMidSave = KillGames(data, 120, 2024, earnGold, goldMoved, check);
    EXPECT_GT(lastGold, start.gold);
    EXPECT_GT(killsMidSave, 0) << "no kill landed inside a save; the test proves nothing";
}
