/*
 * Drives the settings window by tapping and checks what the taps do to the music, sound,
 * vibration, shadows, screen size, save data and scene. The fixture opens and closes the window
 * and reads its state back by object path. Some of that state is static and outlives the harness,
 * so TearDown restores it, and a test that restarts the game has to reset it by hand.
 */
#include "game/ui/settings/SettingPanel.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/SoundManager.h"
#include "game/creatures/AssetsManager.h"
#include "game/ui/settings/UpdateFrame.h"
#include "tests/app/start/StartFixture.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Ends with a slash, so a part's name can be appended directly.
constexpr const char* kWindow = "SettingPanel/scaleImg/";

// The settings window opened from the HUD's or the menu's settings button and used by tapping.
class SettingPanelTest : public StartFixture {
protected:
    // Shadows and screen size are static, and the tests below change them. Without this reset, the
    // next test in the same process would start with shadows off or at 1280 by 720.
    void TearDown() override {
        engine::QualitySettings::shadows = true;
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        StartFixture::TearDown();
    }

    void Open(const char* button) {
        ASSERT_TRUE(harness->Tap(button)) << button;
        harness->Frames(30);
        ASSERT_NE(Panel(), nullptr);
    }
    void Close() {
        ASSERT_TRUE(harness->Tap(std::string(kWindow) + SettingPanel::kCloseButton));
        harness->Frames(30);
    }
    bool TapIn(const std::string& part) { return harness->Tap(kWindow + part); }
    // Gives null both when the window isn't there and when the object lacks the component, so Open
    // can test either case with one check.
    SettingPanel* Panel() const {
        engine::GameObject* root = harness->Find("SettingPanel");
        return root ? root->GetComponent<SettingPanel>() : nullptr;
    }
    // The window must be in the scene: the found object and its toggle are used without a null
    // check.
    bool IsOn(const char* toggle) const {
        return harness->Find(kWindow + std::string(toggle))->GetComponent<engine::Toggle>()->IsOn();
    }
    // A missing object counts as not shown, just like an inactive one, so a false result doesn't
    // tell the two apart.
    bool Shown(const std::string& part) const {
        engine::GameObject* object = harness->Find(kWindow + part);
        return object && object->ActiveInHierarchy();
    }
    // The rate on the meter's label "<n> FPS".
    int ShownFps(const std::string& meter) const {
        // For "60 FPS", atoi stops at the space and gives 60. A missing label becomes an empty
        // string, which fails the suffix check and gives 0.
        const std::string label = harness->Text(meter + "/Text").value_or("");
        EXPECT_TRUE(label.ends_with(" FPS")) << label;
        return std::atoi(label.c_str());
    }
    static engine::NullAudioBackend& Recorder() { return *engine::Audio::Null(); }
    static bool MusicPlays() {
        return SoundManager::instance && SoundManager::instance->bgMusicAudioSource->IsPlaying();
    }
};

TEST_F(SettingPanelTest, OnlyTheHiddenNumbersInOrderRevealThePicture) {
    struct Case {
        std::vector<int> taps;
        bool revealed;
    };
    // A repeated 2 doesn't break the sequence, but swapping 2 and 3, leaving out the 1 at the
    // start or leaving out the 4 at the end does.
    const Case cases[] = {
        {{1, 2, 2, 3, 4}, true}, {{1, 3, 2, 4}, false}, {{2, 3, 4}, false}, {{1, 2, 3}, false}};
    for (const Case& c : cases) {
        // Each case starts from a fresh game.
        harness.reset();
        Boot();
        Open("setting_bt");
        std::string sequence;
        for (int number : c.taps) {
            ASSERT_TRUE(TapIn("bts_panel/" + std::to_string(number)));
            sequence += std::to_string(number) + " ";
        }
        EXPECT_EQ(Shown(SettingPanel::kHiddenImage), c.revealed) << sequence;
        if (c.revealed) {
            // The picture covers the switches until it is tapped away.
            ASSERT_TRUE(TapIn(SettingPanel::kHiddenImage));
            EXPECT_FALSE(Shown(SettingPanel::kHiddenImage));
        }
    }
}

TEST_F(SettingPanelTest, TheWayBackToTheMenuShowsOnlyOutsideTheMenu) {
    Boot();
    // No "GamePanel/" in the path here: this is the menu's own settings button, as no game has
    // been entered yet.
    Open("setting_bt");
    EXPECT_FALSE(Shown(SettingPanel::kBackHomeButton));
    Close();
    EnterGameWith("newGameBt");
    Open("GamePanel/setting_bt");
    EXPECT_TRUE(Shown(SettingPanel::kBackHomeButton));
}

