#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text drawn with one style.
struct TextRun {
    std::string text;
    int size = 14;
    Color color;
    bool bold = false;
    bool italic = false;
};

// Splits markup into styled runs. Understood tags: <color=#RRGGBB> / <color=#RRGGBBAA> / <color=name>,
// <size=N>, <b>, <i>, each closed by its own closing tag. Anything that is not a well-formed tag, or a
// closing tag that does not close the innermost open one of its kind, stays in the text as written.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view markup, int baseSize, const Color& baseColor);
    // The text without any recognised tags.
    static std::string Strip(std::string_view markup);
    // "#RRGGBB", "#RRGGBBAA" or one of the basic colour names; false when not a colour.
    static bool ParseColor(std::string_view text, Color& out);
};

} // namespace engine
