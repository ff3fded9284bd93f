/*
 * Plays voices on the mixer channels of SDL2_mixer. Start encodes the clip as WAV at the wanted
 * pitch, lets the mixer convert it to a chunk, caches that chunk and plays it on a free channel.
 * `channelVoice` ties channels to voice ids, and later calls look the channel up there. A finished
 * voice keeps its entry until its channel is reused, after which its id is no longer found.
 */
#include "engine/audio/SdlAudioBackend.h"

#include "engine/audio/WavEncoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A volume of 0.5 becomes 64 of the mixer's 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // Undoes the subsystem start above, since no object exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::SdlAudioBackend() : channelVoice(kChannels, 0) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels are halted first because they may still be reading the chunks freed next.
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : chunks)
        Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClipPtr& clip, float pitch) {
    // Pitches are grouped by hundredths: 1.234 and 1.23 share key 123, and the clip is encoded at
    // 1.23 for both.
    const int hundredths = static_cast<int>(std::lround(pitch * 100));
    const auto key = std::make_pair(clip.get(), hundredths);
    if (const auto found = chunks.find(key); found != chunks.end()) return found->second.chunk;
    const std::string wav = WavEncoder::Encode(*clip, static_cast<float>(hundredths) / 100);
    // The memory stream reads `wav` in place, so the string must outlive this call; the final 1
    // makes the mixer close the stream.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    // A failed conversion is not cached, so the next play tries again.
    if (chunk) chunks.emplace(key, Converted{clip, chunk});
    return chunk;
}

VoiceId SdlAudioBackend::Start(const VoiceStart& start) {
    Mix_Chunk* chunk = ChunkFor(start.clip, start.pitch);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, start.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0; // every channel busy
    // The mixer picks the channel, so its volume can be set only once play has begun; this also
    // replaces the level left by the channel's previous voice.
    Mix_Volume(channel, MixerVolume(start.volume));
    const VoiceId id = NextVoiceId();
    // Overwrites the id of the voice that used this channel before, so late calls for that one
    // cannot touch the new sound.
    channelVoice[static_cast<size_t>(channel)] = id;
    return id;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    const auto found = std::find(channelVoice.begin(), channelVoice.end(), voice);
    return found == channelVoice.end() ? -1 : static_cast<int>(found - channelVoice.begin());
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channelVoice[static_cast<size_t>(channel)] = 0;
    }
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (const int channel = ChannelOf(voice); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

} // namespace engine
