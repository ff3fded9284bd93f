/*
 * Gives each texture an id and keeps a global registry from ids to live objects. Destruction moves
 * the id to a released list, which TakeReleased hands over for freeing GPU copies.
 */
#include "engine/render/Texture.h"

#include "engine/platform/ImageDecoder.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

struct Registry {
    unsigned nextId = 1;
    // Non-owning: the constructor adds the entry and the destructor removes it.
    std::unordered_map<unsigned, Texture*> live;
    std::vector<unsigned> released;
};

Registry& Textures() {
    static Registry registry;
    return registry;
}

} // namespace

// Sizes below 1 are raised to 1.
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
    // Leaves an empty list behind, so an id is reported once.
    return std::exchange(Textures().released, {});
}

Texture2D::Texture2D(int width, int height, std::vector<std::uint8_t> rgba)
    : Texture(width, height), pixels(std::move(rgba)) {
    // Uses the clamped size: missing bytes become zeros and extra ones are cut, so a 2 x 2 texture
    // holds exactly 16.
    pixels.resize(static_cast<size_t>(Width()) * Height() * 4, 0);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, std::vector<std::uint8_t> rgba) {
    // The constructor is private, which rules out make_shared.
    return std::shared_ptr<Texture2D>(new Texture2D(width, height, std::move(rgba)));
}

std::shared_ptr<Texture2D> Texture2D::LoadImage(std::string_view bytes) {
    auto image = ImageDecoder::Decode(bytes);
    if (!image) return nullptr;
    return Create(image->width, image->height, std::move(image->rgba));
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height));
}

} // namespace engine
