#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace engine {

// The backend sources play through. Headless runs (and the desktop before, or without, a device) use
// the recording null backend. Engine::Reset clears its record.
class Audio {
public:
    static AudioBackend& Backend();
    // The recording backend while no device is open, else null.
    static NullAudioBackend* Null();

    // Opens the sound device; called by the desktop app before anything plays. When that fails the
    // reason is logged and play stays silent (on the null backend); returns whether a device is open.
    static bool OpenDevice();
    static void CloseDevice();
};

} // namespace engine
