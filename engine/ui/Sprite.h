#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/platform/ImageDecoder.h"

#include <memory>
#include <string>

namespace engine {

enum class SpriteShape { Rect, RoundedRect, Circle, Triangle, Diamond, Star };

// A picture for UI images, described by a colour, a shape and what is drawn on top: a picture (its
// coverage painted in the glyph colour) or else a glyph (a character or two); the renderer draws it.
struct Sprite {
    std::string name;
    Color color{1, 1, 1, 1};
    SpriteShape shape = SpriteShape::Rect;
    std::string glyph;
    // Drawn scaled into the shape's inner part; its alpha is what counts.
    std::shared_ptr<const DecodedImage> picture;
    Color glyphColor{1, 1, 1, 1};
    Vector2 size{100, 100}; // native size in pixels
    Vector4 border;         // sliced borders: left, bottom, right, top
};

} // namespace engine
