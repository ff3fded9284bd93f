/*
 * Keeps clips in one process-wide map, filling a missing name on request with a synthesised clip.
 */
#include "engine/audio/AudioClipRegistry.h"

#include <functional>
#include <map>

namespace engine {

namespace {

std::map<std::string, AudioClipPtr, std::less<>>& Clips() {
    static std::map<std::string, AudioClipPtr, std::less<>> clips;
    return clips;
}

} // namespace

void AudioClipRegistry::Register(AudioClipPtr clip) {
    Clips()[clip->name] = std::move(clip);
}

AudioClipPtr AudioClipRegistry::GetOrSynthesize(const std::string& name, ClipKind kind) {
    // operator[] leaves an empty slot for a new name, which the next line fills; a registered clip
    // is returned whatever `kind` says.
    auto& slot = Clips()[name];
    if (!slot) slot = ClipSynth::Make(name, kind);
    return slot;
}

AudioClipPtr AudioClipRegistry::Find(std::string_view name) {
    const auto found = Clips().find(name);
    return found == Clips().end() ? nullptr : found->second;
}

} // namespace engine
