#pragma once

#include "engine/audio/AudioClip.h"

#include <string>

namespace engine {

// A clip as the bytes of a 16-bit mono PCM WAV file, resampled so it plays `pitch` times as fast.
class WavEncoder {
public:
    static std::string Encode(const AudioClip& clip, float pitch);
};

} // namespace engine
