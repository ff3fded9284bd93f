/*
 * Rebuilds the vertex, index and command lists from the collected UI items on every Build, while
 * the atlas, glyphs and painted sprites stay from one build to the next. An item goes to the Add
 * method for its kind, which works out rectangles in local space and texture coordinates. It then
 * calls Begin to choose the command, and Quad or Triangle to append geometry to the last command.
 * Begin therefore has to come before any geometry, and the order of the items is the order of
 * drawing.
 */
#include "engine/render/UiDrawBuilder.h"

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/SpriteRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr float kPage = static_cast<float>(UiAtlas::kPageSize);
constexpr float kLargestSprite = 512;

// Glyph sizes in pixels: every whole size up to 32, then steps of an eighth.
int GlyphSize(float pixels) {
    constexpr float kExact = 32, kStep = 1.125f;
    // Anything that rounds to 0 is raised to 1, so there is no empty glyph size.
    if (pixels <= kExact) return std::max(1, static_cast<int>(std::lround(pixels)));
    // Rounds to the nearest step on a logarithmic ladder: 50 pixels is 3.79 steps above 32, so
    // step 4 is taken, and 32 * 1.125^4 gives 51.
    const float steps = std::round(std::log(pixels / kExact) / std::log(kStep));
    return static_cast<int>(std::lround(kExact * std::pow(kStep, steps)));
}

Color32 Multiply(Color a, Color b) {
    return (a * b).ToColor32();
}

bool SameClip(const UiCommand& c, const UIDrawItem& item) {
    // Two unclipped pieces match without looking at the rectangles; clipped ones must agree
    // exactly, with no tolerance.
    if (c.clipped != item.clip.has_value()) return false;
    return !c.clipped || (c.clip.x == item.clip->x && c.clip.y == item.clip->y &&
                          c.clip.width == item.clip->width && c.clip.height == item.clip->height);
}

bool IsGrayscale(const Image& image) {
    if (!image.material) return false;
    std::string shader = image.material->shader;
    // Works on a lowercase copy of the name. The unsigned char parameter matters, because tolower
    // is undefined for negative char values.
    std::transform(shader.begin(), shader.end(), shader.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return shader.find("gray") != std::string::npos || shader.find("grey") != std::string::npos;
}

// The hole of an image drawn with the hole shader: "_Center" (x, y) and "_Slider" (radius) in the
// image's own rectangle space, taken to screen pixels.
UiHole HoleOf(const Image& image, const Matrix4x4& toScreen) {
    if (!image.material || image.material->shader != Material::kHoleShader) return {};
    const Vector4 centre = image.material->GetVector("_Center");
    const float radius = std::max(image.material->GetFloat("_Slider"), 0.0f);
    const Vector3 at = toScreen.MultiplyPoint3x4({centre.x, centre.y, 0});
    // A point on the rim is transformed along with the centre, so the radius picks up the scale of
    // the matrix, measured along the image's x axis.
    const Vector3 edge = toScreen.MultiplyPoint3x4({centre.x + radius, centre.y, 0});
    return {{at.x, at.y}, (edge - at).Magnitude()};
}

// The point where a ray from the centre of the square [-1, 1]^2 at `angle` radians leaves it.
Vector2 SquareEdge(float angle) {
    // Dividing by the larger of the two magnitudes pushes that coordinate to 1 or -1: 0 degrees
    // gives (1, 0) and 45 degrees gives (1, 1). Sine and cosine are not zero together, so the
    // division holds.
    const float c = std::cos(angle), s = std::sin(angle);
    const float scale = 1.0f / std::max(std::abs(c), std::abs(s));
    return {c * scale, s * scale};
}

// Local rectangle space to screen pixels.
Matrix4x4 Placement(const UIDrawItem& item, const RectTransform& rect) {
    // Without a toScreen matrix the item's world units already are screen pixels, so the local
    // matrix is enough.
    const Matrix4x4 local = rect.LocalToWorldMatrix();
    return item.toScreen ? *item.toScreen * local : local;
}

} // namespace

