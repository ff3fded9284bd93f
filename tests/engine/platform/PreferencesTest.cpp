/*
 * Exercises Preferences against real files in a temporary folder. A set call writes the file
 * straight away, and Open loads it again, so opening the same folder a second time shows what
 * really reached the disk. OnDisk parses the file independently of Preferences, and WriteRaw
 * plants contents that Preferences would not write. The loaded values are static state, so each
 * test opens its own folder first.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/platform/SafeFile.h"
#include "tests/engine/platform/TempFolder.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using engine::Log;
using engine::Preferences;
using engine::SafeFile;

namespace {

nlohmann::json OnDisk(const TempFolder& folder) {
    // A file that cannot be read becomes JSON null, which equals no object and makes at() throw,
    // so a missing file cannot pass for an empty one.
    return nlohmann::json::parse(SafeFile::Read(folder / Preferences::kFileName).value_or("null"));
}

void WriteRaw(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // Preferences opens it. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> SetAsideFiles(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& name : folder.FileNames())
        if (name.starts_with("prefs.corrupt-")) names.push_back(name);
    return names;
}

} // namespace

TEST(Preferences, EverySetReachesTheFileAndSurvivesAReopen) {
    TempFolder folder;
    ASSERT_TRUE(Preferences::Open(folder.Path()));
    Preferences::SetString("saveVersion", "default1.0.6");
    Preferences::SetInt("haoping", 1);
    Preferences::SetFloat("volume", 0.25f);
    Preferences::SetInt("negative", INT_MIN);
    EXPECT_EQ(OnDisk(folder).at("saveVersion"), "default1.0.6"); // without an explicit Save

    ASSERT_TRUE(Preferences::Open(folder.Path()));
    EXPECT_EQ(Preferences::GetString("saveVersion"), "default1.0.6");
    EXPECT_EQ(Preferences::GetInt("haoping", 0), 1);
    EXPECT_EQ(Preferences::GetFloat("volume", 1.0f), 0.25f);
    EXPECT_EQ(Preferences::GetInt("negative", 0), INT_MIN);
    Preferences::SetFloat("volume", 0.1f);
    // 0.1f widened to double is about 0.100000001, so this checks that the short form is written.
    // The newline directly after it fits volume being the last entry, which has no comma.
    EXPECT_NE(SafeFile::Read(folder / Preferences::kFileName)->find("\"volume\": 0.1\n"), std::string::npos);
    ASSERT_TRUE(Preferences::Open(folder.Path()));
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_TRUE(Preferences::HasKey("haoping"));
    EXPECT_FALSE(Preferences::HasKey("gift1"));
}

TEST(Preferences, WrongTypesAndAbsentKeysAnswerTheDefault) {
    TempFolder folder;
    WriteRaw(folder / Preferences::kFileName,
             R"({"text":"abc","whole":3,"half":0.5,"huge":9999999999,"flag":true,"list":[1]})");
    ASSERT_TRUE(Preferences::Open(folder.Path()));
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // 9999999999 is above INT_MAX, 2147483647, so it reads as a float but not as an int. 0.5 is
    // not cut to 0, true does not count as 1, and numbers are not turned into text.
    for (const Case& c :
         {Case{"text", -1, -1.0f, "abc"}, Case{"whole", 3, 3.0f, "-"}, Case{"half", -1, 0.5f, "-"},
          Case{"huge", -1, 9999999999.0f, "-"}, Case{"flag", -1, -1.0f, "-"}, Case{"list", -1, -1.0f, "-"},
          Case{"absent", -1, -1.0f, "-"}}) {
        EXPECT_EQ(Preferences::GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(Preferences::GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(Preferences::GetString(c.key, "-"), c.asString) << c.key;
    }
    // Values of other types are kept when the file is rewritten.
    Preferences::SetInt("whole", 4);
    EXPECT_EQ(OnDisk(folder).at("list"), nlohmann::json::array({1}));
}

TEST(Preferences, DeleteKeyAndDeleteAllPersist) {
    TempFolder folder;
    ASSERT_TRUE(Preferences::Open(folder.Path()));
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::DeleteKey("a");
    ASSERT_TRUE(Preferences::Open(folder.Path()));
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);
    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Open(folder.Path()));
    EXPECT_FALSE(Preferences::HasKey("b"));
    // After DeleteAll the file still exists and holds an empty object; a missing file would give
    // null here.
    EXPECT_EQ(OnDisk(folder), nlohmann::json::object());
}

TEST(Preferences, AnUnreadableFileIsSetAsideAndReportedNotOverwritten) {
    // The cases are an empty file, JSON cut short, valid JSON that is not an object, and an object
    // followed by extra text.
    for (const std::string bad : {"", "{\"saveVersion\":", "[1,2]", "\"text\"", "{\"a\":1}garbage"}) {
        TempFolder folder;
        WriteRaw(folder / Preferences::kFileName, bad);
        Log::ClearCapture();
        EXPECT_FALSE(Preferences::Open(folder.Path())) << bad;
        EXPECT_TRUE(Log::Contains("unreadable")) << bad;
        EXPECT_FALSE(Preferences::HasKey("saveVersion"));

        // Open has failed, yet setting a value must still work and go to a new prefs file. The bad
        // one remains beside it under its new name, byte for byte.
        Preferences::SetString("saveVersion", "default1.0.6");
        const auto aside = SetAsideFiles(folder);
        // Stops the test unless there is exactly one file, since aside[0] is read next.
        ASSERT_EQ(aside.size(), 1u) << bad;
        EXPECT_EQ(SafeFile::Read(folder / aside[0]), bad);
        EXPECT_EQ(OnDisk(folder).at("saveVersion"), "default1.0.6");
    }
}

TEST(Preferences, RefusedValuesChangeNothing) {
    TempFolder folder;
    ASSERT_TRUE(Preferences::Open(folder.Path()));
    Preferences::SetFloat("volume", 0.5f);
    Log::ClearCapture();
    Preferences::SetFloat("volume", std::nanf(""));
    Preferences::SetFloat("volume", INFINITY);
    // 0xff never occurs in UTF-8, and the 0xc3 in the key below starts a two-byte character but is
    // followed by a space. Both are refused, for values and keys alike.
    Preferences::SetString("name", "bad \xff byte");
    Preferences::SetInt("bad \xc3 key", 1);
    // One log entry for each of the four refused calls.
    EXPECT_EQ(Log::Captured().size(), 4u);
    EXPECT_TRUE(Log::Contains("refused"));
    ASSERT_TRUE(Preferences::Open(folder.Path()));
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5f);
    // Neither the refused name nor the refused key was added, and volume keeps its earlier value.
    EXPECT_EQ(OnDisk(folder), (nlohmann::json{{"volume", 0.5f}}));
}

TEST(Preferences, KeysAndTextsKeepTheirUnicode) {
    TempFolder folder;
    ASSERT_TRUE(Preferences::Open(folder.Path()));
    // Quotes and a line break are included because they need escaping in JSON and must come back
    // unchanged.
    Preferences::SetString("昵称", "漂流者 \"一号\"\n");
    ASSERT_TRUE(Preferences::Open(folder.Path()));
    EXPECT_EQ(Preferences::GetString("昵称"), "漂流者 \"一号\"\n");
}
