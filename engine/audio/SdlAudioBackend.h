#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace engine {

// The desktop's sound device through SDL2_mixer. Clips are converted to the device format on their
// first play (once per pitch) and kept until the device closes.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Opens the default device; null, with the reason in `error`, when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;

    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;

private:
    SdlAudioBackend();
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip, float pitch);
    // The channel playing that voice, or -1.
    int ChannelOf(VoiceId voice) const;

    struct Converted {
        AudioClipPtr clip; // keeps the key's clip alive
        Mix_Chunk* chunk;
    };
    std::map<std::pair<const AudioClip*, int>, Converted> chunks; // by clip and pitch in hundredths
    std::vector<VoiceId> channelVoice;                            // the last voice started per channel
};

} // namespace engine
