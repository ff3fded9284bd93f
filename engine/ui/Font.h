#pragma once

#include <map>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text measurement in pixels. Uses the WenQuanYi Micro Hei font through SDL2_ttf when the font file can
// be opened; otherwise falls back to fixed metrics (Latin advance half the size, other scripts the full
// size, line height 1.25 × size) so that layout stays deterministic on machines without the font.
class Font {
public:
    static constexpr std::string_view kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // The font every Text uses.
    static Font& Default();

    // Opens another font file; an unreadable path leaves the font on the fallback metrics.
    void SetPath(std::string path);
    bool HasFontFile();

    float Width(std::string_view utf8, int size, bool bold = false);
    float LineHeight(int size);
    float Ascent(int size);
    // The SDL_ttf face at that pixel size (the renderer draws glyphs with it), or nullptr without a font file.
    TTF_Font* Face(int size);

    ~Font();

private:
    Font() = default;
    void CloseFaces();

    std::string path{kDefaultPath};
    bool fileMissing = false;
    std::map<int, TTF_Font*> faces;
};

} // namespace engine
