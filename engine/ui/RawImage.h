#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture drawn in the rectangle. The renderer owns textures; this holds its id (0: none).
struct TextureHandle {
    unsigned id = 0;
    int width = 0;
    int height = 0;
};

class RawImage : public Graphic {
public:
    RawImage() : Graphic(Kind::RawImage) {}

    TextureHandle texture;
    Rect uvRect{0, 0, 1, 1};
};

} // namespace engine
