/*
 * Runs DataManager against real files and checks start-up, new and continued games, gold, vitals,
 * the creature book, save scopes and the repair of impossible values. Create loads the tables and
 * the system record; InitGameModuleData then starts or continues the progress record. Updates
 * change the record in memory and write it at once unless a SaveScope is open, so many checks
 * compare memory with the file. Toasts, dialog lines and messages are observed through the
 * captured log.
 */
#include "game/core/DataManagerFixture.h"
#include "game/core/LateGameRecord.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"

#include <climits>

using KnapsackModule::PropID;

namespace {

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int CountLines(std::string_view fragment) {
    int count = 0;
    for (const auto& line : engine::Log::Captured())
        count += line.text.find(fragment) != std::string::npos;
    return count;
}

SaveModuleData SavedProgress(const std::string& text) {
    SaveModuleData saved;
    // Parsing throws on broken or empty text, so a missing file ends the test with an error
    // instead of passing as a default record.
    JsonMapping::FromJson(nlohmann::json::parse(text), saved);
    return saved;
}

} // namespace

class DataManagerTest : public DataManagerFixture {};

TEST_F(DataManagerTest, CreationRegistersTheInstanceAndLoadsTheTables) {
    DataManager* manager = Create();
    EXPECT_EQ(DataManager::instance.Get(), manager);
    EXPECT_NE(Create(), DataManager::instance.Get()); // a second one does not take over
    EXPECT_FALSE(manager->ConfigError());
    EXPECT_EQ(PropData::MapAssetsZooData().size(), 3u);
    EXPECT_EQ(manager->saveVersion, "default1.0.6");
    // The instance must become empty when its manager is destroyed, and not keep pointing at it.
    engine::Engine::Reset();
    EXPECT_FALSE(DataManager::instance);
}

TEST_F(DataManagerTest, FirstStartSetsTheVersionPreferenceAndKeepsDefaultSettings) {
    // The record is well formed, but no version preference is stored yet, so it is not read and
    // music stays on.
    WriteSave("json_saveSystemData", R"({"isPlayMusic":false})");
    DataManager* manager = Create();
    EXPECT_EQ(engine::Preferences::GetString("saveVersion"), "default1.0.6");
    EXPECT_TRUE(manager->saveSystemData.isPlayMusic);
    EXPECT_TRUE(engine::Log::Contains("重置系统数据"));
    // The record that is not read is kept aside before a save can replace it.
    manager->SaveGameData(SaveType::SaveSystemData);
    // Counted, not just looked for, so that a second copy of the same record would show as well.
    int kept = 0;
    for (const auto& name : data.FileNames())
        if (name.starts_with("json_saveSystemData.corrupt-")) {
            ++kept;
            std::ifstream in(data / name);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"isPlayMusic":false})");
        }
    EXPECT_EQ(kept, 1);
}

TEST_F(DataManagerTest, SameVersionLoadsTheSystemRecord) {
    engine::Preferences::SetString("saveVersion", "default1.0.6");
    WriteSave("json_saveSystemData", R"({"isPlayMusic":false,"signinDay":3})");
    DataManager* manager = Create();
    EXPECT_FALSE(manager->saveSystemData.isPlayMusic);
    EXPECT_EQ(manager->saveSystemData.signinDay, 3);
    EXPECT_FALSE(engine::Log::Contains("重置系统数据"));
}

TEST_F(DataManagerTest, VersionMismatchResetsOnlyTheSystemRecord) {
    engine::Preferences::SetString("saveVersion", "default1.0.3");
    // Loading removes items that have no row in the tables, so the late-game record needs its own
    // tables to come through unchanged.
    WriteConfigs(LateGameConfigs());
    WriteSave("json_saveSystemData", R"({"isPlayMusic":false})");
    const std::string progress = JsonMapping::ToText(LateGameRecord());
    WriteSave("json_saveModuleData", progress);
    DataManager* manager = Create();
    EXPECT_TRUE(manager->saveSystemData.isPlayMusic);
    EXPECT_EQ(engine::Preferences::GetString("saveVersion"), "default1.0.6");
    EXPECT_EQ(ReadSave("json_saveModuleData"), progress);
    manager->InitGameModuleData(false);
    // Writing the loaded record out again gives the very same text, so nothing was lost, added or
    // repaired on the way.
    EXPECT_EQ(JsonMapping::ToText(manager->saveModuleData), progress);
}

