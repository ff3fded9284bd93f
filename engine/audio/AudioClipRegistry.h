#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"

#include <string>
#include <string_view>

namespace engine {

// Clips by name for the whole process; entries survive Engine::Reset like resources do.
class AudioClipRegistry {
public:
    // Adds or replaces the clip under its name.
    static void Register(AudioClipPtr clip);
    // The clip of that name, synthesised and registered first if there is none yet.
    static AudioClipPtr GetOrSynthesize(const std::string& name, ClipKind kind);
    // Null when no clip has that name.
    static AudioClipPtr Find(std::string_view name);
};

} // namespace engine
