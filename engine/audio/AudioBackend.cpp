/*
 * Numbers voices from one counter shared by the backends; the first id is 1.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

VoiceId AudioBackend::NextVoiceId() {
    static VoiceId last = 0;
    return ++last;
}

} // namespace engine
