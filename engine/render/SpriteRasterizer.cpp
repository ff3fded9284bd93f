/*
 * Turns a sprite description into an RGBA buffer on the CPU. Paint first fills the shape, using a
 * signed distance per pixel for the soft edge and the rim, then lays either the picture or the
 * glyph over it. Both overlays reduce to a coverage value per pixel and meet in Over, which mixes
 * the glyph colour into what is already there, so the shape has to be painted first. Text goes
 * through SDL_ttf faces, whose style is switched to bold for measuring and drawing and then set
 * back.
 */
#include "engine/render/SpriteRasterizer.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Font.h"

#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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
        // Measured from an inner box shrunk by the radius, which turns the corners into arcs. In a
        // 100 x 100 tile with radius 22 the inner half-size is 28: the middle of the right edge
        // gives qx = 22, outside = 22 and a distance of 0.
        const float qx = std::abs(px) - (cx - cornerRadius), qy = std::abs(py) - (cy - cornerRadius);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
    }
    case SpriteShape::Circle:
        // Dividing by the half-sizes makes an ellipse in an oblong tile; the smaller half-size
        // scales the ratio back to pixels, which is exact only for a circle.
        return std::hypot(px / cx, py / cy) * std::min(cx, cy) - std::min(cx, cy);
    case SpriteShape::Diamond:
        return (std::abs(px) / cx + std::abs(py) / cy - 1) * std::min(cx, cy) * 0.7f;
    case SpriteShape::Triangle: {
        // Apex at the top centre, base along the bottom (y grows downwards here).
        const float nx = std::abs(px) / cx, ny = (py + cy) / h; // ny: 0 top, 1 bottom
        // The slanted sides lie where nx equals ny. The larger of the side and base terms wins, so
        // a point must be within both to count as inside.
        return std::max(nx - ny, ny - 1) * std::min(cx, cy) * 0.9f;
    }
    case SpriteShape::Star: {
        const float r = std::hypot(px, py), angle = std::atan2(px, -py);
        const float sector = 2 * Mathf::PI / 5;
        // The angle is measured from the top, so the points fall at multiples of 72 degrees, where
        // the radius is outer; halfway between, a is 0 and the radius is inner.
        const float a = std::abs(Mathf::Repeat(angle, sector) - sector / 2) / (sector / 2); // 1 at a point
        const float outer = std::min(cx, cy), inner = outer * 0.45f;
        return r - Mathf::Lerp(inner, outer, a * a);
    }
    }
    return 0;
}

std::vector<std::string> Lines(const std::string& glyph) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = glyph.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(glyph.substr(from, at - from));
    // The rest after the last break is added even when empty, so there is at least one line.
    lines.push_back(glyph.substr(from));
    return lines;
}

// The largest face up to the glyph's natural size whose lines all fit within the tile's margins.
TTF_Font* FittingFace(const std::vector<std::string>& lines, const std::string& glyph, int width,
                      int height) {
    // The size counts bytes, not characters. A 64 x 64 tile starts the search at 35 for a short
    // glyph and at 26 for a longer single line.
    const float share = glyph.size() > 3 && lines.size() == 1 ? 0.42f : 0.55f;
    const float room = 0.88f;
    for (int size = std::max(6, static_cast<int>(std::min(width, height) * share)); size >= 6; --size) {
        TTF_Font* face = Font::Default().Face(size);
        if (!face) return nullptr;
        // PaintGlyph draws in bold, which can be wider, so the widths must be measured in bold
        // too.
        TTF_SetFontStyle(face, TTF_STYLE_BOLD);
        // A single line is limited by its width alone.
        bool fits =
            TTF_FontLineSkip(face) * static_cast<int>(lines.size()) <= height * room || lines.size() == 1;
        for (const std::string& line : lines) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(face, line.c_str(), &w, &h) != 0 || w > width * room) fits = false;
        }
        TTF_SetFontStyle(face, TTF_STYLE_NORMAL);
        // Size 6 is the floor: it is returned even when the text overflows, and Blend then clips
        // it.
        if (fits || size == 6) return face;
    }
    return nullptr;
}

// Colour c laid over one RGBA pixel with the given coverage.
void Over(std::uint8_t* p, Color32 c, float alpha) {
    p[0] = static_cast<std::uint8_t>(Mathf::Lerp(p[0], c.r, alpha));
    p[1] = static_cast<std::uint8_t>(Mathf::Lerp(p[1], c.g, alpha));
    p[2] = static_cast<std::uint8_t>(Mathf::Lerp(p[2], c.b, alpha));
    // Keeps the larger alpha, so an opaque pixel stays opaque under a half-covered glyph edge.
    p[3] = static_cast<std::uint8_t>(std::max<float>(p[3], alpha * 255));
}

// Takes only the alpha of the rendered text, scaled by the alpha of c, and ignores its colour.
// Pixels outside the tile are skipped, since ox and oy go negative for text larger than the tile.
void Blend(SDL_Surface* argb, Color32 c, int ox, int oy, int width, int height,
           std::vector<std::uint8_t>& pixels) {
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x) {
            const int tx = ox + x, ty = oy + y;
            if (tx < 0 || ty < 0 || tx >= width || ty >= height) continue;
            // The pitch is in bytes and may include padding, so rows are stepped by it and not by
            // the width.
            const auto* row = static_cast<const std::uint32_t*>(argb->pixels) + y * (argb->pitch / 4);
            const float alpha = static_cast<float>(row[x] >> 24) / 255.0f * (c.a / 255.0f);
            Over(&pixels[(static_cast<size_t>(ty) * width + tx) * 4], c, alpha);
        }
}