TEST_F(DataManagerTest, NewGameStartsWithNoGoldAndTheTableSizedLists) {
    DataManager* manager = Create();
    // Create has already stored the version; deleting it shows that starting a new game stores it
    // again.
    engine::Preferences::DeleteKey("saveVersion");
    manager->InitGameModuleData(true);
    const SaveModuleData saved = SavedProgress(ReadSave("json_saveModuleData"));
    EXPECT_EQ(saved.gold, 0);
    // The pen starts at level 1, and the creature book below gets a zero for each of the three
    // creature rows.
    EXPECT_EQ(saved.nativeBuildList, (std::vector{KnapsackModule::PropTable(PropID::B_Rail, 1)}));
    EXPECT_EQ(saved.zooItemBookList, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(engine::Preferences::GetString("saveVersion"), "default1.0.6");
    EXPECT_TRUE(engine::Log::Contains("首次加载，初始化数据 本次数数据版本：default1.0.6"));
}

TEST_F(DataManagerTest, ContinueWithoutAFileSetsUpANewGame) {
    DataManager* manager = Create();
    // Passing false asks to continue; without a file this ends as a new game that is also written
    // out.
    manager->InitGameModuleData(false);
    EXPECT_EQ(manager->saveModuleData.gold, 0);
    EXPECT_EQ(manager->saveModuleData.zooItemBookList.size(), 3u);
    EXPECT_EQ(SavedProgress(ReadSave("json_saveModuleData")).gold, 0);
}

TEST_F(DataManagerTest, ContinueWithAnUnusableFileKeepsItAsideAndSetsUpANewGame) {
    // Cut off after a complete gold entry: gold must still come out as 0, so nothing is taken from
    // the readable part.
    WriteSave("json_saveModuleData", R"({"gold": 5000, "hpValue": )");
    DataManager* manager = Create();
    manager->InitGameModuleData(false);
    EXPECT_EQ(manager->saveModuleData.gold, 0);
    EXPECT_TRUE(engine::Log::Contains("存档无法读取"));
    EXPECT_TRUE(engine::Log::Contains("toast: 存档文件已损坏"));
    int kept = 0;
    for (const auto& name : data.FileNames())
        if (name.starts_with("json_saveModuleData.corrupt-")) {
            ++kept;
            std::ifstream in(data / name);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"gold": 5000, "hpValue": )");
        }
    EXPECT_EQ(kept, 1);
}

