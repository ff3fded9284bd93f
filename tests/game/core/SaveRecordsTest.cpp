/*
 * Checks that save records written by JsonMangaer come back unchanged, and what loading and saving
 * do when the file is missing, older, unreadable or already up to date. The fixture points
 * engine::DataFolder at its own temporary folder before each test, so a file planted with
 * WriteFile is the one the next load finds. Whole records are compared through their
 * JsonMapping::ToText output, while separate checks pin the member names and their order. The log
 * capture is shared between tests, so those that read it clear it first.
 */
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/TempFolder.h"
#include "game/core/JsonMangaer.h"
#include "game/core/LateGameRecord.h"
#include "game/core/SaveSystemData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>

using namespace KnapsackModule;

namespace {

class SaveRecordsTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts with a folder of
    // its own and no save files left by another.
    void SetUp() override { engine::DataFolder::SetCurrent(folder.Path()); }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next call. An existing file is replaced. The name needs its .json ending here,
    // whereas SaveJson and LoadJsonData add it themselves.
    void WriteFile(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    TempFolder folder;
};

// Takes ordered_json because it keeps members as they stand in the text. Plain nlohmann::json
// sorts them by name, which would hide a change of order.
std::vector<std::string> MemberNames(const nlohmann::ordered_json& json) {
    std::vector<std::string> names;
    for (const auto& item : json.items())
        names.push_back(item.key());
    return names;
}

} // namespace

TEST_F(SaveRecordsTest, ProgressRecordRoundTripsEveryFieldInDeclarationOrder) {
    const SaveModuleData saved = LateGameRecord();
    JsonMangaer::SaveJson(saved, "json_saveModuleData");
    SaveModuleData loaded;
    // Gives the load a value to overwrite, so the record compared below does not consist of
    // constructor values alone.
    loaded.gold = -5;
    ASSERT_EQ(JsonMangaer::LoadJsonData(loaded, "json_saveModuleData"), JsonMangaer::LoadResult::Loaded);
    EXPECT_EQ(JsonMapping::ToText(loaded), JsonMapping::ToText(saved));

    const auto text = JsonMangaer::SavePath("json_saveModuleData");
    const auto json = nlohmann::ordered_json::parse(std::ifstream(text));
    // These names are the file format. A member that is renamed is no longer found in existing
    // files and falls back to its constructor value, so this list should change only on purpose.
    EXPECT_EQ(MemberNames(json), (std::vector<std::string>{"gold",
                                                           "saveWeapon",
                                                           "maxHpValue",
                                                           "maxFoodFullValue",
                                                           "maxMoistureValue",
                                                           "hpValue",
                                                           "foodFullValue",
                                                           "moistureValue",
                                                           "defentValue",
                                                           "moveValue",
                                                           "atkValue",
                                                           "saveKnapsackSoleID",
                                                           "mountListCount",
                                                           "guideStep",
                                                           "survivalTime",
                                                           "saveKnapsackDataList",
                                                           "MountSaveDataList",
                                                           "buildData",
                                                           "CurrentMounts",
                                                           "propTypeDataList",
                                                           "currentMissionList",
                                                           "everyDayMissionList",
                                                           "achievementMissionList",
                                                           "croplandUnlockArr",
                                                           "nativeBuildList",
                                                           "zooItemBookList",
                                                           "mysteryBoxPrizeList"}));
    EXPECT_EQ(MemberNames(json["buildData"][0]),
              (std::vector<std::string>{"propID", "name", "buildingNum", "posX", "posY", "posZ", "rotX",
                                        "rotY", "rotZ", "AutoYieldDataArr", "knapsackData"}));
    EXPECT_EQ(MemberNames(json["MountSaveDataList"][0]),
              (std::vector<std::string>{"soleID", "propID", "hp", "lv"}));
    EXPECT_EQ(MemberNames(json["propTypeDataList"][0]),
              (std::vector<std::string>{"propID", "count", "propGetTyp"}));
    // A building without a container still writes the member, as null, so each building has the
    // same set of names.
    EXPECT_EQ(json["buildData"][1]["knapsackData"], nullptr);
    EXPECT_EQ(json["buildData"][0]["AutoYieldDataArr"].size(), 4u);
    // A mount out in the world is written twice and read back as a separate record.
    EXPECT_EQ(json["CurrentMounts"][0], json["MountSaveDataList"][0]);
    EXPECT_NE(loaded.CurrentMounts[0], loaded.MountSaveDataList[0]);
}

