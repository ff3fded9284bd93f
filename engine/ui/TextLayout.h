#pragma once

#include "engine/ui/RichText.h"

#include <vector>

namespace engine {

class Font;

// One styled piece of a laid-out line, x measured from the line's left edge.
struct PlacedRun {
    TextRun run;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<PlacedRun> runs;
    float width = 0;
    float height = 0;
    float ascent = 0;
};

// Lines of styled text: explicit line breaks always split; with a wrap width, lines also break at spaces
// between words and between any two CJK characters. A word wider than the wrap width keeps a line of its own.
struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;  // widest line
    float height = 0; // sum of line heights × line spacing

    static TextLayout Build(const std::vector<TextRun>& runs, Font& font, float wrapWidth = 0,
                            float lineSpacing = 1.0f);
};

} // namespace engine
