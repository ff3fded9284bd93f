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

// PNG, JPEG, BMP, GIF (first frame), TGA and the other formats stb_image reads. Bytes from outside are
// untrusted: the size is checked from the header before any pixel is decoded.
class ImageDecoder {
public:
    static constexpr int kMaxSide = 4096;

    // None (with the reason logged) for bytes that are not a picture or a picture above kMaxSide.
    static std::optional<DecodedImage> Decode(std::string_view bytes);
};

} // namespace engine