TEST_F(SaveRecordsTest, SystemRecordRoundTripsEveryFieldInDeclarationOrder) {
    SaveSystemData saved;
    // Eleven of the fifteen members are set here. The other four, isPlaySound, isShowShadow,
    // lastTime and is233InsertTimeReady, keep their constructor values and must round-trip as
    // well.
    saved.isPlayMusic = false;
    saved.isVibrate = false;
    saved.signinDay = 4;
    saved.isSignin = true;
    saved.lateDay = "2024:03:05";
    saved.weaponMySteryBoxSecond = "63845000000";
    saved.equipmentMySteryBoxSecond = "63845000900";
    saved.getfirstGiftBag = true;
    // Neighbouring entries differ, so an array read back shifted by one place would not match.
    saved.payGiftBag = {true, false, true, false, true};
    saved.lastEnterGameTime = "2024:03:05";
    saved.isAlreadyTwoMinute = true;
    JsonMangaer::SaveJson(saved, "json_saveSystemData");
    SaveSystemData loaded;
    ASSERT_EQ(JsonMangaer::LoadJsonData(loaded, "json_saveSystemData"), JsonMangaer::LoadResult::Loaded);
    EXPECT_EQ(JsonMapping::ToText(loaded), JsonMapping::ToText(saved));
    EXPECT_EQ(
        MemberNames(nlohmann::ordered_json::parse(JsonMapping::ToText(loaded))),
        (std::vector<std::string>{"isPlayMusic", "isPlaySound", "isVibrate", "isShowShadow", "signinDay",
                                  "isSignin", "lateDay", "weaponMySteryBoxSecond",
                                  "equipmentMySteryBoxSecond", "lastTime", "getfirstGiftBag", "payGiftBag",
                                  "lastEnterGameTime", "isAlreadyTwoMinute", "is233InsertTimeReady"}));
}

TEST_F(SaveRecordsTest, OlderFileMissingFieldsLoadsTheConstructorValues) {
    // Plain nlohmann::json sorts the members by name, so the file written below is also out of
    // declaration order. Loading has to find members by name, not by position.
    auto json = nlohmann::json::parse(JsonMapping::ToText(LateGameRecord()));
    for (const char* member : {"mountListCount", "zooItemBookList", "croplandUnlockArr", "saveWeapon"})
        json.erase(member);
    // Removes a member inside a nested record too, since the fallback must work at each level and
    // not only at the top.
    json["buildData"][0].erase("AutoYieldDataArr");
    WriteFile("json_saveModuleData.json", json.dump());
    SaveModuleData loaded;
    loaded.mountListCount = 99; // the caller's values are replaced, not merged
    ASSERT_EQ(JsonMangaer::LoadJsonData(loaded, "json_saveModuleData"), JsonMangaer::LoadResult::Loaded);
    // 3 is the value a newly constructed record holds. Keeping the caller's 99 would mix state
    // from before the load into the saved game.
    EXPECT_EQ(loaded.mountListCount, 3);
    EXPECT_TRUE(loaded.zooItemBookList.empty());
    EXPECT_EQ(loaded.croplandUnlockArr, (std::array<bool, 6>{}));
    EXPECT_FALSE(loaded.saveWeapon);
    EXPECT_FALSE(loaded.buildData[0]->AutoYieldDataArr[0].isUnlock);
    // A member that is present in the file is still read, so the gaps do not make the load fall
    // back as a whole.
    EXPECT_EQ(loaded.gold, LateGameRecord().gold);
}

