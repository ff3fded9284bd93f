#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound by name: mono samples in -1..1 at `frequency` Hz. A clip may be made from a generator that
// runs on the first call to Samples() (on the main thread); its length is known before that.
class AudioClip {
public:
    static constexpr int kDefaultFrequency = 22050;

    const std::string name;
    const int frequency;
    // Seconds.
    const float length;

    AudioClip(std::string name, std::vector<float> samples, int frequency = kDefaultFrequency);
    AudioClip(std::string name, float length, std::function<std::vector<float>()> generate,
              int frequency = kDefaultFrequency);

    const std::vector<float>& Samples() const;

private:
    mutable std::function<std::vector<float>()> generate;
    mutable std::vector<float> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
