#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {

// Plays clips for its object (not positioned: every sound is heard at its own volume). The clock runs
// on unscaled time, so pausing the game does not pause sounds. Deactivating the object, disabling the
// source or destroying it stops everything it plays, one-shots included.
class AudioSource : public Behaviour {
public:
    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 3;

    AudioClipPtr clip;
    float volume = 1; // 0..1
    // Read when `clip` starts.
    bool loop = false;
    bool mute = false;
    // Playback rate, held within kMinPitch..kMaxPitch; read when a sound starts.
    float pitch = 1;

    // Plays `clip` from the start (restarting it if it plays); nothing without a clip. On an inactive
    // object or a disabled source it only logs a warning.
    void Play();
    // Stops `clip` and every one-shot; the position returns to 0.
    void Stop();
    // Holds `clip` where it is; UnPause goes on from there. One-shots are not held.
    void Pause();
    void UnPause();
    // Plays a clip once over whatever else plays, at volume * volumeScale.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);

    // True while `clip` plays (false when paused).
    bool IsPlaying() const { return voice != 0 && !paused; }
    bool IsPaused() const { return voice != 0 && paused; }
    // Seconds into `clip`.
    float Time() const { return position; }

    void Update() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
        double endsAt; // unscaled seconds
    };

    bool CanPlay() const;
    float Rate() const;
    float HeardVolume(float scale) const;
    void StopClip();
    void SyncVolume();

    AudioClipPtr playing; // the clip `voice` plays; `clip` may be changed meanwhile
    VoiceId voice = 0;
    bool looping = false;
    bool paused = false;
    float position = 0;
    float sentVolume = -1;
    std::vector<OneShot> oneShots;
};

} // namespace engine