TEST_F(SettingPanelTest, SwitchesReachTheServicesAndSurviveARestart) {
    Boot();
    EnterGameWith("newGameBt");
    ASSERT_TRUE(MusicPlays());
    EXPECT_TRUE(engine::QualitySettings::shadows);
    Open("GamePanel/setting_bt");
    for (const char* toggle : {"music", "sound", "vibrate", "shadow"})
        EXPECT_TRUE(IsOn(toggle)) << toggle;

    ASSERT_TRUE(TapIn("music"));
    EXPECT_FALSE(MusicPlays());
    EXPECT_TRUE(SoundManager::instance->bgMusicAudioSource->IsPaused());
    ASSERT_TRUE(TapIn("shadow"));
    EXPECT_FALSE(engine::QualitySettings::shadows);
    ASSERT_TRUE(TapIn("sound"));
    // Clears what was recorded earlier, so an empty result for "get" can only come from the call
    // on the next line being silenced.
    Recorder().Clear();
    SoundManager::instance->PlaySound("get", 1);
    EXPECT_TRUE(Recorder().PlayedClip("get").empty());
    ASSERT_TRUE(TapIn("vibrate"));
    // Clears the captured log, so an earlier "Vibrate" entry can't be mistaken for one made with
    // the switch off.
    engine::Log::ClearCapture();
    SoundManager::instance->Vibrate();
    EXPECT_FALSE(engine::Log::Contains("Vibrate"));
    // Switching vibration back on vibrates once, to show it works.
    ASSERT_TRUE(TapIn("vibrate"));
    EXPECT_TRUE(engine::Log::Contains("Vibrate"));
    // Switches vibration off again, because the saved value and the state after the restart are
    // both expected to be false.
    ASSERT_TRUE(TapIn("vibrate"));
    Close();

    const nlohmann::json saved = ReadSave(castaway::SaveKind::System);
    EXPECT_EQ(saved["isPlayMusic"], false);
    EXPECT_EQ(saved["isPlaySound"], false);
    EXPECT_EQ(saved["isVibrate"], false);
    EXPECT_EQ(saved["isShowShadow"], false);

    harness.reset();
    // The static flag is still false from the tap above. Setting it to true means the check after
    // the restart passes only if starting the game turns shadows off again.
    engine::QualitySettings::shadows = true;
    Boot();
    EnterGameWith("continueBt");
    EXPECT_FALSE(engine::QualitySettings::shadows);
    EXPECT_FALSE(MusicPlays());
    Open("GamePanel/setting_bt");
    for (const char* toggle : {"music", "sound", "vibrate", "shadow"})
        EXPECT_FALSE(IsOn(toggle)) << toggle;
    // The music was already off when this game started, so the tap has to start it and not just
    // resume something that played before.
    ASSERT_TRUE(TapIn("music"));
    EXPECT_TRUE(MusicPlays());
}

TEST_F(SettingPanelTest, BackToTheMenuSavesAndLeavesNoListenerBehind) {
    Boot();
    // The counts in the menu and in the game are the two baselines: after leaving, the number must
    // fall back to the first, and after returning it must match the second exactly.
    const size_t inMenu = EventListener::ListenerCount();
    EnterGameWith("newGameBt");
    const size_t inGame = EventListener::ListenerCount();
    ASSERT_GT(inGame, inMenu);
    // An easily recognised amount, looked for first in the save file and then in the continued
    // game.
    DataManager::instance->saveModuleData.gold = 4321;
    ASSERT_TRUE(AssetsManager::instance);

    Open("GamePanel/setting_bt");
    ASSERT_TRUE(TapIn(SettingPanel::kBackHomeButton));
    // Waits for both the scene's name and its panel, since the checks that follow need the menu to
    // be in place.
    ASSERT_TRUE(RunUntil([this] {
        return engine::SceneManager::ActiveSceneName() == SettingPanel::kMenuScene &&
               harness->Find("MenuPanel");
    }));
    harness->Frames(5);
    EXPECT_EQ(ReadSave(castaway::SaveKind::Progress)["gold"], 4321);
    EXPECT_EQ(EventListener::ListenerCount(), inMenu);
    ASSERT_NE(SoundManager::instance, nullptr);
    EXPECT_TRUE(MusicPlays());

    // Coming back subscribes the island's listeners once, not twice.
    EnterGameWith("continueBt");
    EXPECT_EQ(EventListener::ListenerCount(), inGame);
    EXPECT_EQ(DataManager::instance->saveModuleData.gold, 4321);
}

TEST_F(SettingPanelTest, OnlyASlowFrameRateLowersTheResolutionAndTurnsShadowsOff) {
    Boot();
    EnterGameWith("newGameBt");
    Open("GamePanel/setting_bt");
    const std::string meter = std::string(kWindow) + SettingPanel::kFrameButton;
    harness->Wait(1.2f);
    EXPECT_NEAR(ShownFps(meter), 60, 2);
    // At about 60 frames a second the tap must change nothing, so width and shadows are expected
    // to keep their starting values.
    ASSERT_TRUE(harness->Tap(meter));
    EXPECT_EQ(engine::Screen::width, 1920);
    EXPECT_TRUE(engine::QualitySettings::shadows);

    // Ten frames a second.
    harness->Wait(1.2f, 0.1f);
    EXPECT_NEAR(ShownFps(meter), 10, 2);
    ASSERT_TRUE(harness->Tap(meter));
    // 1920 by 1080 becomes 1280 by 720, two thirds of each side, so the picture keeps its 16:9
    // shape.
    EXPECT_EQ(engine::Screen::width, 1280);
    EXPECT_EQ(engine::Screen::height, 720);
    EXPECT_FALSE(engine::QualitySettings::shadows);
    EXPECT_FALSE(IsOn("shadow"));
    Close();
    // The save is read after the window is closed. It shows that shadows turned off by the meter
    // are stored just like those turned off with the switch.
    EXPECT_EQ(ReadSave(castaway::SaveKind::System)["isShowShadow"], false);
}

} // namespace
