#pragma once

#include "engine/render/UiAtlas.h"

#include <cstdint>
#include <unordered_map>

namespace engine {

// A glyph rendered white (coverage in alpha) into the atlas. Its picture spans the font's full line
// height from the ascent line down; the pen moves on by `advance`.
struct GlyphImage {
    AtlasRegion region;
    float advance = 0;
};

// Glyphs of the default font by code point, pixel size and weight, rendered with SDL_ttf on first use.
class GlyphCache {
public:
    explicit GlyphCache(UiAtlas& atlas) : atlas(atlas) {}

    // Nullptr when the font file is missing or the glyph cannot be drawn.
    const GlyphImage* Find(char32_t codePoint, int pixelSize, bool bold);

private:
    const GlyphImage* Render(char32_t codePoint, int pixelSize, bool bold);

    UiAtlas& atlas;
    std::unordered_map<std::uint64_t, GlyphImage> glyphs;
    std::unordered_map<std::uint64_t, bool> missing;
};

} // namespace engine
