#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {

// One sound started, as the headless backend saw it.
struct AudioPlay {
    std::string clip;
    float volume = 0;
    bool oneShot = false;
    bool loop = false;
    // Time::unscaledTime when it started.
    float time = 0;
};

// The backend of headless runs: no device; it records every start so tests and scripts can read what
// the player would have heard, and keeps the voices that are still sounding.
class NullAudioBackend final : public AudioBackend {
public:
    // The record keeps the newest plays; long unattended runs do not grow it without end.
    static constexpr std::size_t kMaxRecorded = 10000;

    struct Voice {
        std::string clip;
        float volume = 0;
        bool paused = false;
        bool oneShot = false;
    };

    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;

    // Oldest first.
    const std::deque<AudioPlay>& Played() const { return played; }
    // Plays of that clip, oldest first.
    std::vector<AudioPlay> PlayedClip(const std::string& clip) const;
    // Voices started and not yet stopped, in start order.
    std::vector<Voice> Voices() const;
    // Forgets the record and the voices.
    void Clear();

private:
    std::deque<AudioPlay> played;
    std::map<VoiceId, Voice> voices;
};

} // namespace engine
