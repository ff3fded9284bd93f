#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct SaveSystemData;

// The scene's sound service: one-shot effects and creature sounds, the background music, vibration
// and the shadow switch, each following the player's settings in the system save record (defaults
// when there is no data manager).
//
// One per scene. The first one activated becomes `instance`; destroying it clears `instance`, so the
// next scene's manager registers.
class SoundManager : public engine::Behaviour {
public:
    static inline engine::Handle<SoundManager> instance;

    // The clips the scene gives the service; read into audioDic when the object is first activated.
    std::vector<engine::AudioClipPtr> audioClipArr;
    std::map<std::string, engine::AudioClipPtr, std::less<>> audioDic;
    // The music source: the object's first AudioSource, added (looping) when there is none.
    engine::Handle<engine::AudioSource> bgMusicAudioSource;

    SoundManager() = default;
    explicit SoundManager(std::vector<engine::AudioClipPtr> clips) : audioClipArr(std::move(clips)) {}

    // Applies the saved shadow setting as well.
    void Awake() override;
    void OnDestroy() override;

    // With sound effects on, plays the clip once at that volume; an unknown name plays nothing.
    void PlaySound(std::string_view clipName, float volume);
    // Same for creature sounds; an unknown name writes "暂无当前音效" to the log.
    void PlayAnimalSound(std::string_view clipName, float volume);
    // Puts the clip on the music source and starts it at that volume, whatever the sound-effects
    // setting. With music switched off it waits, paused, until SwitchMusic(true). An unknown name
    // stops the music.
    void PlayBgMusic(std::string_view clipName, float volume);
    // The music toggle of the settings window: off pauses the track, on resumes it (or starts the one
    // PlayBgMusic left waiting).
    void SwitchMusic(bool on);
    // With vibration on, vibrates once.
    void Vibrate();
    void ShadowCtrl(bool on);

private:
    static const SaveSystemData& Settings();
    engine::AudioClipPtr FindClip(std::string_view clipName) const;

    // One-shots have their own source so pausing the music never holds them.
    engine::Handle<engine::AudioSource> effectAudioSource;
};
