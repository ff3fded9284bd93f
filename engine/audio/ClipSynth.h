#pragma once

#include "engine/audio/AudioClip.h"

#include <string>

namespace engine {

enum class ClipKind {
    Effect, // a short sound, 0.1 to 0.6 s
    Music,  // a pad that loops without a seam, 8 to 12 s
};

// Stand-in sounds until recorded clips exist. A hash of the name picks waveform, pitch, sweep and
// envelope (or, for music, root, chord and tremolo), so every name sounds different and the same name
// always sounds the same. Samples are made on first use.
class ClipSynth {
public:
    static AudioClipPtr Make(std::string name, ClipKind kind);
};

} // namespace engine
