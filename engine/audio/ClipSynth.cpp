/*
 * Synthesises a clip from its name alone. The name is hashed, the hash seeds a generator of
 * repeatable numbers, and draws from it fill a small parameter struct. The clip gets its length at
 * once and a closure holding a copy of that struct, which renders the samples later. Effects are
 * one decaying, sweeping oscillator; music is a chord of sines fitted to the loop length. The
 * order of the draws is part of the result: adding or moving one changes the sound that a name
 * gives.
 */
#include "engine/audio/ClipSynth.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

namespace engine {

namespace {

constexpr int kRate = AudioClip::kDefaultFrequency;
constexpr float kTwoPi = 2 * Mathf::PI;

uint64_t HashName(const std::string& name) {
    uint64_t hash = 14695981039346656037ull; // FNV-1a
    // Read as unsigned char so that bytes above 127 hash alike whether the platform's char is
    // signed or not.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Deterministic numbers drawn from the name's hash (splitmix64).
class NameDice {
public:
    explicit NameDice(uint64_t seed) : state(seed) {}
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float min, float max) { return min + (max - min) * Unit(); }
    // Gives 0 to count - 1; count must be above 0.
    int Pick(int count) { return static_cast<int>(Next() % static_cast<uint64_t>(count)); }

private:
    uint64_t state;
};

// MakeEffect casts a draw of 0 to 4 to this type, so the number of entries must match its Pick(5).
enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct EffectVoice {
    Wave wave;
    float startHz, endHz, length, attack, decayPower, vibratoHz, vibratoDepth;
    uint64_t noiseSeed;
};

// Phase is counted in cycles, and just its fractional part matters: 3.25 is a quarter of the way
// through a wave. Noise ignores the phase and keeps its filter state in `noiseState` between
// calls.
float Oscillate(Wave wave, float phase, NameDice& noise, float& noiseState, float smoothing) {
    const float cycle = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTwoPi * cycle);
    case Wave::Square:
        return cycle < 0.5f ? 0.7f : -0.7f;
    case Wave::Saw:
        return 0.8f * (2 * cycle - 1);
    case Wave::Triangle:
        return 4 * std::abs(cycle - 0.5f) - 1;
    case Wave::Noise:
        // Moves part of the way towards a new random value: a smoothing of 0.08 (start at 120 Hz)
        // gives a dull rumble, while 1 would leave the noise unfiltered.
        noiseState += smoothing * (noise.Range(-1, 1) - noiseState);
        return 1.5f * noiseState;
    }
    return 0;
}

std::vector<float> RenderEffect(const EffectVoice& v) {
    const auto count = static_cast<int>(std::lround(v.length * kRate));
    std::vector<float> out(static_cast<size_t>(count));
    NameDice noise(v.noiseSeed);
    float noiseState = 0;
    // Noise is low-passed harder for low "pitches", so noisy names differ in colour too.
    const float smoothing = std::clamp(v.startHz / 1500.0f, 0.05f, 1.0f);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float progress = t / v.length;
        // The sweep is even in octaves, not in hertz: from 200 to 400 Hz it passes about 283 Hz
        // halfway, before vibrato.
        const float hz = v.startHz * std::pow(v.endHz / v.startHz, progress) *
                         (1 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoHz * t));
        // Summing the phase step by step keeps the wave continuous while the frequency changes;
        // computing it as hz * t would make it jump.
        phase += hz / kRate;
        // Rises from 0 at the first sample, so the sound does not begin with a click.
        const float attack = std::min(1.0f, t / v.attack);
        const float decay = std::pow(1 - progress, v.decayPower);
        out[static_cast<size_t>(i)] =
            0.6f * attack * decay *
            Oscillate(v.wave, static_cast<float>(phase), noise, noiseState, smoothing);
    }
    return out;
}

AudioClipPtr MakeEffect(std::string name, NameDice& dice) {
    EffectVoice v;
    v.wave = static_cast<Wave>(dice.Pick(5));
    // From 120 Hz up to about 1180 Hz, evenly spread in octaves; the end pitch lies within one
    // octave of it either way.
    v.startHz = 120 * std::pow(2.0f, dice.Range(0, 3.3f));
    v.endHz = v.startHz * std::pow(2.0f, dice.Range(-1, 1));
    // Rounded to a whole number of samples, so the length announced now matches what RenderEffect
    // makes later: 0.3001 s is 6617.2 samples and becomes 6617.
    v.length = std::round(dice.Range(0.1f, 0.6f) * kRate) / kRate;
    v.attack = dice.Range(0.004f, 0.03f);
    v.decayPower = dice.Range(0.8f, 4);
    v.vibratoHz = dice.Range(3, 25);
    v.vibratoDepth = dice.Range(0, 0.05f);
    v.noiseSeed = dice.Next();
    return std::make_shared<AudioClip>(std::move(name), v.length, [v] { return RenderEffect(v); });
}

struct Pad {
    float length, tremoloHz;
    std::array<float, 4> partialsHz;
};

// Every frequency is a whole number of cycles over the clip, so the loop point has no click.
float WholeCycles(float hz, float length) {
    // 110.03 Hz over 8 s is 880.24 cycles, rounded to 880, which gives 110 Hz. The minimum of one
    // cycle keeps a very slow tremolo from becoming 0 Hz.
    return std::max(1.0f, std::round(hz * length)) / length;
}

std::vector<float> RenderPad(const Pad& pad) {
    const auto count = static_cast<int>(std::lround(pad.length * kRate));
    std::vector<float> out(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float sum = 0;
        for (float hz : pad.partialsHz)
            sum += std::sin(kTwoPi * hz * t);
        const float tremolo = 0.75f + 0.25f * std::sin(kTwoPi * pad.tremoloHz * t);
        // Four partials at full tremolo reach at most 0.48, well inside -1..1.
        out[static_cast<size_t>(i)] = 0.12f * tremolo * sum;
    }
    return out;
}

AudioClipPtr MakeMusic(std::string name, NameDice& dice) {
    static constexpr std::array<std::array<int, 4>, 4> kChords = {{
        {0, 4, 7, 12}, // major
        {0, 3, 7, 12}, // minor
        {0, 5, 7, 12}, // suspended
        {0, 4, 7, 11}, // major seventh
    }};
    Pad pad;
    // Whole seconds keep the sample count exact.
    pad.length = static_cast<float>(8 + dice.Pick(5));
    const float rootHz = 110 * std::pow(2.0f, dice.Range(0, 1));
    const auto& chord = kChords[static_cast<size_t>(dice.Pick(4))];
    // Chord entries are semitones above the root. A fifth (7) over 110 Hz is about 164.81 Hz; in
    // an 8 s clip that is 1318.5 cycles, rounded to 1319, so 164.875 Hz is played.
    for (size_t i = 0; i < chord.size(); ++i)
        pad.partialsHz[i] =
            WholeCycles(rootHz * std::pow(2.0f, static_cast<float>(chord[i]) / 12), pad.length);
    pad.tremoloHz = WholeCycles(dice.Range(0.2f, 0.8f), pad.length);
    return std::make_shared<AudioClip>(std::move(name), pad.length, [pad] { return RenderPad(pad); });
}

} // namespace

AudioClipPtr ClipSynth::Make(std::string name, ClipKind kind) {
    // Hashed before the name is moved into the clip.
    NameDice dice(HashName(name));
    return kind == ClipKind::Music ? MakeMusic(std::move(name), dice) : MakeEffect(std::move(name), dice);
}

} // namespace engine