// The glyph centred on the tile; a "\n" starts another line.
void PaintGlyph(const Sprite& sprite, int width, int height, std::vector<std::uint8_t>& pixels) {
    if (sprite.glyph.empty()) return;
    const std::vector<std::string> lines = Lines(sprite.glyph);
    TTF_Font* face = FittingFace(lines, sprite.glyph, width, height);
    if (!face) return;
    TTF_SetFontStyle(face, TTF_STYLE_BOLD);
    const int skip = TTF_FontLineSkip(face);
    // Centres the block by line skips: three lines with a skip of 20 in a height of 100 start at
    // 20, 40 and 60.
    int y = (height - skip * static_cast<int>(lines.size())) / 2;
    for (const std::string& line : lines) {
        SDL_Surface* text = line.empty()
                                ? nullptr
                                : TTF_RenderUTF8_Blended(face, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (SDL_Surface* argb =
                text ? SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr) {
            const int top = lines.size() == 1 ? (height - argb->h) / 2 : y;
            Blend(argb, sprite.glyphColor.ToColor32(), (width - argb->w) / 2, top, width, height, pixels);
            SDL_FreeSurface(argb);
        }
        if (text) SDL_FreeSurface(text);
        // An empty line draws nothing but still takes up its row.
        y += skip;
    }
    TTF_SetFontStyle(face, TTF_STYLE_NORMAL);
}

// The picture's coverage, sampled with a box filter into the middle kPictureShare of the tile, in the
// glyph colour over the shape.
void PaintPicture(const Sprite& sprite, int width, int height, std::vector<std::uint8_t>& pixels) {
    constexpr float kPictureShare = 0.8f;
    const DecodedImage& picture = *sprite.picture;
    if (picture.width <= 0 || picture.height <= 0) return;
    const int side = static_cast<int>(std::min(width, height) * kPictureShare);
    const int ox = (width - side) / 2, oy = (height - side) / 2;
    const Color32 c = sprite.glyphColor.ToColor32();
    // Source pixels per tile pixel, set by the longer side to keep the proportions. A 200 x 100
    // picture in a 100 x 100 tile gets a side of 80 and a step of 2.5, so rows from 40 on lie past
    // its end and keep the bare shape.
    const float step = static_cast<float>(std::max(picture.width, picture.height)) / side;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int sx0 = static_cast<int>(x * step), sy0 = static_cast<int>(y * step);
            // Spans at least one source pixel when enlarging: with a step of 0.5, x = 2 would
            // otherwise start and end at 1.
            const int sx1 = std::max(sx0 + 1, static_cast<int>((x + 1) * step));
            const int sy1 = std::max(sy0 + 1, static_cast<int>((y + 1) * step));
            float sum = 0;
            int count = 0;
            for (int sy = sy0; sy < std::min(sy1, picture.height); ++sy)
                for (int sx = sx0; sx < std::min(sx1, picture.width); ++sx, ++count)
                    sum += picture.rgba[(static_cast<size_t>(sy) * picture.width + sx) * 4 + 3];
            if (count == 0) continue;
            const float alpha = sum / count / 255.0f * (c.a / 255.0f);
            Over(&pixels[(static_cast<size_t>(oy + y) * width + ox + x) * 4], c, alpha);
        }
}

} // namespace

std::vector<std::uint8_t> SpriteRasterizer::Paint(const Sprite& sprite, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0);
    float corner = std::min(width, height) * 0.22f;
    // Unset borders count as huge so that they don't win the minimum. The corner radius then stays
    // within the smallest positive border: 22 becomes 16 in a 100 x 100 tile with borders of 16.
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
            // A ramp one pixel wide around the edge: full at d = -0.5, half on the edge itself,
            // none from d = 0.5 outwards.
            const float coverage = Mathf::Clamp01(0.5f - d);
            if (coverage <= 0) continue;
            // A soft top-to-bottom shade and a darker rim give flat shapes some body.
            float shade = 1;
            if (!plain) {
                shade = Mathf::Lerp(1.08f, 0.9f, static_cast<float>(y) / height);
                if (d > -2.0f) shade *= 0.78f;
            }
            std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            // The shade exceeds 1 near the top, so bright channels are capped before the narrowing
            // cast: 250 * 1.08 is 270.
            p[0] = static_cast<std::uint8_t>(std::min(255.0f, base.r * shade));
            p[1] = static_cast<std::uint8_t>(std::min(255.0f, base.g * shade));
            p[2] = static_cast<std::uint8_t>(std::min(255.0f, base.b * shade));
            p[3] = static_cast<std::uint8_t>(base.a * coverage);
        }
    // A picture takes the place of the glyph; the two are not combined.
    if (sprite.picture)
        PaintPicture(sprite, width, height, pixels);
    else
        PaintGlyph(sprite, width, height, pixels);
    return pixels;
}

} // namespace engine