TEST_F(DataManagerTest, ContinueFillsWhatAnOlderFileLacksAndKeepsTheRest) {
    // The one book entry is kept and zeros are added up to the three creature rows, giving 2, 0,
    // 0.
    WriteSave("json_saveModuleData", R"({"gold": 4321, "zooItemBookList": [2]})");
    DataManager* manager = Create();
    manager->InitGameModuleData(false);
    EXPECT_TRUE(engine::Log::Contains("存档缺少玩家容器"));
    EXPECT_TRUE(engine::Log::Contains("存档缺少任务列表"));
    const SaveModuleData saved = SavedProgress(ReadSave("json_saveModuleData"));
    EXPECT_EQ(saved.gold, 4321);
    EXPECT_EQ(saved.zooItemBookList, (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(saved.nativeBuildList.size(), 1u);
}

TEST_F(DataManagerTest, GoldCanBeSpentToExactlyZeroButNotBelow) {
    DataManager* manager = Create();
    // Set directly on the record, so it raises no event and writes no file before the counting
    // starts.
    manager->saveModuleData.gold = 100;
    int goldEvents = 0;
    EventListener::On<>(PathData::Event_UpdateGoldText, [&goldEvents] { ++goldEvents; });

    EXPECT_TRUE(manager->UpdateGold(-100));
    EXPECT_EQ(manager->saveModuleData.gold, 0);
    EXPECT_EQ(SavedProgress(ReadSave("json_saveModuleData")).gold, 0);
    EXPECT_EQ(goldEvents, 1);

    // A refused change leaves the gold alone and raises no gold event, so the counter stays at 1.
    EXPECT_FALSE(manager->UpdateGold(-1));
    EXPECT_EQ(manager->saveModuleData.gold, 0);
    EXPECT_EQ(goldEvents, 1);
    EXPECT_TRUE(engine::Log::Contains("toast: 金币不足！"));
    // The gift bag is offered about a second after the refusal: not yet at 0.9 seconds, and once
    // by 1.1.
    engine::Engine::RunFor(0.9f);
    EXPECT_FALSE(engine::Log::Contains("gift bag: 0"));
    engine::Engine::RunFor(0.2f);
    EXPECT_EQ(CountLines("gift bag: 0"), 1);
}

TEST_F(DataManagerTest, GoldNeverOverflows) {
    DataManager* manager = Create();
    // Adding 100 would pass the largest int, so the sum stops at INT_MAX and still counts as a
    // success.
    manager->saveModuleData.gold = INT_MAX - 5;
    EXPECT_TRUE(manager->UpdateGold(100));
    EXPECT_EQ(manager->saveModuleData.gold, INT_MAX);
    // INT_MAX plus INT_MIN is -1, so this is refused as overspending.
    EXPECT_FALSE(manager->UpdateGold(INT_MIN));
}

TEST_F(DataManagerTest, IsGoldEnoughSpendsNothing) {
    DataManager* manager = Create();
    manager->saveModuleData.gold = 300;
    EXPECT_TRUE(manager->IsGoldEnough(300));
    EXPECT_FALSE(engine::Log::Contains("toast"));
    EXPECT_FALSE(manager->IsGoldEnough(301));
    EXPECT_TRUE(engine::Log::Contains("toast: 金币不足"));
    // This toast lacks the exclamation mark of the one shown by a refused UpdateGold. The check
    // above matches a fragment and would accept both, so this one tells them apart.
    EXPECT_FALSE(engine::Log::Contains("toast: 金币不足！"));
    EXPECT_EQ(manager->saveModuleData.gold, 300);
}

TEST_F(DataManagerTest, VitalsStayWithinZeroAndTheirMaximum) {
    struct Case {
        // Pointers to members let one table drive three update methods, each with the field it
        // changes.
        void (DataManager::*update)(int);
        int SaveModuleData::*value;
        int start, change, stored;
        // Whether a dialog line is expected: for food and moisture when the stored value is below
        // 20, even if it has just risen, as from 5 to 15. Exactly 20 says nothing, and health says
        // nothing even at 0.
        bool line;
    };
    const Case cases[] = {
        {&DataManager::UpdateFoodFull, &SaveModuleData::foodFullValue, 70, 50, 100, false},
        {&DataManager::UpdateFoodFull, &SaveModuleData::foodFullValue, 3, -5, 0, true},
        {&DataManager::UpdateFoodFull, &SaveModuleData::foodFullValue, 5, 10, 15, true}, // still below 20
        {&DataManager::UpdateFoodFull, &SaveModuleData::foodFullValue, 25, -5, 20, false},
        {&DataManager::UpdateMoisture, &SaveModuleData::moistureValue, 90, 30, 100, false},
        {&DataManager::UpdateMoisture, &SaveModuleData::moistureValue, 10, -50, 0, true},
        {&DataManager::UpdateMoisture, &SaveModuleData::moistureValue, 20, -1, 19, true},
        {&DataManager::UpdatePlayerHp, &SaveModuleData::hpValue, 90, 20, 100, false},
        {&DataManager::UpdatePlayerHp, &SaveModuleData::hpValue, 10, -30, 0, false},
        {&DataManager::UpdatePlayerHp, &SaveModuleData::hpValue, 10, INT_MIN, 0, false},
        {&DataManager::UpdateFoodFull, &SaveModuleData::foodFullValue, 99, INT_MAX, 100, false},
    };
    DataManager* manager = Create();
    int propertyEvents = 0;
    EventListener::On<>(PathData::Event_UpdatePlayerProperty, [&propertyEvents] { ++propertyEvents; });
    for (const Case& c : cases) {
        // Cleared for each case, so that the dialog count at the end belongs to this case alone.
        engine::Log::ClearCapture();
        manager->saveModuleData.*c.value = c.start;
        const int eventsBefore = propertyEvents;
        (manager->*c.update)(c.change);
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.change));
        EXPECT_EQ(manager->saveModuleData.*c.value, c.stored);
        EXPECT_EQ(SavedProgress(ReadSave("json_saveModuleData")).*c.value, c.stored);
        // One event for each update, also when the value was cut off at 0 or 100.
        EXPECT_EQ(propertyEvents, eventsBefore + 1);
        EXPECT_EQ(CountLines("dialog: "), c.line ? 1 : 0);
    }
}