UiDrawBuilder::UiDrawBuilder() = default;

void UiDrawBuilder::Build() {
    // The item list is reused between builds, and the clears below keep the vectors' capacity.
    UIDrawList::Collect(items, false, Camera::main());
    vertices.clear();
    indices.clear();
    commands.clear();
    for (const UIDrawItem& item : items) {
        // The casts rely on GetKind naming the real class of the graphic.
        switch (item.graphic->GetKind()) {
        case Graphic::Kind::Image:
            AddImage(static_cast<Image&>(*item.graphic), item);
            break;
        case Graphic::Kind::Text:
            AddText(static_cast<Text&>(*item.graphic), item);
            break;
        case Graphic::Kind::RawImage:
            AddRawImage(static_cast<RawImage&>(*item.graphic), item);
            break;
        case Graphic::Kind::Other:
            break;
        }
    }
}

// Continues the last command if all its state matches, otherwise opens a new one. Earlier commands
// are not searched, since joining one would draw this piece beneath whatever came in between:
// pages 0, 1, 0 make three commands. A command can end up with indexCount 0 when the geometry that
// follows is dropped as empty.
void UiDrawBuilder::Begin(std::uint32_t texture, bool grayscale, const UIDrawItem& item, UiHole hole) {
    if (!commands.empty()) {
        const UiCommand& last = commands.back();
        if (last.texture == texture && last.grayscale == grayscale && last.hole == hole &&
            SameClip(last, item))
            return;
    }
    UiCommand command;
    command.texture = texture;
    command.grayscale = grayscale;
    command.hole = hole;
    command.clipped = item.clip.has_value();
    if (item.clip) command.clip = *item.clip;
    // Indices are appended in step with the commands, so a command's range starts where the
    // previous one ends.
    command.firstIndex = static_cast<std::uint32_t>(indices.size());
    commands.push_back(command);
}

void UiDrawBuilder::Triangle(const Matrix4x4& m, const Corner& a, const Corner& b, const Corner& c,
                             Color32 color) {
    // Indices count from the start of the whole vertex list, not from the start of the command.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Corner* corner : {&a, &b, &c}) {
        const Vector3 p = m.MultiplyPoint3x4({corner->x, corner->y, 0});
        vertices.push_back({p.x, p.y, corner->u, corner->v, color});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2});
    commands.back().indexCount += 3;
}

void UiDrawBuilder::Quad(const Matrix4x4& m, float x0, float y0, float x1, float y1, float u0, float v0,
                         float u1, float v1, Color32 color) {
    // Empty pieces add nothing, which lets AddImage emit all nine slices even when some borders
    // are zero.
    if (x1 <= x0 || y1 <= y0) return;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The corners run around the rectangle from (x0, y0), so v0 belongs to the bottom edge. Atlas
    // rows run downwards, which is why atlas callers pass the larger v first.
    const std::array<Corner, 4> corners{
        {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}}};
    for (const Corner& corner : corners) {
        const Vector3 p = m.MultiplyPoint3x4({corner.x, corner.y, 0});
        vertices.push_back({p.x, p.y, corner.u, corner.v, color});
    }
    // Two triangles share the diagonal from corner 0 to corner 2 and wind the same way.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    commands.back().indexCount += 6;
}

