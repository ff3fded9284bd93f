/*
 * Encodes a five-sample clip as WAV and checks the header fields and samples at their byte
 * offsets, then encodes it at double pitch to see samples skipped.
 */
#include "engine/audio/WavEncoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using engine::AudioClip;
using engine::WavEncoder;

namespace {

// Builds a little-endian number by starting at the highest byte: bytes 40 1F give 0x1F40 = 8000.
uint32_t Read(const std::string& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

} // namespace

TEST(WavEncoder, WritesA16BitMonoFileAndResamplesForPitch) {
    const AudioClip clip("ramp", std::vector<float>{0, 0.5f, 1, -1, 2}, 8000);
    const std::string wav = WavEncoder::Encode(clip, 1);
    ASSERT_EQ(wav.size(), 44u + 5 * 2);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own eight leading bytes.
    EXPECT_EQ(Read(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Read(wav, 20, 2), 1u); // PCM
    EXPECT_EQ(Read(wav, 22, 2), 1u); // mono
    EXPECT_EQ(Read(wav, 24, 4), 8000u);
    EXPECT_EQ(Read(wav, 34, 2), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(Read(wav, 40, 4), 10u);
    // Samples scale by 32767: 0.5 gives 16383.5, rounded to 16384.
    const std::vector<int16_t> expected = {0, 16384, 32767, -32767, 32767}; // out of range is held
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(static_cast<int16_t>(Read(wav, 44 + 2 * i, 2)), expected[i]) << i;

    const std::string fast = WavEncoder::Encode(clip, 2);
    // At pitch 2, five samples shrink to two, the first and third; offset 46 holds the second one
    // written.
    ASSERT_EQ(fast.size(), 44u + 2 * 2);
    EXPECT_EQ(static_cast<int16_t>(Read(fast, 46, 2)), 32767); // the third sample
}
