/*
 * Imitates a device by bookkeeping alone. Start writes to two places: a bounded history of plays,
 * which Stop leaves untouched, and a map of live voices, which the other calls change by id. No
 * clock runs here, so a voice stays listed until its owner stops it or Clear is called.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/core/Time.h"

namespace engine {

VoiceId NullAudioBackend::Start(const VoiceStart& start) {
    // At the limit the oldest play makes room for the new one.
    if (played.size() == kMaxRecorded) played.pop_front();
    played.push_back({start.clip->name, start.volume, start.oneShot, start.loop, Time::unscaledTime});
    const VoiceId id = NextVoiceId();
    voices[id] = {start.clip->name, start.volume, false, start.oneShot};
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    voices.erase(voice);
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (const auto found = voices.find(voice); found != voices.end()) found->second.paused = paused;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (const auto found = voices.find(voice); found != voices.end()) found->second.volume = volume;
}

std::vector<AudioPlay> NullAudioBackend::PlayedClip(const std::string& clip) const {
    std::vector<AudioPlay> matching;
    for (const AudioPlay& play : played)
        if (play.clip == clip) matching.push_back(play);
    return matching;
}

std::vector<NullAudioBackend::Voice> NullAudioBackend::Voices() const {
    std::vector<Voice> list;
    // Ids only grow and the map is sorted by id, which gives start order.
    for (const auto& [id, voice] : voices)
        list.push_back(voice);
    return list;
}

void NullAudioBackend::Clear() {
    // The id counter runs on, so ids from before the clearing match no later voice.
    played.clear();
    voices.clear();
}

} // namespace engine