const AtlasRegion& UiDrawBuilder::SpriteRegion(const std::shared_ptr<const Sprite>& sprite) {
    auto& entry = sprites[sprite.get()];
    // The key is a bare address, which a new sprite may reuse after the old one is gone. The weak
    // pointer exposes that, as well as a fresh entry, and the sprite is painted again. The atlas
    // has no removal, so a replaced region keeps its space.
    if (entry.first.lock() != sprite) {
        // Painted at its size, scaled evenly when the longer side is over the limit, so glyphs keep
        // their shape and slices their proportions.
        const float scale = std::min(1.0f, kLargestSprite / std::max({sprite->size.x, sprite->size.y, 1.0f}));
        // A 1024 x 256 sprite gets scale 0.5 and is painted at 512 x 128. The floor of 4 keeps
        // very thin sprites from rounding to nothing.
        const int w = std::max(4, static_cast<int>(std::lround(sprite->size.x * scale)));
        const int h = std::max(4, static_cast<int>(std::lround(sprite->size.y * scale)));
        const auto pixels = SpriteRasterizer::Paint(*sprite, w, h);
        entry = {sprite, atlas.Add(w, h, pixels.data())};
    }
    return entry.second;
}

void UiDrawBuilder::AddImage(Image& image, const UIDrawItem& item) {
    const RectTransform* rect = image.GetRectTransform();
    if (!rect) return;
    const AtlasRegion region = image.sprite ? SpriteRegion(image.sprite) : atlas.White();
    Color color = image.DrawColor();
    if (image.material) color = color * image.material->GetColor();
    const Color32 c = color.ToColor32();
    // Leaving before Begin means an invisible image does not split the batch around it.
    if (c.a == 0) return;
    const Matrix4x4 m = Placement(item, *rect);
    Begin(PageTexture(region), IsGrayscale(image), item, HoleOf(image, m));
    Rect r = rect->GetRect();
    const float u0 = region.x / kPage, u1 = (region.x + region.width) / kPage;
    // Atlas rows are stored from the top, so vTop is the smaller value.
    const float vTop = region.y / kPage, vBottom = (region.y + region.height) / kPage;

    if (image.preserveAspect && image.sprite && image.type == Image::Type::Simple) {
        // Takes the largest rectangle of the sprite's proportions that fits, centred: a 200 x 100
        // sprite in a 300 x 300 rectangle becomes 300 x 150, moved up by 75.
        const float aspect = image.sprite->size.x / std::max(image.sprite->size.y, 1.0f);
        const float w = std::min(r.width, r.height * aspect), h = w / aspect;
        r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    }
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;

    if (image.type == Image::Type::Sliced && image.sprite && image.sprite->border.SqrMagnitude() > 0) {
        const Vector4 b = image.sprite->border; // left, bottom, right, top in sprite pixels
        // Borders are in sprite pixels, but the sprite may have been painted smaller; this
        // converts them to atlas pixels for the texture coordinates.
        const float toRegion = region.width / std::max(image.sprite->size.x, 1.0f);
        // Borders too wide for the rectangle shrink together: 30 + 30 in a width of 40 gives a
        // factor of 2/3, so 20 each and no room for the middle. The texture coordinates keep the
        // full border, so corners are squeezed rather than cropped. The small floor avoids
        // dividing by zero without borders.
        const float shrinkX = std::min(1.0f, r.width / std::max(b.x + b.z, 1e-3f));
        const float shrinkY = std::min(1.0f, r.height / std::max(b.y + b.w, 1e-3f));
        const std::array<float, 4> xs{x0, x0 + b.x * shrinkX, x1 - b.z * shrinkX, x1};
        const std::array<float, 4> ys{y0, y0 + b.y * shrinkY, y1 - b.w * shrinkY, y1};
        const std::array<float, 4> us{u0, u0 + b.x * toRegion / kPage, u1 - b.z * toRegion / kPage, u1};
        // Listed bottom to top to pair with ys, so the values fall.
        const std::array<float, 4> vs{vBottom, vBottom - b.y * toRegion / kPage,
                                      vTop + b.w * toRegion / kPage, vTop};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                Quad(m, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], c);
        return;
    }
    if (image.type == Image::Type::Filled) {
        const float fill = Mathf::Clamp01(image.fillAmount);
        if (fill <= 0) return;
        if (image.fillMethod == Image::FillMethod::Horizontal) {
            // Origin 1 fills from the far end: an amount of 0.25 covers 0.75 to 1. Position and
            // texture use the same fractions, so the picture is uncovered, not squashed.
            const float t0 = image.fillOrigin == 1 ? 1 - fill : 0, t1 = t0 + fill;
            Quad(m, Mathf::Lerp(x0, x1, t0), y0, Mathf::Lerp(x0, x1, t1), y1, Mathf::Lerp(u0, u1, t0),
                 vBottom, Mathf::Lerp(u0, u1, t1), vTop, c);
        } else if (image.fillMethod == Image::FillMethod::Vertical) {
            const float t0 = image.fillOrigin == 1 ? 1 - fill : 0, t1 = t0 + fill;
            Quad(m, x0, Mathf::Lerp(y0, y1, t0), x1, Mathf::Lerp(y0, y1, t1), u0,
                 Mathf::Lerp(vBottom, vTop, t0), u1, Mathf::Lerp(vBottom, vTop, t1), c);
        } else {
            // A fan from the centre; steps of 45 degrees from a side's middle land on the corners exactly.
            const float start =
                (-90.0f + 90.0f * static_cast<float>(((image.fillOrigin % 4) + 4) % 4)) * Mathf::Deg2Rad;
            // The start angle is the bottom for origin 0, then right, top and left for 1 to 3; the
            // double remainder brings negative origins into range, so -1 becomes 3. A negative
            // sweep runs clockwise.
            const float sweep = 2 * Mathf::PI * fill * (image.fillClockwise ? -1.0f : 1.0f);
            // Angles are taken on a square and then stretched to the rectangle, so 45 degrees
            // meets the corner whatever the proportions.
            const auto at = [&](float angle) {
                const Vector2 e = SquareEdge(angle);
                const float tx = (e.x + 1) / 2, ty = (e.y + 1) / 2;
                return Corner{Mathf::Lerp(x0, x1, tx), Mathf::Lerp(y0, y1, ty), Mathf::Lerp(u0, u1, tx),
                              Mathf::Lerp(vBottom, vTop, ty)};
            };
            const Corner centre{(x0 + x1) / 2, (y0 + y1) / 2, (u0 + u1) / 2, (vBottom + vTop) / 2};
            const float step = Mathf::PI / 4;
            // A fill of 0.3 sweeps 108 degrees, or 2.4 steps, and takes three triangles ending at
            // 45, 90 and 108 degrees. The small subtraction stops rounding error from adding a
            // sliver to a full circle of 8 steps.
            const int steps = static_cast<int>(std::ceil(std::abs(sweep) / step - 1e-4f));
            Corner previous = at(start);
            for (int i = 1; i <= steps; ++i) {
                const float angle = start + (i == steps ? sweep : std::copysign(step * i, sweep));
                const Corner next = at(angle);
                Triangle(m, centre, previous, next, c);
                previous = next;
            }
        }
        return;
    }
    Quad(m, x0, y0, x1, y1, u0, vBottom, u1, vTop, c);
}

