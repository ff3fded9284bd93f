/*
 * Checks clips generated from a name and the registry that keeps clips by name. The synth tests
 * work on raw samples: effects must be short, audible and distinct, music must be long and loop
 * smoothly, and the same name and kind must give the same samples. The registry test follows one
 * name from a failed lookup through synthesis to its replacement by a registered clip.
 */
#include "engine/audio/ClipSynth.h"
#include "engine/audio/AudioClipRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::AudioClipRegistry;
using engine::ClipKind;
using engine::ClipSynth;

namespace {

// Largest distance from zero, so negative swings count as much as positive ones. An empty clip
// gives 0 and would fail the audibility check.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

} // namespace

TEST(ClipSynth, EffectsAreShortAudibleAndDifferentPerName) {
    const std::vector<std::string> names = {"button",    "get",       "award",      "atk_fist",
                                            "trex_atk",  "trex_die",  "raptor_atk", "raptor_die",
                                            "dodo_walk", "dodo_walk2"};
    std::vector<std::vector<float>> rendered;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto clip = ClipSynth::Make(name, ClipKind::Effect);
        EXPECT_EQ(clip->name, name);
        EXPECT_GE(clip->length, 0.1f);
        EXPECT_LE(clip->length, 0.6f);
        const auto& samples = clip->Samples();
        // The stated length has to agree with the sample count divided by the frequency, to within
        // a millisecond.
        EXPECT_NEAR(static_cast<float>(samples.size()) / clip->frequency, clip->length, 1e-3f);
        // The lower bound rules out near silence, and the upper one keeps samples inside the -1 to
        // 1 range.
        EXPECT_GT(Peak(samples), 0.05f);
        EXPECT_LE(Peak(samples), 1.0f);
        rendered.push_back(samples);
    }
    // Starting b at a + 1 compares each pair once and never a clip with itself; ten names make 45
    // pairs.
    for (size_t a = 0; a < rendered.size(); ++a)
        for (size_t b = a + 1; b < rendered.size(); ++b)
            EXPECT_NE(rendered[a], rendered[b]) << names[a] << " sounds like " << names[b];
}

TEST(ClipSynth, TheSameNameAlwaysSoundsTheSame) {
    // Each side makes its own clip, and comparing the vectors checks every sample for equality,
    // without a tolerance.
    for (ClipKind kind : {ClipKind::Effect, ClipKind::Music})
        EXPECT_EQ(ClipSynth::Make("eat", kind)->Samples(), ClipSynth::Make("eat", kind)->Samples());
}

TEST(ClipSynth, MusicIsALongPadThatLoopsWithoutAClick) {
    for (const char* name : {"menuScene", "music_gameScene", "music_bossScene", "bigSceneMusic"}) {
        SCOPED_TRACE(name);
        const auto clip = ClipSynth::Make(name, ClipKind::Music);
        EXPECT_GE(clip->length, 8);
        EXPECT_LE(clip->length, 12);
        const auto& samples = clip->Samples();
        // The step loop needs two neighbouring samples, and front() and back() need a clip that
        // isn't empty.
        ASSERT_GT(samples.size(), 2u);
        EXPECT_LE(Peak(samples), 1.0f);
        // The biggest jump between neighbours serves as the measure for the loop point, so the
        // limit adapts to how loud and bright each clip is. The 1% margin leaves room for
        // rounding.
        float largestStep = 0;
        for (size_t i = 1; i < samples.size(); ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        // Wrapping from the last sample to the first is no bigger a jump than any step inside.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep * 1.01f);
    }
    EXPECT_NE(ClipSynth::Make("menuScene", ClipKind::Music)->Samples(),
              ClipSynth::Make("bigSceneMusic", ClipKind::Music)->Samples());
}

TEST(AudioClipRegistry, SynthesisesOnceAndFindsByName) {
    EXPECT_EQ(AudioClipRegistry::Find("registry_missing"), nullptr);
    const auto first = AudioClipRegistry::GetOrSynthesize("registry_hit", ClipKind::Effect);
    // The name alone is the key: asking for music under a name already held returns the effect
    // made first.
    EXPECT_EQ(AudioClipRegistry::GetOrSynthesize("registry_hit", ClipKind::Music), first);
    EXPECT_EQ(AudioClipRegistry::Find("registry_hit"), first);

    // Registering under a taken name replaces the synthesised clip. The shared pointer held in
    // first keeps the old clip alive for this test.
    auto recorded = std::make_shared<engine::AudioClip>("registry_hit", std::vector<float>(100, 0.5f));
    AudioClipRegistry::Register(recorded);
    EXPECT_EQ(AudioClipRegistry::Find("registry_hit"), recorded);
    EXPECT_FLOAT_EQ(recorded->length, 100.0f / engine::AudioClip::kDefaultFrequency);
}
