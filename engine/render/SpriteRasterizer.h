#pragma once

#include "engine/ui/Sprite.h"

#include <cstdint>
#include <vector>

namespace engine {

// Paints a sprite description into RGBA pixels (rows from the top): its shape filled with its colour,
// lightly shaded with a darker rim, and its glyph centred on top in the glyph colour.
class SpriteRasterizer {
public:
    static std::vector<std::uint8_t> Paint(const Sprite& sprite, int width, int height);
};

} // namespace engine