void UiDrawBuilder::AddRawImage(RawImage& image, const UIDrawItem& item) {
    const RectTransform* rect = image.GetRectTransform();
    if (!rect) return;
    const Color32 c = image.DrawColor().ToColor32();
    const Rect r = rect->GetRect();
    const Matrix4x4 m = Placement(item, *rect);
    const Rect uv = image.uvRect;
    // An id that is unset or no longer found falls through to a plain rectangle in the image's
    // colour.
    if (image.texture.id != 0 && Texture::Find(image.texture.id)) {
        Begin(image.texture.id, false, item);
        // Textures are stored bottom row first, as cameras draw them.
        Quad(m, r.x, r.y, r.x + r.width, r.y + r.height, uv.x, uv.y, uv.x + uv.width, uv.y + uv.height, c);
        return;
    }
    const AtlasRegion white = atlas.White();
    Begin(PageTexture(white), false, item);
    // White() is already inset to start at pixel 1, so adding 1 gives the middle of the 4-pixel
    // square. All four corners share that point.
    const float u = (white.x + 1) / kPage, v = (white.y + 1) / kPage;
    Quad(m, r.x, r.y, r.x + r.width, r.y + r.height, u, v, u, v, c);
}

void UiDrawBuilder::AddText(Text& text, const UIDrawItem& item) {
    const RectTransform* rect = text.GetRectTransform();
    if (!rect || text.text.empty()) return;
    const TextLayout& layout = text.Layout();
    const Matrix4x4 m = Placement(item, *rect);
    // The length of the transformed up vector is the number of screen pixels per local unit. The
    // floor keeps later divisions away from zero.
    const float scale = std::max(m.MultiplyVector(Vector3::up()).Magnitude(), 1e-3f);
    Font& font = Font::Default();
    for (size_t line = 0; line < layout.lines.size(); ++line) {
        const TextLine& placed = layout.lines[line];
        const Vector2 origin = text.LineOrigin(line);
        const float baseline = origin.y - placed.ascent;
        for (const PlacedRun& run : placed.runs) {
            // Drawn at a size of the ladder and fitted to the size on screen: text whose scale changes
            // (world canvases) asks for a few sizes of glyphs, not a new set at every distance.
            const float wanted = run.run.size * scale;
            const int pixelSize = GlyphSize(wanted);
            // Converts glyph pixels back to local units. A run of size 25 at scale 2 wants 50
            // pixels and gets 51, so toPixels is 51 / 25 = 2.04 and the glyphs shrink slightly to
            // fit. When the size is merely rounded, the true scale is kept so glyphs map pixel for
            // pixel.
            const float toPixels =
                pixelSize == std::lround(wanted)
                    ? scale
                    : static_cast<float>(pixelSize) / static_cast<float>(std::max(run.run.size, 1));
            const Color32 c = Multiply(run.run.color, text.tint);
            // Runs carry their own x, so skipping one does not shift the others.
            if (c.a == 0) continue;
            // Glyph advances come from the drawn size; stretch them to the width the layout measured.
            float drawnWidth = 0;
            const std::string& s = run.run.text;
            // NextCodePoint advances i. Glyphs that are not found are left out here and in the
            // drawing loop alike, so both passes agree on the width.
            for (size_t i = 0; i < s.size();) {
                if (const GlyphImage* g = glyphs.Find(NextCodePoint(s, i), pixelSize, run.run.bold))
                    drawnWidth += g->advance;
            }
            // With a measured width of 110 and drawn advances of 204 pixels at 2.04 per unit, the
            // stretch is 110 / 100 = 1.1. It widens the spacing, not the glyph quads.
            const float stretch = drawnWidth > 0 ? run.width / (drawnWidth / toPixels) : 1.0f;
            // Hanging runs from the line's baseline by their own ascent lets sizes mix within a
            // line.
            const float top = baseline + font.Ascent(run.run.size);
            float pen = origin.x + run.x;
            for (size_t i = 0; i < s.size();) {
                const GlyphImage* g = glyphs.Find(NextCodePoint(s, i), pixelSize, run.run.bold);
                if (!g) continue;
                // A glyph without pixels draws nothing but still moves the pen.
                if (g->region.width > 0) {
                    const AtlasRegion& a = g->region;
                    // Called per glyph because neighbours may lie on different atlas pages; on the
                    // same page it just continues the command.
                    Begin(PageTexture(a), false, item);
                    Quad(m, pen, top - a.height / toPixels, pen + a.width / toPixels, top, a.x / kPage,
                         (a.y + a.height) / kPage, (a.x + a.width) / kPage, a.y / kPage, c);
                }
                pen += g->advance / toPixels * stretch;
            }
        }
    }
}

} // namespace engine
