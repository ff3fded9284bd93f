/*
 * Turns encoded picture bytes into RGBA pixels through stb_image, whose implementation is compiled
 * here. Decode checks the length, reads the dimensions from the header, applies kMaxSide and only
 * then decodes. Each failure logs its reason and gives an empty optional.
 */
#include "engine/platform/ImageDecoder.h"

#include "engine/core/Log.h"

#include <limits>
#include <memory>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

namespace engine {

std::optional<DecodedImage> ImageDecoder::Decode(std::string_view bytes) {
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        Log::Warning("Image not decoded: " + std::string(bytes.empty() ? "no bytes" : "too many bytes"));
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        Log::Warning(std::string("Image not decoded: ") + stbi_failure_reason());
        return std::nullopt;
    }
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Log::Warning("Image not decoded: " + std::to_string(width) + "x" + std::to_string(height) +
                     " is above the limit");
        return std::nullopt;
    }
    // The 4 asks for RGBA output whatever the file holds; channels still receives the file's own
    // count. stbi_image_free releases the buffer on every path.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) {
        Log::Warning(std::string("Image not decoded: ") + stbi_failure_reason());
        return std::nullopt;
    }
    DecodedImage image{width, height, {}};
    // At the largest size this copies 4096 * 4096 * 4 = 67108864 bytes.
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
    return image;
}

} // namespace engine
