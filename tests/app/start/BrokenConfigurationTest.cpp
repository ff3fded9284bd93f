/*
 * Boots the game on a copy of the content in which one number of configs.json is too large to
 * parse. The start must stop at the menu with a message naming the table, row and field, and the
 * player's files must stay as they were. SetUp() redirects the content root before the test writes
 * its saves and boots.
 */
#include "engine/core/Resources.h"
#include "game/core/GameManager.h"
#include "game/ui/PopUpPanel.h"
#include "tests/app/start/StartFixture.h"

#include <filesystem>

// The game over a copy of the content whose configuration holds a number no table field can take.
class BrokenConfigurationTest : public StartFixture {
protected:
    void SetUp() override {
        std::filesystem::copy(previousContent, content.Path(), std::filesystem::copy_options::recursive);
        const auto configs = content / "data/configs.json";
        std::string text = engine::SafeFile::Read(configs).value_or("");
        const std::string pocket = R"("row": 4, "maxRow": 8, "line": 5)";
        // Stops here if the configuration's wording has changed, since replace() would throw on
        // npos.
        ASSERT_NE(text.find(pocket), std::string::npos);
        // 1e400 is well-formed JSON but beyond a double, whose largest value is about 1.8e308, so
        // parsing overflows.
        text.replace(text.find(pocket), pocket.size(), R"("row": 4, "maxRow": 1e400, "line": 5)");
        ASSERT_TRUE(engine::SafeFile::WriteAtomic(configs, text));
        engine::Resources::SetContentRoot(content.Path().string());
    }
    void TearDown() override {
        // The base fixture finishes while the copy is still the content root; the real root then
        // returns for later tests.
        StartFixture::TearDown();
        engine::Resources::SetContentRoot(previousContent);
    }

    // Initialised when the fixture is constructed, before SetUp() changes the root.
    const std::string previousContent = engine::Resources::ContentRoot();
    TempFolder content;
};

TEST_F(BrokenConfigurationTest, StartUpStopsAtTheMenuWithTheMessageAndWritesNothing) {
    const std::string system = R"({"isPlayMusic":false,"signinDay":4})";
    const std::string progress = R"({"gold":12})";
    ASSERT_TRUE(engine::SafeFile::WriteAtomic(data / "prefs.json", R"({"saveVersion":"default1.0.6"})"));
    ASSERT_TRUE(engine::SafeFile::WriteAtomic(data / "json_saveSystemData.json", system));
    ASSERT_TRUE(engine::SafeFile::WriteAtomic(data / "json_saveModuleData.json", progress));
    Boot();
    const std::string where =
        R"(configuration table "KnapsackDataConfigs", row 2, field "maxRow": not valid JSON: )"
        R"(number overflow parsing '1e400')";
    EXPECT_TRUE(engine::Log::Contains(where));
    ASSERT_TRUE(harness->Find("PopUpPanel"));
    EXPECT_EQ(harness->Text("PopUpPanel/hint").value_or(""), "游戏数据损坏，无法开始：" + where);

    // Neither button may create a GameScene, even after 3 seconds.
    for (const char* button : {"continueBt", "newGameBt"}) {
        harness->Tap(button);
        harness->Wait(3);
        EXPECT_FALSE(GameScene::instance) << button;
    }
    // The pop-up's only way on is to quit.
    ASSERT_TRUE(harness->Tap(std::string("PopUpPanel/") + PopUpPanel::kOkButton));
    EXPECT_TRUE(harness->Quitting());
    harness->Frames(1);
    // Read after quitting and one more frame, so a write on the way out would show too.
    EXPECT_EQ(engine::SafeFile::Read(data / "json_saveSystemData.json"), system);
    EXPECT_EQ(engine::SafeFile::Read(data / "json_saveModuleData.json"), progress);
    EXPECT_EQ(data.FileNames().size(), 3u); // nothing set aside or added
}
