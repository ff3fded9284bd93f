/*
 * Chooses where sound goes: to the SDL device while one is open, otherwise to a silent backend, so
 * callers get a backend either way.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <memory>
#include <string>

namespace engine {

namespace {

struct AudioState {
    AudioState() {
        Engine::AddResetHook([this] { silent.Clear(); });
    }
    NullAudioBackend silent;
    std::unique_ptr<SdlAudioBackend> device;
};

AudioState& State() {
    // Built on first use, which is also when the reset hook is registered.
    static AudioState state;
    return state;
}

} // namespace

AudioBackend& Audio::Backend() {
    AudioState& state = State();
    if (state.device) return *state.device;
    return state.silent;
}

NullAudioBackend* Audio::Null() {
    AudioState& state = State();
    return state.device ? nullptr : &state.silent;
}

bool Audio::OpenDevice() {
    AudioState& state = State();
    if (state.device) return true;
    std::string error;
    state.device = SdlAudioBackend::Open(error);
    if (!state.device) Log::Warning("Audio: no sound device (" + error + "); playing silently");
    return state.device != nullptr;
}

void Audio::CloseDevice() {
    // Destroys the device, so a reference obtained from Backend() while it was open must not be
    // used afterwards.
    State().device.reset();
}

} // namespace engine
