#pragma once

#include "engine/ui/RawImage.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// A picture the renderer can show in a RawImage, known by a renderer id. Textures are plain data: the
// GPU copy is made when a window draws them, so they can be created headless.
class Texture {
public:
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    unsigned Id() const { return id; }
    TextureHandle Handle() const { return {id, width, height}; }

    // The live texture with that id, or nullptr.
    static Texture* Find(unsigned id);
    // Ids of textures destroyed since the last call (the renderer frees their GPU copies).
    static std::vector<unsigned> TakeReleased();

protected:
    Texture(int width, int height);

private:
    int width;
    int height;
    unsigned id;
};

// RGBA pixels, 8 bits a channel, rows from the top.
class Texture2D : public Texture {
public:
    static std::shared_ptr<Texture2D> Create(int width, int height, std::vector<std::uint8_t> rgba);
    // Decodes picture bytes (ImageDecoder); none, with the reason logged, when they are not a picture.
    static std::shared_ptr<Texture2D> LoadImage(std::string_view bytes);

    const std::vector<std::uint8_t>& Pixels() const { return pixels; }

private:
    Texture2D(int width, int height, std::vector<std::uint8_t> rgba);
    std::vector<std::uint8_t> pixels;
};

// A texture cameras draw into (Camera::targetTexture).
class RenderTexture : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height);

private:
    using Texture::Texture;
};

} // namespace engine
