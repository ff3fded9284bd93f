/*
 * Reads a picture file whole and decodes it into a shared, read-only image, with no cache, so each
 * call reads the disk again.
 */
#include "content/ui/IconPictures.h"

#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace IconPictures {

std::shared_ptr<const engine::DecodedImage> Load(std::string_view name) {
    const std::filesystem::path path =
        std::filesystem::path(engine::Resources::ContentRoot()) / "icons" / (std::string(name) + ".png");
    // Binary mode keeps the compressed bytes free of newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto decoded = engine::ImageDecoder::Decode(bytes);
    return decoded ? std::make_shared<const engine::DecodedImage>(std::move(*decoded)) : nullptr;
}

} // namespace IconPictures
