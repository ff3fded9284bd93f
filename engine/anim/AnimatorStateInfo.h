#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a layer plays: the state's name, its normalised time (the whole part counts completed loops; it
// keeps growing past 1 for clips that do not loop) and its length in seconds.
struct AnimatorStateInfo {
    std::string name{}; // empty when the layer plays nothing
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
};

} // namespace engine
