/*
 * Builds clips from ready samples or a generator, whose output is kept from the first read on.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

// Length reads the samples parameter before it is moved from, because the `samples` member is
// declared after `length`.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name(std::move(name)), frequency(frequency),
      length(frequency > 0 ? static_cast<float>(samples.size()) / static_cast<float>(frequency) : 0),
      samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, float length, std::function<std::vector<float>()> generate,
                     int frequency)
    : name(std::move(name)), frequency(frequency), length(length), generate(std::move(generate)) {}

// Dropping the generator after its run makes later calls return the stored vector.
const std::vector<float>& AudioClip::Samples() const {
    if (generate) {
        samples = generate();
        generate = nullptr;
    }
    return samples;
}

} // namespace engine
