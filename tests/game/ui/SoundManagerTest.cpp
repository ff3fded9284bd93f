/*
 * Drives the sound manager directly and reads the result from the recording backend, the captured
 * log and the global shadow setting. Played lists the plays that were started, while Voices lists
 * what is sounding now, so music tests use the second to prove that an old track has ended. The
 * saved switches are changed through SavedSettings, before the manager is made or between calls,
 * depending on when the manager is expected to read them. The later tests cover which manager
 * holds the static instance and how that changes when managers or scenes go away.
 */
#include "SoundManagerFixture.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/QualitySettings.h"
#include "game/core/SoundName.h"

using engine::Engine;
using engine::Log;
using engine::Object;

TEST_F(SoundManagerTest, EffectsPlayOnceAtTheirVolumeAndUnknownNamesPlayNothing) {
    SoundManager* sound = MakeManager();
    sound->PlaySound(SoundName::get, 0.7f);
    sound->PlayAnimalSound("trex_atk", 0.9f);
    sound->PlaySound("no_such_clip", 1);
    ASSERT_EQ(Recorder().Played().size(), 2u);
    EXPECT_EQ(Recorder().Played()[0].clip, "get");
    EXPECT_FLOAT_EQ(Recorder().Played()[0].volume, 0.7f);
    EXPECT_TRUE(Recorder().Played()[0].oneShot);
    EXPECT_EQ(Recorder().Played()[1].clip, "trex_atk");
    EXPECT_FLOAT_EQ(Recorder().Played()[1].volume, 0.9f);
    // The unknown name given to PlaySound above plays nothing and leaves no message. The same
    // mistake through PlayAnimalSound below does log one.
    EXPECT_FALSE(Log::Contains("暂无当前音效"));

    sound->PlayAnimalSound("raptor_atk", 1);
    EXPECT_EQ(Recorder().Played().size(), 2u);
    EXPECT_TRUE(Log::Contains("暂无当前音效"));
}

TEST_F(SoundManagerTest, WithEffectsOffNothingPlaysAndNothingIsLogged) {
    SavedSettings().isPlaySound = false;
    SoundManager* sound = MakeManager();
    sound->PlaySound(SoundName::get, 1);
    sound->PlaySound("no_such_clip", 1);
    sound->PlayAnimalSound("trex_atk", 1);
    sound->PlayAnimalSound("raptor_atk", 1);
    // Runs a frame so that anything put off to the next update would also show up in the two
    // checks below.
    Engine::Frame();
    EXPECT_TRUE(Recorder().Played().empty());
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Log::Captured().empty()) << Log::Captured().front().text;

    SavedSettings().isPlaySound = true; // the switch is read at every call
    sound->PlaySound(SoundName::get, 1);
    EXPECT_EQ(Recorder().Played().size(), 1u);
}

TEST_F(SoundManagerTest, MusicIgnoresTheEffectsSwitchAndLoopsOnItsOwnSource) {
    SavedSettings().isPlaySound = false;
    SoundManager* sound = MakeManager();
    sound->PlayBgMusic(SoundName::music_menuScene, 0.3f);
    ASSERT_EQ(Recorder().Played().size(), 1u);
    const auto& play = Recorder().Played().front();
    EXPECT_EQ(play.clip, "menuScene");
    EXPECT_FLOAT_EQ(play.volume, 0.3f);
    EXPECT_FALSE(play.oneShot);
    EXPECT_TRUE(play.loop);
    ASSERT_TRUE(sound->bgMusicAudioSource);
    EXPECT_TRUE(sound->bgMusicAudioSource->IsPlaying());
    EXPECT_EQ(sound->bgMusicAudioSource->clip->name, "menuScene");
    // The source found on the manager's own object must be the music source, so music doesn't
    // depend on a second object staying alive.
    EXPECT_EQ(sound->GetComponent<engine::AudioSource>(), sound->bgMusicAudioSource.Get());

    Engine::RunFor(30); // longer than the track
    EXPECT_TRUE(sound->bgMusicAudioSource->IsPlaying());

    sound->PlayBgMusic(SoundName::music_gameScene, 0.5f);
    // Two tracks have been started by now, but one voice remains: the new track replaced the old
    // one instead of playing over it.
    ASSERT_EQ(Recorder().Voices().size(), 1u);
    EXPECT_EQ(Recorder().Voices().front().clip, "music_gameScene");
    EXPECT_FLOAT_EQ(Recorder().Voices().front().volume, 0.5f);

    // An unknown track doesn't leave the previous one running; it ends the music.
    sound->PlayBgMusic("no_such_track", 1);
    EXPECT_TRUE(Recorder().Voices().empty());
}

TEST_F(SoundManagerTest, MusicSwitchedOffWaitsAndPausingItNeverHoldsEffects) {
    SoundManager* sound = MakeManager();
    sound->PlayBgMusic(SoundName::music_gameScene, 0.3f);
    sound->SwitchMusic(false);
    EXPECT_FALSE(sound->bgMusicAudioSource->IsPlaying());
    // Played while the music is paused, which would fail if effects shared the paused source's
    // state.
    sound->PlaySound(SoundName::eat, 1);
    EXPECT_EQ(Recorder().PlayedClip("eat").size(), 1u);
    sound->SwitchMusic(true);
    EXPECT_TRUE(sound->bgMusicAudioSource->IsPlaying());
    EXPECT_EQ(Recorder().PlayedClip("music_gameScene").size(), 1u); // resumed, not restarted

    // With music off, the next track is set up but stays silent until music is switched on again.
    SavedSettings().isPlayMusic = false;
    // The saved setting and the switch change together here, whereas the first half of the test
    // used the switch alone. The setting has to be off before PlayBgMusic for the new track to be
    // held back.
    sound->SwitchMusic(false);
    sound->PlayBgMusic(SoundName::bigSceneMusic, 0.5f);
    EXPECT_FALSE(sound->bgMusicAudioSource->IsPlaying());
    EXPECT_TRUE(Recorder().PlayedClip("bigSceneMusic").empty());
    SavedSettings().isPlayMusic = true;
    sound->SwitchMusic(true);
    // A count of 1 shows that the held track started at the switch, and the volume check that the
    // 0.5 given while music was off was kept.
    ASSERT_EQ(Recorder().PlayedClip("bigSceneMusic").size(), 1u);
    EXPECT_FLOAT_EQ(Recorder().PlayedClip("bigSceneMusic").front().volume, 0.5f);
}

