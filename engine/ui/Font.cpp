/*
 * Measures text with SDL_ttf faces, opened on first use and cached per pixel size, or with fixed
 * proportions of the size when no face can be had. Width, LineHeight and Ascent go through Face,
 * so one failed open moves them all to the fallback until SetPath clears the flag. SetPath and the
 * destructor close the cached faces, so a pointer got from Face must not be kept across them.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

#include <SDL2/SDL_ttf.h>

namespace engine {

namespace {

constexpr float kFallbackLineFactor = 1.25f;
constexpr float kFallbackAscentFactor = 1.0f;

float FallbackWidth(std::string_view text, int size) {
    float width = 0;
    for (size_t i = 0; i < text.size();) {
        // NextCodePoint moves i forward. At size 20, "a" adds 10 and U+4E2D adds 20.
        const char32_t cp = NextCodePoint(text, i);
        width += cp < 0x2E80 ? size * 0.5f : static_cast<float>(size);
    }
    return width;
}

} // namespace

Font& Font::Default() {
    static Font font;
    return font;
}

Font::~Font() {
    CloseFaces();
}

void Font::CloseFaces() {
    for (auto& [size, face] : faces)
        TTF_CloseFont(face);
    faces.clear();
}

void Font::SetPath(std::string newPath) {
    CloseFaces();
    path = std::move(newPath);
    fileMissing = false;
}

bool Font::HasFontFile() {
    return Face(14) != nullptr;
}

TTF_Font* Font::Face(int size) {
    // The flag stops a failed open from being retried and logged on each call; a non-positive size
    // fails without setting it.
    if (fileMissing || size <= 0) return nullptr;
    if (auto it = faces.find(size); it != faces.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Warning(std::string("Font: SDL_ttf failed to start: ") + TTF_GetError());
        fileMissing = true;
        return nullptr;
    }
    TTF_Font* face = TTF_OpenFont(path.c_str(), size);
    if (!face) {
        Log::Warning("Font: cannot open " + path + ", using fallback metrics");
        fileMissing = true;
        return nullptr;
    }
    faces.emplace(size, face);
    return face;
}

float Font::Width(std::string_view utf8, int size, bool bold) {
    if (utf8.empty()) return 0;
    TTF_Font* face = Face(size);
    if (!face) return FallbackWidth(utf8, size) * (bold ? 1.05f : 1.0f);
    // Bold and normal text share one cached face, so the style left by the previous call has to be
    // replaced.
    TTF_SetFontStyle(face, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    int w = 0;
    int h = 0;
    // TTF_SizeUTF8 needs a terminated string, which a string_view does not promise.
    const std::string text(utf8);
    if (TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return FallbackWidth(utf8, size);
    return static_cast<float>(w);
}

float Font::LineHeight(int size) {
    TTF_Font* face = Face(size);
    return face ? static_cast<float>(TTF_FontLineSkip(face)) : size * kFallbackLineFactor;
}

float Font::Ascent(int size) {
    TTF_Font* face = Face(size);
    return face ? static_cast<float>(TTF_FontAscent(face)) : size * kFallbackAscentFactor;
}

} // namespace engine
