/*
 * Breaks styled runs into lines and measures them. Tokenize cuts the runs into unsplittable
 * pieces, Build measures each piece and decides whether a new line is due, and LineBuilder gathers
 * the pieces into placed runs and finished lines. Tokens refer to their run by index, so the runs
 * must stay alive and unchanged until Build is done.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

bool BreaksAnywhere(char32_t cp) {
    return cp >= 0x2E80;
}

// A piece that is never split: a word, a space, or a single CJK character.
struct Token {
    size_t run;
    std::string text;
    bool space = false;
    bool newline = false;
};

// "ab cd" becomes a word, a space and a word. The word state restarts with each run, so a word
// styled in two parts is two tokens and may wrap between them.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        bool inWord = false;
        for (size_t i = 0; i < text.size();) {
            const size_t start = i;
            const char32_t cp = NextCodePoint(text, i);
            const std::string piece = text.substr(start, i - start);
            if (cp == '\n' || cp == ' ' || BreaksAnywhere(cp)) {
                // A newline carries no text; its run is kept to give an empty line its height.
                tokens.push_back({r, cp == '\n' ? std::string{} : piece, cp == ' ', cp == '\n'});
                inWord = false;
            } else if (inWord) {
                tokens.back().text += piece;
            } else {
                tokens.push_back({r, piece});
                inWord = true;
            }
        }
    }
    return tokens;
}

class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, Font& font) : runs(runs), font(font) {}

    void Append(const Token& token, float width) {
        // A new placed run starts at the line's current width whenever the style run changes. The
        // copy brings the whole run's text along, so it is cleared and refilled token by token.
        if (line.runs.empty() || currentRun != token.run) {
            PlacedRun placed{runs[token.run], line.width, 0};
            placed.run.text.clear();
            line.runs.push_back(std::move(placed));
            currentRun = token.run;
            Grow(runs[token.run].size);
        }
        PlacedRun& placed = line.runs.back();
        placed.run.text += token.text;
        placed.width += width;
        line.width += width;
        // Remembers only the last token: anything other than a space resets it to 0.
        trailingSpace = token.space ? width : 0.0f;
    }

    // A line broken by wrapping does not keep the space it was broken at.
    void DropTrailingSpace() {
        if (trailingSpace <= 0 || line.runs.empty()) return;
        PlacedRun& placed = line.runs.back();
        // A space token is a single byte, so one pop_back removes exactly it.
        placed.run.text.pop_back();
        placed.width -= trailingSpace;
        line.width -= trailingSpace;
        trailingSpace = 0;
    }

    // Starts a line; the height of an empty line comes from the style in force.
    void EndLine(size_t runForEmpty) {
        if (line.runs.empty() && !runs.empty()) Grow(runs[runForEmpty].size);
        lines.push_back(std::move(line));
        // The old line was moved from, so a fresh one is needed before the next token.
        line = TextLine{};
        trailingSpace = 0;
        currentRun = static_cast<size_t>(-1);
    }

    float Width() const { return line.width; }
    bool Empty() const { return line.runs.empty(); }
    std::vector<TextLine>& Lines() { return lines; }

private:
    void Grow(int size) {
        // With mixed sizes the tallest run sets the height and ascent of the whole line.
        line.height = std::max(line.height, font.LineHeight(size));
        line.ascent = std::max(line.ascent, font.Ascent(size));
    }

    const std::vector<TextRun>& runs;
    Font& font;
    TextLine line;
    size_t currentRun = static_cast<size_t>(-1);
    float trailingSpace = 0;
    std::vector<TextLine> lines;
};

} // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, Font& font, float wrapWidth,
                             float lineSpacing) {
    TextLayout layout;
    if (runs.empty()) return layout;
    LineBuilder builder(runs, font);
    size_t lastRun = 0;
    for (const Token& token : Tokenize(runs)) {
        lastRun = token.run;
        if (token.newline) {
            builder.EndLine(token.run);
            continue;
        }
        const TextRun& style = runs[token.run];
        const float width = font.Width(token.text, style.size, style.bold);
        // At a wrap width of 100, a line of 80 cannot take a word of 30. The check for an empty
        // line puts an overlong word on its own line, overflowing, instead of ending empty lines
        // before it. A width of 0 turns wrapping off.
        if (wrapWidth > 0 && !builder.Empty() && builder.Width() + width > wrapWidth) {
            if (token.space) continue; // a space that would overflow becomes the break itself
            // Must come before EndLine, which moves the line away.
            builder.DropTrailingSpace();
            builder.EndLine(token.run);
        }
        builder.Append(token, width);
    }
    // Closes the last line, so text ending in a newline gets a final empty line in that run's
    // size.
    builder.EndLine(lastRun);
    layout.lines = std::move(builder.Lines());
    for (const TextLine& line : layout.lines) {
        layout.width = std::max(layout.width, line.width);
        // Spacing scales every line, the last included: two lines of 20 at spacing 1.5 give 60.
        // Text::LineOrigin steps down by the same product.
        layout.height += line.height * lineSpacing;
    }
    return layout;
}

} // namespace engine
