/*
 * Turns a code point, pixel size and weight into a picture in the atlas. Find looks in glyphs,
 * then in missing, and calls Render only when neither has the key; Render draws through SDL_ttf
 * and stores its result in glyphs. Failures are remembered in missing, so they are not tried
 * again.
 */
#include "engine/render/GlyphCache.h"

#include "engine/ui/Font.h"

#include <SDL2/SDL_ttf.h>
#include <vector>

namespace engine {

namespace {
// Bold takes bit 0, the size bits 1 to 19 and the code point the bits from 20 up, so the fields
// cannot overlap. Code point 65 at size 16 in bold gives 68157440 + 32 + 1 = 68157473.
std::uint64_t Key(char32_t codePoint, int pixelSize, bool bold) {
    return (static_cast<std::uint64_t>(codePoint) << 20) |
           (static_cast<std::uint64_t>(pixelSize & 0x7FFFF) << 1) | (bold ? 1u : 0u);
}
} // namespace

const GlyphImage* GlyphCache::Find(char32_t codePoint, int pixelSize, bool bold) {
    const std::uint64_t key = Key(codePoint, pixelSize, bold);
    if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;
    if (missing.contains(key)) return nullptr;
    const GlyphImage* glyph = Render(codePoint, pixelSize, bold);
    if (!glyph) missing.emplace(key, true);
    return glyph;
}

const GlyphImage* GlyphCache::Render(char32_t codePoint, int pixelSize, bool bold) {
    TTF_Font* face = Font::Default().Face(pixelSize);
    if (!face) return nullptr;
    TTF_SetFontStyle(face, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return nullptr;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, codePoint, SDL_Color{255, 255, 255, 255});
    TTF_SetFontStyle(face, TTF_STYLE_NORMAL);
    GlyphImage glyph;
    glyph.advance = static_cast<float>(advance);
    if (surface) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!argb) return nullptr;
        std::vector<std::uint8_t> rgba(static_cast<size_t>(argb->w) * argb->h * 4, 255);
        bool inked = false;
        for (int y = 0; y < argb->h; ++y) {
            // The pitch is in bytes and may include padding, so rows are stepped by it and not by
            // the width.
            const auto* row = static_cast<const std::uint32_t*>(argb->pixels) + y * (argb->pitch / 4);
            for (int x = 0; x < argb->w; ++x) {
                const auto alpha = static_cast<std::uint8_t>(row[x] >> 24);
                rgba[(static_cast<size_t>(y) * argb->w + x) * 4 + 3] = alpha;
                inked = inked || alpha;
            }
        }
        // Blank glyphs (spaces) only move the pen.
        if (inked) glyph.region = atlas.Add(argb->w, argb->h, rgba.data());
        SDL_FreeSurface(argb);
    }
    // An unordered_map keeps its elements in place when it rehashes, so pointers handed out
    // earlier survive later insertions.
    return &glyphs.emplace(Key(codePoint, pixelSize, bold), glyph).first->second;
}

} // namespace engine
