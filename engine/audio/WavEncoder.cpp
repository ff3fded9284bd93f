/*
 * Writes a 44-byte WAV header followed by 16-bit samples. Pitch is applied by stepping through the
 * source faster or slower while the stated sample rate stays the clip's own.
 */
#include "engine/audio/WavEncoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Lowest byte first, as WAV requires: 22050 (0x5622) in four bytes is 22 56 00 00.
void PutLE(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Linear interpolation at a fractional sample position.
float SampleAt(const std::vector<float>& samples, double position) {
    const auto index = static_cast<size_t>(position);
    // Positions at or past the last sample hold its value, as there is no next one to blend with.
    if (index + 1 >= samples.size()) return samples.empty() ? 0 : samples.back();
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    return samples[index] + fraction * (samples[index + 1] - samples[index]);
}

} // namespace

std::string WavEncoder::Encode(const AudioClip& clip, float pitch) {
    const std::vector<float>& samples = clip.Samples();
    const double step = pitch > 0 ? pitch : 1;
    // At pitch 2, 22050 samples become 11025 frames, half the playing time. At 0.5, 4 samples
    // become 8 frames, the last read at position 3.5. A pitch of 0 or below counts as 1.
    const auto frames = static_cast<uint32_t>(std::floor(static_cast<double>(samples.size()) / step));
    const uint32_t dataBytes = frames * 2;
    const auto rate = static_cast<uint32_t>(clip.frequency);

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The size leaves out the 8 bytes of the RIFF tag and this field: 44 - 8 = 36.
    PutLE(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);       // format chunk size
    PutLE(out, 1, 2);        // PCM
    PutLE(out, 1, 2);        // mono
    PutLE(out, rate, 4);     // frames per second
    PutLE(out, rate * 2, 4); // bytes per second
    PutLE(out, 2, 2);        // bytes per frame
    PutLE(out, 16, 2);       // bits per sample
    out += "data";
    PutLE(out, dataBytes, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const float value = std::clamp(SampleAt(samples, i * step), -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends within int16: -1 gives -32767.
        const auto pcm = static_cast<int16_t>(std::lround(value * 32767));
        PutLE(out, static_cast<uint16_t>(pcm), 2);
    }
    return out;
}

} // namespace engine
