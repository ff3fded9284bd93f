/*
 * Starts the game on data folders that refuse, accept or already hold saves, then checks what the
 * player is told and what lies on disk. Toasts and the failure count are static state of UIManager
 * and DataManager, so a test clears the toasts at the point from which it wants to count. A save
 * prepared by a test has to be on disk before Boot(), because the menu's answer to newGameBt
 * depends on it.
 */
#include "app/Boot.h"
#include "game/core/DataManager.h"
#include "game/scene/MenuPanel.h"
#include "game/ui/UIManager.h"
#include "tests/app/start/StartFixture.h"

#include <algorithm>
#include <filesystem>

using castaway::SaveKind;

namespace {

class SavingTroubleTest : public StartFixture {
protected:
    // Matches only the opening words, because the notice also names the data folder, which differs
    // from run to run.
    int SaveNotices() const {
        return static_cast<int>(
            std::count_if(UIManager::shownToasts.begin(), UIManager::shownToasts.end(),
                          [](const std::string& text) { return text.starts_with("无法存档"); }));
    }
    std::vector<std::filesystem::path> SetAsideFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
            if (entry.path().filename().string().starts_with("json_saveModuleData.corrupt-"))
                found.push_back(entry.path());
        return found;
    }
};

TEST_F(SavingTroubleTest, AFolderThatCannotTakeTheSavesIsToldOnceAndTheGameGoesOn) {
    Boot();
    EnterGameWith("newGameBt");
    UIManager::shownToasts.clear();
    // A folder in the way of each save file: no write can put a file there.
    for (const char* name : {"json_saveModuleData.json", "json_saveSystemData.json"}) {
        // The old save goes first, since create_directories fails where a regular file holds the
        // name. The inner folder keeps the obstacle non-empty, so neither a rename over it nor a
        // plain remove can clear it.
        std::filesystem::remove(data / name);
        std::filesystem::create_directories(data / name / "in-the-way");
    }
    harness->Wait(3);
    harness->Key(engine::KeyCode::H);
    harness->Wait(1);
    harness->Key(engine::KeyCode::H);
    harness->Wait(1);
    // The writes fail on the background writer; the game hears of it on a later frame.
    ASSERT_TRUE(RunUntil([] { return DataManager::failedSaves >= 2; }));
    // Two or more writes have failed by now, yet one toast stands for them all.
    EXPECT_EQ(SaveNotices(), 1);
    const auto notice = std::find_if(UIManager::shownToasts.begin(), UIManager::shownToasts.end(),
                                     [](const std::string& text) { return text.starts_with("无法存档"); });
    ASSERT_NE(notice, UIManager::shownToasts.end());
    EXPECT_NE(notice->find(data.Path().string()), std::string::npos) << *notice;
    EXPECT_GE(DataManager::failedSaves, 2);
    // Still playing: the damage key took its health twice.
    EXPECT_EQ(harness->Text("GamePanel/hpProgress/progress"), "50/100");
    // Failed saves turn a given code of 0 into a non-zero one.
    EXPECT_GE(castaway::ExitCode(0), 1);
}

TEST_F(SavingTroubleTest, AWritableFolderEndsTheRunWithTheGivenCode) {
    Boot();
    // Cleared before the game is entered, so a notice raised by the new game's first saves would
    // count too.
    UIManager::shownToasts.clear();
    EnterGameWith("newGameBt");
    harness->Key(engine::KeyCode::H);
    harness->Wait(1);
    EXPECT_EQ(SaveNotices(), 0);
    EXPECT_EQ(DataManager::failedSaves, 0);
    EXPECT_EQ(castaway::ExitCode(0), 0);
}

TEST_F(SavingTroubleTest, NewGameOverASavedGameAsksFirst) {
    // 4321 marks the old save: it must survive cancel and give way to 0 after OK.
    WriteProgress({{"gold", 4321}});
    Boot();
    ASSERT_TRUE(harness->Tap("newGameBt"));
    harness->Wait(0.5f);
    EXPECT_EQ(harness->Text("PopUpPanel/hint"), MenuPanel::kOverwriteQuestion);
    ASSERT_TRUE(harness->Tap("PopUpPanel/cancelButton"));
    harness->Wait(1);
    EXPECT_FALSE(harness->Find("LoadPanel"));
    EXPECT_EQ(ReadSave(SaveKind::Progress)["gold"], 4321);

    ASSERT_TRUE(harness->Tap("newGameBt"));
    harness->Wait(0.5f);
    ASSERT_TRUE(harness->Tap("PopUpPanel/okButton"));
    ASSERT_TRUE(RunUntil([this] { return harness->Find("GamePanel") != nullptr; }));
    EXPECT_EQ(ReadSave(SaveKind::Progress)["gold"], 0);
}

TEST_F(SavingTroubleTest, NewGameWithoutASavedGameStartsAtOnce) {
    Boot();
    ASSERT_TRUE(harness->Tap("newGameBt"));
    // Two frames are enough for a question to open, and short enough to catch the loading screen.
    harness->Frames(2);
    EXPECT_FALSE(harness->Find("PopUpPanel"));
    EXPECT_TRUE(harness->Find("LoadPanel"));
}

TEST_F(SavingTroubleTest, NewGameSetsAnUnreadableSaveAsideBeforeWritingItsOwn) {
    // Cut off inside an array, so parsing fails although the gold value is legible.
    const std::string broken = "{\"gold\": 12, \"saveWeapon\": [";
    ASSERT_TRUE(engine::SafeFile::WriteAtomic(data / "json_saveModuleData.json", broken));
    Boot();
    ASSERT_TRUE(harness->Tap("newGameBt"));
    harness->Wait(0.5f);
    // The overwrite question appears for an unreadable save as well.
    ASSERT_TRUE(harness->Tap("PopUpPanel/okButton"));
    ASSERT_TRUE(RunUntil([this] { return harness->Find("GamePanel") != nullptr; }));
    const auto aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // The copy set aside keeps the broken text unchanged, while the usual name now holds a fresh
    // record.
    EXPECT_EQ(engine::SafeFile::Read(aside[0]), broken);
    EXPECT_EQ(ReadSave(SaveKind::Progress)["gold"], 0);
}

} // namespace
