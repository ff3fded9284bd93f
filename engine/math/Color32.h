#pragma once

#include <cstdint>

namespace engine {

// 8-bit per channel colour.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

} // namespace engine
