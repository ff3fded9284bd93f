/*
 * Plays named clips through two audio sources on one object, one for music and one for one-shot
 * effects. Awake() must run first: it fills the name table from audioClipArr and sets up both
 * sources, and until then the play calls do nothing. Each play call reads the saved settings
 * afresh, looks the name up with FindClip() and hands the clip to its source. The switch methods
 * act on the engine only and leave the saved settings to the caller.
 */
#include "game/core/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Vibration.h"
#include "game/core/DataManager.h"
#include "game/core/SaveSystemData.h"

// Returns a reference to the live record, so a changed setting counts from the next call on. The
// defaults are static because a reference to them leaves the function.
const SaveSystemData& SoundManager::Settings() {
    static const SaveSystemData defaults;
    return DataManager::instance ? DataManager::instance->saveSystemData : defaults;
}

void SoundManager::Awake() {
    // A later manager keeps its own clips and sources but does not replace the registered one.
    if (!instance) instance = this;
    // Empty entries are skipped, and of two clips with the same name the later one stays in the
    // table.
    for (const engine::AudioClipPtr& clip : audioClipArr)
        if (clip) audioDic[clip->name] = clip;
    // This look-up must come before the effect source is added below; otherwise, on an object
    // without a source, the effect source would be taken for the music source.
    engine::AudioSource* music = GetComponent<engine::AudioSource>();
    if (!music) {
        music = GetGameObject()->AddComponent<engine::AudioSource>();
        music->loop = true;
    }
    bgMusicAudioSource = music;
    effectAudioSource = GetGameObject()->AddComponent<engine::AudioSource>();
    // Takes the saved value only if the data manager is already registered; otherwise the default,
    // shadows on, is applied.
    ShadowCtrl(Settings().isShowShadow);
}

void SoundManager::OnDestroy() {
    // Only the registered manager clears the handle, so destroying a second one leaves the first
    // in service.
    if (instance == this) instance.Reset();
}

// The map's std::less<> comparison lets a string_view be searched without building a std::string.
// The match is exact, including case.
engine::AudioClipPtr SoundManager::FindClip(std::string_view clipName) const {
    const auto found = audioDic.find(clipName);
    return found == audioDic.end() ? nullptr : found->second;
}

void SoundManager::PlaySound(std::string_view clipName, float volume) {
    if (!Settings().isPlaySound || !effectAudioSource) return;
    if (engine::AudioClipPtr clip = FindClip(clipName)) effectAudioSource->PlayOneShot(clip, volume);
}

void SoundManager::PlayAnimalSound(std::string_view clipName, float volume) {
    if (!Settings().isPlaySound || !effectAudioSource) return;
    if (engine::AudioClipPtr clip = FindClip(clipName))
        effectAudioSource->PlayOneShot(clip, volume);
    else
        engine::Log::Info("暂无当前音效");
}

// Clip and volume are set even with music off, so that SwitchMusic(true) has the right track to
// start. An unknown name leaves the source with a null clip.
void SoundManager::PlayBgMusic(std::string_view clipName, float volume) {
    if (!bgMusicAudioSource) return;
    engine::AudioSource& music = *bgMusicAudioSource;
    music.Stop();
    music.clip = FindClip(clipName);
    music.volume = volume;
    if (Settings().isPlayMusic) music.Play();
}

// Does not change isPlayMusic; the caller has to store it, or the next PlayBgMusic() follows the
// old value.
void SoundManager::SwitchMusic(bool on) {
    if (!bgMusicAudioSource) return;
    engine::AudioSource& music = *bgMusicAudioSource;
    if (!on)
        music.Pause();
    else if (music.IsPaused())
        music.UnPause();
    else if (!music.IsPlaying())
        music.Play();
}

void SoundManager::Vibrate() {
    if (Settings().isVibrate) engine::Vibration::Vibrate();
}

void SoundManager::ShadowCtrl(bool on) {
    engine::QualitySettings::shadows = on;
}
