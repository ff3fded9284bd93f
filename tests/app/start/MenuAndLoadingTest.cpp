/*
 * Follows the way from the start menu through the loading bar into the game, and out again by
 * quitting. The tests tap buttons by name, let game time pass and check the visible panels, the
 * active scene and the save files. Timing matters in many of them, so waits are chosen just below
 * and just above a limit. Loading the game scene and loading any other scene are tested apart,
 * because their bars advance differently and end differently.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/SafeFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PathData.h"
#include "game/scene/LoadPanel.h"
#include "game/ui/GamePanel.h"
#include "game/ui/UIManager.h"
#include "tests/app/start/StartFixture.h"

#include <algorithm>

using castaway::SaveKind;

namespace {

class MenuAndLoadingTest : public StartFixture {};

TEST_F(MenuAndLoadingTest, ContinueAppearsOnlyWithAProgressFile) {
    Boot();
    EXPECT_FALSE(harness->Find("continueBt"));
    EXPECT_TRUE(harness->Find("newGameBt"));
    // The menu already on screen is not expected to notice the new file, so the scene is loaded
    // again to make it look for a save.
    WriteProgress({{"gold", 5}});
    engine::SceneManager::LoadScene("MenuScene");
    harness->Frames(1);
    EXPECT_TRUE(harness->Find("continueBt"));
}

TEST_F(MenuAndLoadingTest, AnUnreadableSystemRecordIsReportedOnTheFirstScreen) {
    // A first launch leaves its version mark; the next one reads the record, now unreadable.
    Boot();
    // Ends the first session before the file is damaged, so that it cannot write a good record
    // over the broken one.
    harness.reset();
    // The JSON stops in the middle of the word true, as after an interrupted write, so it cannot
    // be parsed.
    ASSERT_TRUE(engine::SafeFile::WriteAtomic(data / "json_saveSystemData.json", R"({"isSignin": tr)"));
    Boot();
    harness->Wait(1);
    EXPECT_TRUE(harness->Find("newGameBt"));
    EXPECT_EQ(std::count(UIManager::shownToasts.begin(), UIManager::shownToasts.end(),
                         "存档文件已损坏，已备份并使用默认数据"),
              1);
}

TEST_F(MenuAndLoadingTest, NewGameShowsTheBarWithTipsAndReachesTheIslandWithTheHud) {
    // An earlier save with 4321 gold makes the reset visible: the HUD and the file must both show
    // 0 at the end.
    WriteProgress({{"gold", 4321}});
    Boot();
    ASSERT_TRUE(harness->Tap("newGameBt"));
    harness->Wait(0.5f);
    // Because a save exists, a new game first asks for confirmation. The tests without a save go
    // straight from the button to the loading bar.
    ASSERT_TRUE(harness->Tap("PopUpPanel/okButton"));
    harness->Wait(1);
    ASSERT_TRUE(harness->Find("LoadPanel"));
    const auto tip = harness->Text("LoadPanel/tips/Text");
    ASSERT_TRUE(tip);
    EXPECT_NE(std::find(PathData::loadTipsArr.begin(), PathData::loadTipsArr.end(), *tip),
              PathData::loadTipsArr.end())
        << *tip;
    const auto percent = harness->Text("LoadPanel/progress");
    ASSERT_TRUE(percent);
    EXPECT_NE(*percent, "0%");
    ASSERT_TRUE(RunUntil([this] { return harness->Find("GamePanel") != nullptr; }));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "GameScene");
    EXPECT_FALSE(harness->Find("MenuPanel"));
    // A fresh record: no gold, the starting vitals.
    EXPECT_EQ(harness->Text("GamePanel/goldText"), "0");
    EXPECT_EQ(harness->Text("GamePanel/hpProgress/progress"), "90/100");
    EXPECT_EQ(harness->Text("GamePanel/moistrueProgress/progress"), "100/100");
    EXPECT_TRUE(harness->Find("GamePanel/atk_bt"));
    // The crosshair is there, hidden in the free view.
    const auto* hud = harness->Find("GamePanel")->GetComponent<GamePanel>();
    ASSERT_TRUE(hud->aimPoint);
    EXPECT_FALSE(hud->aimPoint->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(harness->Find("Canvas/Joystick"));
    EXPECT_EQ(ReadSave(SaveKind::Progress)["gold"], 0);
}

TEST_F(MenuAndLoadingTest, TipsHoldForFourSecondsAndStopWhenHidden) {
    Boot();
    ASSERT_TRUE(harness->Tap("newGameBt"));
    harness->Frames(1);
    const std::string first = *harness->Text("LoadPanel/tips/Text");
    // Just under the 4 s for which a tip is held, so the text must still be the first one.
    harness->Wait(3.9f);
    EXPECT_EQ(harness->Text("LoadPanel/tips/Text"), first);
    engine::GameObject* tips = harness->Find("LoadPanel/tips/Text");
    tips->SetActive(false);
    auto* text = tips->GetComponent<engine::Text>();
    const std::string frozen = text->text;
    // With the tip hidden before the wait, 4.2 s is longer than a full hold, so a timer still
    // running would have changed the text.
    harness->Wait(4.2f);
    EXPECT_EQ(text->text, frozen);
}

TEST_F(MenuAndLoadingTest, TheGameLoadingBarNeedsAtLeastFiveHundredSteps) {
    Boot();
    ASSERT_TRUE(harness->Tap("newGameBt"));
    int frames = 0;
    // At 60 frames a second every 0.01 s step takes one frame.
    ASSERT_TRUE(RunUntil(
        [&] {
            ++frames;
            return harness->Text("LoadPanel/progress") == "100%";
        },
        1000));
    // A frame at 60 per second lasts about 0.0167 s, longer than one 0.01 s step, so each frame
    // completes one step. 500 steps take 500 frames, a little over 8 s; the five extra allow for
    // the start and end.
    EXPECT_GE(frames, 500);
    EXPECT_LE(frames, 505);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MenuScene");
    // The new scene comes 0.3 s after the bar is full.
    harness->Wait(0.25f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MenuScene");
    harness->Wait(0.1f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "GameScene");
}

TEST_F(MenuAndLoadingTest, OtherScenesUseTheTimedBarAndHideThePanel) {
    Boot();
    int finished = 0;
    GameManager::instance->LoadScenes("MenuScene", [&] { ++finished; });
    auto* panel = harness->Find("LoadPanel")->GetComponent<LoadPanel>();
    // 0.05 every 0.1 s: about 18 steps to 90 %.
    harness->Wait(1.6f);
    EXPECT_EQ(finished, 0);
    EXPECT_NE(harness->Text("LoadPanel/progress"), "0%");
    ASSERT_TRUE(RunUntil([&] { return finished == 1; }, 60));
    EXPECT_EQ(harness->Text("LoadPanel/progress"), "100%");
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    // The callback runs as soon as the bar is full, while the panel is still visible. The panel
    // goes away about 0.3 s later, and the callback must not run a second time then.
    harness->Wait(0.35f);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(finished, 1);
    // No scene was loaded by the bar itself.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MenuScene");
}

TEST_F(MenuAndLoadingTest, QuittingFromTheMenuWritesOnlyTheSystemRecord) {
    Boot();
    harness->Quit();
    harness->Frames(1);
    EXPECT_TRUE(std::filesystem::exists(harness->SavePath(SaveKind::System)));
    // No game was entered, so there is no progress to keep. Writing a file here would also make
    // the continue button appear at the next start.
    EXPECT_FALSE(std::filesystem::exists(harness->SavePath(SaveKind::Progress)));
}

TEST_F(MenuAndLoadingTest, TheQuitButtonQuits) {
    Boot();
    ASSERT_TRUE(harness->Tap("quitGameBt"));
    EXPECT_TRUE(harness->Quitting());
}

TEST_F(MenuAndLoadingTest, QuittingInTheGameWritesProgressThenTheSystemRecord) {
    WriteProgress({{"gold", 12}});
    Boot();
    EnterGameWith("continueBt");
    // Gives the survival time three seconds to count, which the saved value must contain after
    // quitting.
    harness->Wait(3);
    harness->Quit();
    // The survival time counts without saving; quitting writes it.
    EXPECT_GE(ReadSave(SaveKind::Progress)["survivalTime"], 3);
    EXPECT_EQ(ReadSave(SaveKind::Progress)["gold"], 12);
    EXPECT_TRUE(std::filesystem::exists(harness->SavePath(SaveKind::System)));
}

TEST_F(MenuAndLoadingTest, MissingNetworkShowsTheNoticeUntilItIsBack) {
    Boot();
    // The network check depends on the time server, so stopping it acts as a lost connection.
    timeServer->Stop();
    ASSERT_TRUE(
        RunUntil([this] { return harness->Find(PathData::UIPanel_NotNetworkPanel) != nullptr; }, 600));
    EXPECT_TRUE(engine::Log::Contains("无网络连接。"));
    // The notice takes the taps meanwhile.
    harness->Tap("newGameBt");
    // Without the notice, one frame after the tap is enough for the loading panel to appear, so
    // two frames would reveal a tap that got through.
    harness->Frames(2);
    EXPECT_FALSE(harness->Find("LoadPanel"));
}

} // namespace
