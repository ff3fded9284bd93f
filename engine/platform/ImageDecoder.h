#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A decoded picture: 8-bit RGBA rows from the top.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// PNG (libpng) and JPEG (libjpeg-turbo) only. Bytes from outside are untrusted: the format is known by
// its magic bytes and the size read from the header is checked before any pixel is decoded.
class ImageDecoder {
public:
    static constexpr int kMaxSide = 4096;

    // None (with the reason logged) for bytes that are not a PNG or JPEG picture or one above kMaxSide.
    static std::optional<DecodedImage> Decode(std::string_view bytes);
};

} // namespace engine
