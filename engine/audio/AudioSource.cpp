/*
 * Turns play requests into backend voices and keeps their clocks. The main clip has one voice with
 * a position, while one-shots sit in a list with their end times. Update advances both, stops what
 * has run out and then passes on volume changes. A voice id of 0 means that no main clip is
 * sounding, and the pause and position logic rests on that.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool AudioSource::CanPlay() const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning("AudioSource on \"" + GetGameObject()->name + "\": cannot play while disabled or inactive");
    return false;
}

float AudioSource::Rate() const {
    // NaN would pass through std::clamp, so a pitch that is not finite plays at rate 1; a pitch of
    // 5 is held to 3.
    return std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1;
}

float AudioSource::HeardVolume(float scale) const {
    // Volume 0.8 at scale 0.5 is heard at 0.4; a muted source or a result that is not finite gives
    // 0.
    const float heard = mute ? 0 : volume * scale;
    return std::isfinite(heard) ? std::clamp(heard, 0.0f, 1.0f) : 0;
}

void AudioSource::Play() {
    if (!clip || !CanPlay()) return;
    // Ends just the main voice, so one-shots sound on through a restart.
    StopClip();
    // Remembered so that SyncVolume stays quiet until the heard volume differs from what the voice
    // started with.
    sentVolume = HeardVolume(1);
    voice = Audio::Backend().Start({clip, sentVolume, Rate(), loop, false});
    if (voice != 0) playing = clip;
    looping = loop;
}

void AudioSource::StopClip() {
    if (voice != 0) Audio::Backend().Stop(voice);
    voice = 0;
    playing = nullptr;
    paused = false;
    position = 0;
}

void AudioSource::Stop() {
    StopClip();
    for (const OneShot& shot : oneShots)
        Audio::Backend().Stop(shot.voice);
    oneShots.clear();
}

void AudioSource::Pause() {
    if (voice == 0 || paused) return;
    paused = true;
    Audio::Backend().SetPaused(voice, true);
}

void AudioSource::UnPause() {
    if (voice == 0 || !paused) return;
    paused = false;
    Audio::Backend().SetPaused(voice, false);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot || !CanPlay()) return;
    const float rate = Rate();
    const VoiceId id = Audio::Backend().Start({oneShot, HeardVolume(volumeScale), rate, false, true});
    // The end time allows for the rate: a 0.6 s clip at pitch 2 ends 0.3 s after its start. A
    // refused voice (id 0) is not listed.
    if (id != 0) oneShots.push_back({id, volumeScale, engine::Time::unscaledTime + oneShot->length / rate});
}

void AudioSource::Update() {
    const double now = engine::Time::unscaledTime;
    std::erase_if(oneShots, [now](const OneShot& shot) {
        if (shot.endsAt > now) return false;
        Audio::Backend().Stop(shot.voice);
        return true;
    });
    if (IsPlaying()) {
        position += engine::Time::unscaledDeltaTime * Rate();
        if (position >= playing->length) {
            // A loop keeps its overshoot: 8.1 s into an 8 s clip becomes 0.1 s. A clip of zero
            // length is stopped instead, since fmod by 0 gives NaN.
            if (looping && playing->length > 0)
                position = std::fmod(position, playing->length);
            else
                StopClip();
        }
    }
    SyncVolume();
}

void AudioSource::SyncVolume() {
    const float heard = HeardVolume(1);
    if (heard == sentVolume) return;
    sentVolume = heard;
    if (voice != 0) Audio::Backend().SetVolume(voice, heard);
    // One-shots keep their own scale, so a change of source volume or mute reaches them in
    // proportion.
    for (const OneShot& shot : oneShots)
        Audio::Backend().SetVolume(shot.voice, HeardVolume(shot.volumeScale));
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace engine
