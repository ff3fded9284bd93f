#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/UiAtlas.h"
#include "engine/ui/UIDrawList.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Image;
struct Matrix4x4;
class RawImage;
class Text;
struct Sprite;

struct UiVertex {
    float x, y; // screen pixels, origin bottom left
    float u, v;
    Color32 color;
};

// A round hole cut out of a graphic, in screen pixels; radius 0 cuts nothing.
struct UiHole {
    Vector2 center;
    float radius = 0;
    bool operator==(const UiHole&) const = default;
};

// One draw call of the UI: indices [firstIndex, firstIndex + indexCount) from one texture, scissored
// to `clip` when it has one.
struct UiCommand {
    static constexpr std::uint32_t kAtlasPage = 0x80000000u;
    std::uint32_t texture = kAtlasPage; // kAtlasPage | page, or a Texture id
    bool grayscale = false;
    UiHole hole;
    bool clipped = false;
    Rect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Turns the UI draw list into triangles: images (simple, sliced, filled; sprites painted from their
// descriptions into the atlas), texts (glyphs from the atlas, rich-text colours) and raw images.
// Consecutive pieces with the same texture and clip share a command.
class UiDrawBuilder {
public:
    UiDrawBuilder();

    void Build();

    const std::vector<UiVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<UiCommand>& Commands() const { return commands; }
    const UiAtlas& Atlas() const { return atlas; }

private:
    struct Corner {
        float x, y, u, v;
    };
    void AddImage(Image& image, const UIDrawItem& item);
    void AddRawImage(RawImage& image, const UIDrawItem& item);
    void AddText(Text& text, const UIDrawItem& item);
    void Begin(std::uint32_t texture, bool grayscale, const UIDrawItem& item, UiHole hole = {});
    // Adds a quad given in local rectangle space (x0, y0)-(x1, y1) with uv (u0, v0)-(u1, v1).
    void Quad(const Matrix4x4& m, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
              float v1, Color32 color);
    void Triangle(const Matrix4x4& m, const Corner& a, const Corner& b, const Corner& c, Color32 color);
    const AtlasRegion& SpriteRegion(const std::shared_ptr<const Sprite>& sprite);
    std::uint32_t PageTexture(const AtlasRegion& region) const { return UiCommand::kAtlasPage | region.page; }

    UiAtlas atlas;
    GlyphCache glyphs{atlas};
    std::unordered_map<const Sprite*, std::pair<std::weak_ptr<const Sprite>, AtlasRegion>> sprites;
    std::vector<UIDrawItem> items;
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiCommand> commands;
};

} // namespace engine