TEST_F(SaveRecordsTest, MissingFileKeepsTheRecord) {
    engine::Log::ClearCapture();
    SaveModuleData record;
    record.gold = 7;
    // A missing file has its own result, distinct from an unreadable one, so a caller can tell a
    // first start from a damaged save.
    EXPECT_EQ(JsonMangaer::LoadJsonData(record, "json_saveModuleData"), JsonMangaer::LoadResult::Missing);
    EXPECT_EQ(record.gold, 7);
    EXPECT_TRUE(engine::Log::Contains("没有存档文件"));
}

TEST_F(SaveRecordsTest, UnusableFileIsSetAsideAndReported) {
    // The four texts are cut-off JSON, a member of the wrong type, an array where an object
    // belongs, and three zero bytes. The last needs an explicit length, because a string built
    // from the literal alone would end at the first zero.
    for (const std::string& text : {std::string("{\"gold\": 12"), std::string("{\"gold\": \"lots\"}"),
                                    std::string("[]"), std::string("\0\0\0", 3)}) {
        // Has to be written again in each round, because the load before it moved the file away.
        WriteFile("json_saveModuleData.json", text);
        engine::Log::ClearCapture();
        SaveModuleData record;
        record.gold = 7;
        EXPECT_EQ(JsonMangaer::LoadJsonData(record, "json_saveModuleData"),
                  JsonMangaer::LoadResult::SetAside);
        // The record stays untouched even for the text that is valid JSON with a wrong type, so a
        // failed load never leaves it half filled.
        EXPECT_EQ(record.gold, 7);
        EXPECT_TRUE(engine::Log::Contains("存档无法读取"));
        EXPECT_FALSE(std::filesystem::exists(folder / "json_saveModuleData.json"));
    }
    // Every bad file is kept, each under its own name.
    int kept = 0;
    // Four files set aside in quick succession must end up under four names. If two shared a name,
    // one would replace the other and the count would fall short.
    for (const auto& name : folder.FileNames())
        kept += name.starts_with("json_saveModuleData.corrupt-");
    EXPECT_EQ(kept, 4);
}

TEST_F(SaveRecordsTest, SavingTheBytesTheFileHoldsWritesNothingButAChangedOrLostFileIsWrittenAgain) {
    const std::filesystem::path file = folder / "json_saveModuleData.json";
    // A file that cannot be read gives an empty string, so a deleted save can never pass for the
    // expected text.
    const auto read = [&file] { return engine::SafeFile::Read(file).value_or(""); };
    SaveModuleData record = LateGameRecord();
    const std::string text = JsonMapping::ToText(record);
    JsonMangaer::SaveJson(record, "json_saveModuleData");
    ASSERT_EQ(read(), text);
    // Aged by an hour: a write would give the file a new time.
    const auto aged = std::filesystem::last_write_time(file) - std::chrono::hours(1);
    std::filesystem::last_write_time(file, aged);
    // Taken as a starting point because the counter has already gone up with the save above.
    const int saves = JsonMangaer::WriteCount("json_saveModuleData");

    JsonMangaer::SaveJson(record, "json_saveModuleData");
    // The count goes up by one although the disk is not touched: it counts calls to save, not
    // writes. The unchanged file time below is what proves that nothing was written.
    EXPECT_EQ(JsonMangaer::WriteCount("json_saveModuleData"), saves + 1);
    EXPECT_EQ(read(), text);
    EXPECT_EQ(std::filesystem::last_write_time(file), aged);

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The file is changed behind the saver's back in three ways. Remembering the last text saved
    // would miss all three, and comparing sizes would miss the last, so the bytes on disk have to
    // be compared.
    const Case cases[] = {
        {"deleted", [&] { std::filesystem::remove(file); }},
        {"other text", [&] { WriteFile("json_saveModuleData.json", "{}"); }},
        {"same size, other bytes",
         [&] { WriteFile("json_saveModuleData.json", std::string(text.size(), ' ')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        JsonMangaer::SaveJson(record, "json_saveModuleData");
        // Each save repairs the file, which also gives the next case a good file to start from.
        EXPECT_EQ(read(), text);
    }
    // The file now matches the previous state of the record, so a change of one coin must be
    // enough to cause a write.
    record.gold += 1;
    JsonMangaer::SaveJson(record, "json_saveModuleData");
    EXPECT_EQ(read(), JsonMapping::ToText(record));
}
