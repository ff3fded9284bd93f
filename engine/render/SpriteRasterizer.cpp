#include "engine/render/SpriteRasterizer.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Font.h"

#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Signed distance in pixels from (x, y) to the shape's edge: negative inside.
float Distance(SpriteShape shape, float x, float y, float w, float h, float cornerRadius) {
    const float cx = w * 0.5f, cy = h * 0.5f;
    const float px = x - cx, py = y - cy;
    switch (shape) {
    case SpriteShape::Rect:
        return std::max(std::abs(px) - cx, std::abs(py) - cy);
    case SpriteShape::RoundedRect: {
        const float qx = std::abs(px) - (cx - cornerRadius), qy = std::abs(py) - (cy - cornerRadius);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
    }
    case SpriteShape::Circle:
        return std::hypot(px / cx, py / cy) * std::min(cx, cy) - std::min(cx, cy);
    case SpriteShape::Diamond:
        return (std::abs(px) / cx + std::abs(py) / cy - 1) * std::min(cx, cy) * 0.7f;
    case SpriteShape::Triangle: {
        // Apex at the top centre, base along the bottom (y grows downwards here).
        const float nx = std::abs(px) / cx, ny = (py + cy) / h; // ny: 0 top, 1 bottom
        return std::max(nx - ny, ny - 1) * std::min(cx, cy) * 0.9f;
    }
    case SpriteShape::Star: {
        const float r = std::hypot(px, py), angle = std::atan2(px, -py);
        const float sector = 2 * Mathf::PI / 5;
        const float a = std::abs(Mathf::Repeat(angle, sector) - sector / 2) / (sector / 2); // 1 at a point
        const float outer = std::min(cx, cy), inner = outer * 0.45f;
        return r - Mathf::Lerp(inner, outer, a * a);
    }
    }
    return 0;
}

void PaintGlyph(const Sprite& sprite, int width, int height, std::vector<std::uint8_t>& pixels) {
    if (sprite.glyph.empty()) return;
    const int size =
        std::max(6, static_cast<int>(std::min(width, height) * (sprite.glyph.size() > 3 ? 0.42f : 0.55f)));
    TTF_Font* face = Font::Default().Face(size);
    if (!face) return;
    TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    SDL_Surface* text = TTF_RenderUTF8_Blended(face, sprite.glyph.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontStyle(face, TTF_STYLE_NORMAL);
    if (!text) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(text);
    if (!argb) return;
    const Color32 c = sprite.glyphColor.ToColor32();
    const int ox = (width - argb->w) / 2, oy = (height - argb->h) / 2;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x) {
            const int tx = ox + x, ty = oy + y;
            if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
            const auto* row = static_cast<const std::uint32_t*>(argb->pixels) + y * (argb->pitch / 4);
            const float alpha = static_cast<float>(row[x] >> 24) / 255.0f * (c.a / 255.0f);
            std::uint8_t* p = &pixels[(static_cast<size_t>(ty) * width + tx) * 4];
            p[0] = static_cast<std::uint8_t>(Mathf::Lerp(p[0], c.r, alpha));
            p[1] = static_cast<std::uint8_t>(Mathf::Lerp(p[1], c.g, alpha));
            p[2] = static_cast<std::uint8_t>(Mathf::Lerp(p[2], c.b, alpha));
            p[3] = static_cast<std::uint8_t>(std::max<float>(p[3], alpha * 255));
        }
    SDL_FreeSurface(argb);
}

} // namespace

std::vector<std::uint8_t> SpriteRasterizer::Paint(const Sprite& sprite, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0);
    float corner = std::min(width, height) * 0.22f;
    const float smallestBorder = std::min(
        {sprite.border.x > 0 ? sprite.border.x : 1e9f, sprite.border.y > 0 ? sprite.border.y : 1e9f,
         sprite.border.z > 0 ? sprite.border.z : 1e9f, sprite.border.w > 0 ? sprite.border.w : 1e9f});
    corner = std::min(corner, smallestBorder);
    const bool plain = sprite.shape == SpriteShape::Rect;
    const Color32 base = sprite.color.ToColor32();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float d = Distance(sprite.shape, x + 0.5f, y + 0.5f, static_cast<float>(width),
                                     static_cast<float>(height), corner);
            const float coverage = Mathf::Clamp01(0.5f - d);
            if (coverage <= 0) continue;
            // A soft top-to-bottom shade and a darker rim give flat shapes some body.
            float shade = 1;
            if (!plain) {
                shade = Mathf::Lerp(1.08f, 0.9f, static_cast<float>(y) / height);
                if (d > -2.0f) shade *= 0.78f;
            }
            std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(std::min(255.0f, base.r * shade));
            p[1] = static_cast<std::uint8_t>(std::min(255.0f, base.g * shade));
            p[2] = static_cast<std::uint8_t>(std::min(255.0f, base.b * shade));
            p[3] = static_cast<std::uint8_t>(base.a * coverage);
        }
    PaintGlyph(sprite, width, height, pixels);
    return pixels;
}

} // namespace engine