TEST_F(SoundManagerTest, VibratesOnlyWhenVibrationIsOn) {
    SoundManager* sound = MakeManager();
    SavedSettings().isVibrate = false;
    sound->Vibrate();
    EXPECT_FALSE(Log::Contains("Vibrate"));
    SavedSettings().isVibrate = true;
    sound->Vibrate();
    EXPECT_TRUE(Log::Contains("Vibrate"));
}

TEST_F(SoundManagerTest, ShadowSwitchAndTheSavedShadowSettingAtStart) {
    // Set before the manager is made, since the saved value is applied during its creation: the
    // check after MakeManager runs without a frame in between.
    SavedSettings().isShowShadow = false;
    engine::QualitySettings::shadows = true;
    SoundManager* sound = MakeManager();
    EXPECT_FALSE(engine::QualitySettings::shadows);
    sound->ShadowCtrl(true);
    EXPECT_TRUE(engine::QualitySettings::shadows);
    sound->ShadowCtrl(false);
    EXPECT_FALSE(engine::QualitySettings::shadows);
    // The shadow flag is global, so it is put back on for whatever runs next in the same process.
    engine::QualitySettings::shadows = true;
}

TEST_F(SoundManagerTest, WithoutADataManagerEverythingIsOn) {
    // Destroyed at once rather than at a frame, so that the instance is already null when the
    // sound manager is made. With no settings to read, the manager treats its switches as on.
    Object::DestroyImmediate(dataManager->GetGameObject());
    ASSERT_EQ(DataManager::instance, nullptr);
    SoundManager* sound = MakeManager();
    sound->PlaySound(SoundName::get, 1);
    sound->PlayBgMusic(SoundName::music_menuScene, 1);
    sound->Vibrate();
    // One effect and one music track make the two plays.
    EXPECT_EQ(Recorder().Played().size(), 2u);
    EXPECT_TRUE(Log::Contains("Vibrate"));
}

TEST_F(SoundManagerTest, TheFirstManagerRegistersAndDestroyingItLetsTheNextOneIn) {
    SoundManager* first = MakeManager("First");
    EXPECT_EQ(SoundManager::instance, first);
    SoundManager* second = MakeManager("Second");
    EXPECT_EQ(SoundManager::instance, first);

    // Destroying a manager that never registered must not clear the instance. Only when the
    // registered one goes does the slot become free for the third.
    Object::Destroy(second->GetGameObject());
    Engine::Frame();
    EXPECT_EQ(SoundManager::instance, first);
    Object::Destroy(first->GetGameObject());
    Engine::Frame();
    EXPECT_EQ(SoundManager::instance, nullptr);
    SoundManager* third = MakeManager("Third");
    EXPECT_EQ(SoundManager::instance, third);
}

namespace {

// Starts a scene's music the way the scene's start-up does.
class SceneMusic : public engine::Behaviour {
public:
    explicit SceneMusic(std::string track) : track(std::move(track)) {}
    // Uses the instance without a null check, so a manager must be registered before Start runs.
    // The scene builder below ensures this by making the manager first and adding this component
    // to its object.
    void Start() override { SoundManager::instance->PlayBgMusic(track, 0.3f); }
    std::string track;
};

} // namespace

TEST_F(SoundManagerTest, EachSceneHasItsOwnManagerAndItsMusicEndsWithIt) {
    // Returns a builder that makes the manager when its scene is loaded, not when it is
    // registered. The captured pointers are to string literals, which outlive the registration.
    auto scene = [](const char* track) {
        return [track] { MakeManager()->GetGameObject()->AddComponent<SceneMusic>(track); };
    };
    engine::SceneManager::RegisterScene("SoundMenuScene", scene("menuScene"));
    engine::SceneManager::RegisterScene("SoundGameScene", scene("music_gameScene"));
    engine::SceneManager::LoadScene("SoundMenuScene");
    Engine::Frame();
    // A handle turns false once its manager is destroyed, so it can be tested after the scene
    // change, where a plain pointer would dangle.
    engine::Handle<SoundManager> menu = SoundManager::instance;
    ASSERT_TRUE(menu);
    ASSERT_EQ(Recorder().Voices().size(), 1u);
    EXPECT_EQ(Recorder().Voices().front().clip, "menuScene");

    // The first registered manager keeps the slot, so the old scene's manager has to be gone
    // before the new one is made; otherwise the new one would not become the instance and the
    // checks below would fail.
    engine::SceneManager::LoadScene("SoundGameScene");
    Engine::Frame();
    EXPECT_FALSE(menu);
    ASSERT_NE(SoundManager::instance, nullptr);
    EXPECT_EQ(SoundManager::instance->bgMusicAudioSource->clip->name, "music_gameScene");
    ASSERT_EQ(Recorder().Voices().size(), 1u);
    EXPECT_EQ(Recorder().Voices().front().clip, "music_gameScene");
}
