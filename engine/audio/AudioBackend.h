#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// A sound being played by a backend; 0 is no voice. Ids are unique for the whole process, so an id
// kept from an earlier backend never names a voice of the current one.
using VoiceId = long long;

struct VoiceStart {
    AudioClipPtr clip;
    float volume = 1; // 0..1
    float pitch = 1;  // playback rate
    bool loop = false;
    bool oneShot = false;
};

// What makes voices audible (a sound device) or records them (headless). Sources keep each voice's
// clock themselves and stop a voice when its clip has run out; stopping or changing a voice that has
// ended, or one the backend never had, does nothing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // 0 when the backend could not start the voice.
    virtual VoiceId Start(const VoiceStart& start) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;

protected:
    static VoiceId NextVoiceId();
};

} // namespace engine
