#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <stb_image.h>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

struct Registry {
    unsigned nextId = 1;
    std::unordered_map<unsigned, Texture*> live;
    std::vector<unsigned> released;
};

Registry& Textures() {
    static Registry registry;
    return registry;
}

} // namespace

Texture::Texture(int width, int height)
    : width(std::max(width, 1)), height(std::max(height, 1)), id(Textures().nextId++) {
    Textures().live.emplace(id, this);
}

Texture::~Texture() {
    Textures().live.erase(id);
    Textures().released.push_back(id);
}

Texture* Texture::Find(unsigned id) {
    const auto it = Textures().live.find(id);
    return it == Textures().live.end() ? nullptr : it->second;
}

std::vector<unsigned> Texture::TakeReleased() {
    return std::exchange(Textures().released, {});
}

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba)
    : Texture(width, height), pixels(std::move(rgba)) {
    pixels.resize(static_cast<size_t>(Width()) * Height() * 4, 0);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, std::vector<std::uint8_t> rgba) {
    return std::shared_ptr<Texture2D>(new Texture2D(width, height, std::move(rgba)));
}

std::shared_ptr<Texture2D> Texture2D::LoadImage(std::string_view bytes) {
    constexpr int kLargest = 8192;
    int w = 0, h = 0, channels = 0;
    const auto* bytesIn = reinterpret_cast<const stbi_uc*>(bytes.data());
    if (bytes.size() > static_cast<size_t>(INT_MAX) ||
        !stbi_info_from_memory(bytesIn, static_cast<int>(bytes.size()), &w, &h, &channels)) {
        Log::Warning("Texture2D: not a picture");
        return nullptr;
    }
    if (w > kLargest || h > kLargest) {
        Log::Warning("Texture2D: picture of " + std::to_string(w) + "x" + std::to_string(h) +
                     " is too large");
        return nullptr;
    }
    stbi_uc* data = stbi_load_from_memory(bytesIn, static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        Log::Warning(std::string("Texture2D: not a picture: ") + stbi_failure_reason());
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return Create(w, h, std::move(pixels));
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height));
}

} // namespace engine