TEST_F(DataManagerTest, LowVitalsSayOneOfTheirTwoLines) {
    DataManager* manager = Create();
    // The line is picked at random. With an even choice, the chance that 40 rounds miss one of the
    // two lines is 2 in 2 to the 40th, so the checks for more than 0 are steady.
    for (int i = 0; i < 40; ++i) {
        manager->UpdateFoodFull(-100);
        manager->UpdateMoisture(-100);
    }
    // The two counts add up to the number of calls, so each call says exactly one of the lines.
    EXPECT_EQ(CountLines("dialog: 我好饿啊~") + CountLines("dialog: 必须马上吃点东西！"), 40);
    EXPECT_GT(CountLines("dialog: 我好饿啊~"), 0);
    EXPECT_GT(CountLines("dialog: 必须马上吃点东西！"), 0);
    EXPECT_EQ(CountLines("dialog: 我好渴啊~") + CountLines("dialog: 必须马上喝点东西！"), 40);
    EXPECT_GT(CountLines("dialog: 我好渴啊~"), 0);
    EXPECT_GT(CountLines("dialog: 必须马上喝点东西！"), 0);
}

TEST_F(DataManagerTest, CreatureBookRecordsOnlyTheFirstMeeting) {
    DataManager* manager = Create();
    manager->InitGameModuleData(true);
    engine::Log::ClearCapture();
    EXPECT_TRUE(manager->UpdateZooItemBookData(PropID::Z_T_Rex));
    // The creature sits in row 1 of the table, so entry 1 changes. A 1 means met with the reward
    // still waiting, and a 2 that it was taken.
    EXPECT_EQ(manager->saveModuleData.zooItemBookList, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(SavedProgress(ReadSave("json_saveModuleData")).zooItemBookList, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(CountLines("creature message: 6004 new"), 1);
    EXPECT_EQ(manager->GatZooItemBookToReceiveCount(), 1);

    const std::string before = ReadSave("json_saveModuleData");
    // A second meeting returns false, shows no message and leaves the file text as it was.
    EXPECT_FALSE(manager->UpdateZooItemBookData(PropID::Z_T_Rex));
    EXPECT_EQ(CountLines("creature message"), 1);
    EXPECT_EQ(ReadSave("json_saveModuleData"), before);

    EXPECT_FALSE(manager->UpdateZooItemBookData(PropID::Z_Unicorn)); // no row
    manager->saveModuleData.zooItemBookList[1] = 2;                  // reward taken
    EXPECT_TRUE(manager->UpdateZooItemBookData(PropID::Z_Rabbit));
    // The book now reads 0, 2, 1: the taken reward no longer counts and the rabbit's does.
    EXPECT_EQ(manager->GatZooItemBookToReceiveCount(), 1);
}

TEST_F(DataManagerTest, MalformedConfigurationStopsStartUpWithItsLocation) {
    auto configs = MinimalConfigs();
    // Rows are counted from 0 in the error text, so the bad value in the second entry is reported
    // as row 1.
    configs["WeaponDataConfigs"] = {{{"propID", 4001}}, {{"propID", 4002}, {"atkDis", "far"}}};
    WriteConfigs(configs);
    WriteSave("json_saveSystemData", R"({"isPlayMusic":false})");
    // With a matching version the system record would normally be read, so the default music
    // setting below can only come from the failed configuration.
    engine::Preferences::SetString("saveVersion", "default1.0.6");
    DataManager* manager = Create();
    ASSERT_TRUE(manager->ConfigError());
    EXPECT_EQ(*manager->ConfigError(), R"(configuration table "WeaponDataConfigs", row 1, field "atkDis": )"
                                       R"(expected a whole number, found string "far")");
    EXPECT_TRUE(engine::Log::Contains("WeaponDataConfigs"));
    EXPECT_TRUE(manager->saveSystemData.isPlayMusic); // nothing read after the failure

    // The bad row is taken out first, so that the missing table is the one fault left to report.
    configs["WeaponDataConfigs"] = nlohmann::json::array();
    configs.erase("MissionDataConfigs");
    WriteConfigs(configs);
    EXPECT_EQ(*Create()->ConfigError(), R"(configuration table "MissionDataConfigs" is missing)");
    std::filesystem::remove(content / "data/configs.json");
    EXPECT_EQ(*Create()->ConfigError(), R"(configuration file "Data/configs" could not be read)");
}

TEST_F(DataManagerTest, AfterAFailedConfigurationNothingIsWritten) {
    auto configs = MinimalConfigs();
    configs.erase("MissionDataConfigs");
    WriteConfigs(configs);
    const std::string system = R"({"isPlayMusic":false,"signinDay":4})";
    WriteSave("json_saveSystemData", system);
    engine::Preferences::SetString("saveVersion", "default1.0.6");
    DataManager* manager = Create();
    ASSERT_TRUE(manager->ConfigError());
    // After a failed start the manager holds default records, and writing them would replace the
    // player's files.
    EXPECT_FALSE(manager->SaveGameData(SaveType::SaveSystemData));
    EXPECT_FALSE(manager->SaveGameData(SaveType::SaveModuleData));
    // Outside a scope a gold change normally writes at once; here it must not create a progress
    // file.
    manager->UpdateGold(10);
    EXPECT_EQ(ReadSave("json_saveSystemData"), system);
    EXPECT_FALSE(std::filesystem::exists(data / "json_saveModuleData.json"));
}

TEST_F(DataManagerTest, DeeplyNestedProgressIsSetAsideLikeAnyUnreadableSave) {
    const std::string nested = R"({"gold":)" + std::string(100000, '[');
    // The first text never closes its brackets, while the second is complete JSON. Both must be
    // refused for their depth, so being well formed does not help.
    for (const std::string& text : {nested, nested + "1" + std::string(100000, ']') + "}"}) {
        WriteSave("json_saveModuleData", text);
        DataManager* manager = Create();
        manager->InitGameModuleData(false);
        EXPECT_EQ(manager->saveModuleData.gold, 0);
        EXPECT_TRUE(engine::Log::Contains("nested deeper than 64 levels"));
        EXPECT_EQ(SavedProgress(ReadSave("json_saveModuleData")).gold, 0);
        // Destroys this manager, so that the one created in the next round becomes the instance.
        engine::Engine::Reset();
    }
}

TEST_F(DataManagerTest, SaveTypesWriteTheirOwnFiles) {
    DataManager* manager = Create();
    manager->saveSystemData.signinDay = 6;
    manager->saveModuleData.guideStep = 12;
    EXPECT_TRUE(manager->SaveGameData(SaveType::SaveSystemData));
    EXPECT_FALSE(std::filesystem::exists(data / "json_saveModuleData.json"));
    EXPECT_TRUE(manager->SaveGameData(SaveType::SaveModuleData));
    // A value that names neither record is refused.
    EXPECT_FALSE(manager->SaveGameData(static_cast<SaveType>(2)));
    // Both records are wiped in memory, so the values checked below can only come from the files.
    manager->saveSystemData = SaveSystemData{};
    manager->saveModuleData = SaveModuleData{};
    EXPECT_EQ(manager->LoadGameData(SaveType::SaveSystemData), JsonMangaer::LoadResult::Loaded);
    EXPECT_EQ(manager->LoadGameData(SaveType::SaveModuleData), JsonMangaer::LoadResult::Loaded);
    EXPECT_EQ(manager->saveSystemData.signinDay, 6);
    EXPECT_EQ(manager->saveModuleData.guideStep, 12);
}

TEST_F(DataManagerTest, SavesInsideNestedScopesWriteEachRecordOnceAtTheOutermostEnd) {
    DataManager* manager = Create();
    manager->InitGameModuleData(true);
    const std::string before = ReadSave("json_saveModuleData");
    // The counts may already be above zero, so the checks below compare against the values taken
    // here.
    const int moduleWrites = JsonMangaer::WriteCount("json_saveModuleData");
    const int systemWrites = JsonMangaer::WriteCount("json_saveSystemData");
    {
        DataManager::SaveScope action;
        EXPECT_TRUE(manager->UpdateGold(5));
        {
            DataManager::SaveScope inner;
            manager->UpdateFoodFull(-30);
            // Inside a scope, true means that the save was accepted for later; the file does not
            // exist until the outermost scope ends.
            EXPECT_TRUE(manager->SaveGameData(SaveType::SaveSystemData));
        }
        manager->UpdateMoisture(-40);
        EXPECT_FALSE(manager->SaveGameData(static_cast<SaveType>(2)));
        // The inner scope has already ended here, and its end must not write anything.
        EXPECT_EQ(ReadSave("json_saveModuleData"), before) << "written before the action ended";
        EXPECT_EQ(JsonMangaer::WriteCount("json_saveModuleData"), moduleWrites);
        EXPECT_FALSE(std::filesystem::exists(data / "json_saveSystemData.json"));
    }
    // Gold, food and moisture changed in three calls, yet the record is written once.
    EXPECT_EQ(JsonMangaer::WriteCount("json_saveModuleData"), moduleWrites + 1);
    EXPECT_EQ(JsonMangaer::WriteCount("json_saveSystemData"), systemWrites + 1);
    EXPECT_EQ(ReadSave("json_saveModuleData"), JsonMapping::ToText(manager->saveModuleData));
    const SaveModuleData saved = SavedProgress(ReadSave("json_saveModuleData"));
    // The new game started with 0 gold and both vitals at 100, so 5, 70 and 60 show that all three
    // changes are in the one write.
    EXPECT_EQ(saved.gold, 5);
    EXPECT_EQ(saved.foodFullValue, 70);
    EXPECT_EQ(saved.moistureValue, 60);
    { DataManager::SaveScope nothingChanged; }
    // A scope in which nothing asked for a save writes nothing at its end.
    EXPECT_EQ(JsonMangaer::WriteCount("json_saveModuleData"), moduleWrites + 1);
    manager->UpdateGold(1);
    EXPECT_EQ(JsonMangaer::WriteCount("json_saveModuleData"), moduleWrites + 2) << "outside a scope, at once";
}

// An action cut short by an exception leaves the files as they were before it; an exception the
// action itself handles does not stop it from saving.
TEST_F(DataManagerTest, AScopeLeftByAnExceptionWritesNothing) {
    DataManager* manager = Create();
    manager->InitGameModuleData(true);
    const std::string before = ReadSave("json_saveModuleData");
    const int writes = JsonMangaer::WriteCount("json_saveModuleData");
    // The exception leaves the scope before its normal end, so the waiting save is dropped. The 7
    // gold stay in memory, which matters for the sum at the end of the test.
    EXPECT_THROW(
        {
            DataManager::SaveScope action;
            manager->UpdateGold(7);
            throw std::runtime_error("cut short");
        },
        std::runtime_error);
    EXPECT_EQ(ReadSave("json_saveModuleData"), before);
    EXPECT_EQ(JsonMangaer::WriteCount("json_saveModuleData"), writes);
    EXPECT_TRUE(engine::Log::Contains("操作中断，本次改动未存档"));

    {
        DataManager::SaveScope action;
        try {
            // This scope is left by the exception, but the outer one is not: the exception is
            // caught inside it, so it ends normally and writes.
            DataManager::SaveScope inner;
            manager->UpdateGold(1);
            throw std::runtime_error("handled");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(ReadSave("json_saveModuleData"), before);
    }
    EXPECT_EQ(JsonMangaer::WriteCount("json_saveModuleData"), writes + 1);
    // 7 from the interrupted action, still in memory, plus 1 from this one.
    EXPECT_EQ(SavedProgress(ReadSave("json_saveModuleData")).gold, 8);
}

TEST_F(DataManagerTest, ALoadLogsTheFileSizeAndVersionNotItsText) {
    engine::Preferences::SetString("saveVersion", DataManager::kSaveVersion);
    const std::string text = JsonMapping::ToText(LateGameRecord());
    WriteSave("json_saveModuleData", text);
    Create()->InitGameModuleData(false);
    EXPECT_TRUE(engine::Log::Contains("读档成功！json_saveModuleData.json " + std::to_string(text.size()) +
                                      " bytes"));
    EXPECT_TRUE(engine::Log::Contains("存档版本：default1.0.6"));
    // The key is part of the record's text, so finding it in a line would mean the save had been
    // dumped into the log.
    for (const auto& line : engine::Log::Captured())
        EXPECT_EQ(line.text.find("\"saveKnapsackDataList\""), std::string::npos) << line.text;
}

TEST_F(DataManagerTest, ContinueRepairsWhatNoPlayCanProduceAndSavesTheRepair) {
    auto configs = MinimalConfigs();
    // The only item the tables know, so 1999 in the pocket below has no row and must go.
    configs["MaterialDataConfigs"] = {{{"propID", 1001}}};
    WriteConfigs(configs);
    const auto slot = [](int propID, int count, int index) {
        return nlohmann::json{{"propID", propID}, {"count", count}, {"index", index}, {"rawIndex", index}};
    };
    // Of the four slots only the first is valid; the others have an unknown item, a negative
    // count, and a count without an item. The sizes are far beyond the configured layout of 3 rows
    // and 5 columns.
    const nlohmann::json pocket = {
        {"knapsackType", 2},
        {"id", 1},
        {"name", "背包"},
        {"row", 100000},
        {"maxRow", 100000},
        {"lineNum", 100000},
        {"propDataList", {slot(1001, 7, 0), slot(1999, 3, 1), slot(1001, -4, 2), slot(0, 9, 3)}}};
    // A container inside a building record, repaired as well. Its list holds one item for 2 rows
    // of 5 and is expected to stay that short.
    const nlohmann::json box = {{"knapsackType", 5}, {"id", 4},      {"row", 2},
                                {"maxRow", 2},       {"lineNum", 5}, {"propDataList", {slot(1001, 2, 0)}}};
    // The maximum of 0 has to be restored to 100 before the moisture is limited by it; in the
    // other order the valid 50 would be cut to 0.
    WriteSave("json_saveModuleData",
              nlohmann::json{{"gold", -500},
                             {"hpValue", 5000},
                             {"foodFullValue", -3},
                             {"maxMoistureValue", 0},
                             {"moistureValue", 50},
                             {"saveKnapsackDataList", {pocket}},
                             {"buildData", {{{"propID", 5005}, {"knapsackData", box}}}}}
                  .dump());
    DataManager* manager = Create();
    manager->InitGameModuleData(false);
    // The same checks run on the record in memory and on the one read back, so a repair that was
    // not saved would fail here.
    for (const SaveModuleData& progress :
         {manager->saveModuleData, SavedProgress(ReadSave("json_saveModuleData"))}) {
        EXPECT_EQ(progress.gold, 0);
        EXPECT_EQ(progress.hpValue, 100);
        EXPECT_EQ(progress.foodFullValue, 0);
        EXPECT_EQ(progress.maxMoistureValue, 100);
        EXPECT_EQ(progress.moistureValue, 50);
        EXPECT_FALSE(progress.saveWeapon);
        const auto& saved = *progress.saveKnapsackDataList.at(0);
        EXPECT_EQ(saved.name, "背包");
        EXPECT_EQ(std::tuple(saved.row, saved.maxRow, saved.lineNum), std::tuple(3, 3, 5));
        // 3 rows of 5 give 15 slots: the pocket is filled up with empty ones, and the removed
        // items leave empty slots too.
        ASSERT_EQ(saved.propDataList.size(), 15u);
        EXPECT_EQ(saved.propDataList[0], KnapsackModule::ItemGridData(PropID::M_Wood, 7, 0, 0, 0));
        for (std::size_t i = 1; i < saved.propDataList.size(); ++i)
            EXPECT_EQ(std::pair(saved.propDataList[i].propID, saved.propDataList[i].count),
                      std::pair(PropID::Null, 0))
                << i;
        const auto& stored = *progress.buildData.at(0)->knapsackData;
        EXPECT_EQ(stored.propDataList,
                  (std::vector{KnapsackModule::ItemGridData(PropID::M_Wood, 2, 0, 0, 0)}));
    }
    // Each repair is logged, a number with its old and new value and a container with its name,
    // its id and the item removed.
    EXPECT_TRUE(engine::Log::Contains("存档数值已修复 gold: -500 -> 0"));
    EXPECT_TRUE(engine::Log::Contains("存档容器已修复 背包 (1): item 1999 x 3 removed"));
}
