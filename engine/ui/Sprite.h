#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <string>

namespace engine {

enum class SpriteShape { Rect, RoundedRect, Circle, Triangle, Diamond, Star };

// A picture for UI images. Until real art exists a sprite is described by a colour, a shape and an
// optional glyph (a character or two drawn on top); the renderer draws that description.
struct Sprite {
    std::string name;
    Color color{1, 1, 1, 1};
    SpriteShape shape = SpriteShape::Rect;
    std::string glyph;
    Color glyphColor{1, 1, 1, 1};
    Vector2 size{100, 100}; // native size in pixels
    Vector4 border;         // sliced borders: left, bottom, right, top
};

} // namespace engine
