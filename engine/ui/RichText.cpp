/*
 * Turns a markup string into runs of uniformly styled text in one scan from left to right. At each
 * '<' ReadTag tries to read a complete tag, and Parse then checks that a closing tag matches the
 * innermost open one; whatever is refused goes out as ordinary characters. Each open tag keeps a
 * full copy of the style on a stack, so closing it brings back the style from before it opened.
 * Strip runs the same scan and joins the texts, so the two agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace engine {

namespace {

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    int size = 0;
    size_t length = 0; // characters of markup the tag spans
};

struct NamedColor {
    std::string_view name;
    Color color;
};

const std::array<NamedColor, 10> kNamedColors{{
    {"white", Color::white()},
    {"black", Color::black()},
    {"red", Color::red()},
    {"green", Color::green()},
    {"blue", Color::blue()},
    {"yellow", Color::yellow()},
    {"cyan", Color::cyan()},
    {"magenta", Color::magenta()},
    {"grey", Color::gray()},
    {"orange", Color{1, 0.647058845f, 0, 1}},
}};

// Reads one tag at the very start of the text, or gives none. For "<size=20>abc" the '>' is at
// index 8, the body is "size=20" and the length is 9. Names are matched exactly, case included.
std::optional<Tag> ReadTag(std::string_view text) {
    const size_t close = text.find('>');
    if (text.empty() || text[0] != '<' || close == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(1, close - 1);
    Tag tag;
    tag.length = close + 1;
    if (!body.empty() && body[0] == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const size_t eq = body.find('=');
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    const bool hasValue = eq != std::string_view::npos;
    // A closing tag takes no value, so "</color=red>" stays in the text.
    if (tag.closing && hasValue) return std::nullopt;
    if (name == "b" || name == "i") {
        if (hasValue) return std::nullopt;
        tag.kind = name == "b" ? TagKind::Bold : TagKind::Italic;
        return tag;
    }
    if (name == "color") {
        tag.kind = TagKind::Color;
        if (!tag.closing && !RichText::ParseColor(value, tag.color)) return std::nullopt;
        return tag;
    }
    if (name == "size") {
        tag.kind = TagKind::Size;
        if (tag.closing) return tag;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), tag.size);
        // The end check refuses trailing characters such as "12px", and ec reports a missing or
        // overflowing number.
        if (ec != std::errc() || end != value.data() + value.size() || tag.size <= 0) return std::nullopt;
        return tag;
    }
    return std::nullopt;
}

struct Style {
    TagKind kind;
    TextRun run; // the style in force once this tag opened
};

} // namespace

// Leaves out untouched when it returns false. An empty text matches no name, which is how
// "<color>" without a value is refused.
bool RichText::ParseColor(std::string_view text, Color& out) {
    if (!text.empty() && text[0] == '#') {
        // Markup colours are written in full: #RRGGBB or #RRGGBBAA.
        if (text.size() != 7 && text.size() != 9) return false;
        const std::optional<Color> hex = Color::FromHex(text);
        if (hex) out = *hex;
        return hex.has_value();
    }
    for (const NamedColor& named : kNamedColors) {
        if (named.name == text) {
            out = named.color;
            return true;
        }
    }
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view markup, int baseSize, const Color& baseColor) {
    std::vector<TextRun> runs;
    std::vector<Style> stack;
    TextRun current;
    current.size = baseSize;
    current.color = baseColor;
    auto flush = [&] {
        // Adjacent tags such as "<b><i>" have no text between them and must not produce an empty
        // run.
        if (!current.text.empty()) runs.push_back(current);
        current.text.clear();
    };
    size_t i = 0;
    while (i < markup.size()) {
        std::optional<Tag> tag = markup[i] == '<' ? ReadTag(markup.substr(i)) : std::nullopt;
        if (tag && tag->closing) {
            // In "<b><i>x</b>" the innermost open tag is the italic one, so "</b>" is kept as
            // text.
            if (stack.empty() || stack.back().kind != tag->kind) tag.reset();
        }
        if (!tag) {
            // Only one character is consumed, so a real tag after a stray '<' is still found: in
            // "a < b<b>" the first '<' is plain text and "<b>" is read later.
            current.text += markup[i++];
            continue;
        }
        // Text gathered so far belongs to the old style, so it must be pushed before current
        // changes.
        flush();
        if (tag->closing) {
            stack.pop_back();
            TextRun restored = stack.empty() ? TextRun{} : stack.back().run;
            if (stack.empty()) {
                restored.size = baseSize;
                restored.color = baseColor;
            }
            current = std::move(restored);
        } else {
            switch (tag->kind) {
            case TagKind::Color:
                current.color = tag->color;
                break;
            case TagKind::Size:
                current.size = tag->size;
                break;
            case TagKind::Bold:
                current.bold = true;
                break;
            case TagKind::Italic:
                current.italic = true;
                break;
            }
            // The copy is taken after the change, so the top of the stack is the style for text
            // inside this tag. Tags left open simply style the text to its end.
            stack.push_back({tag->kind, current});
        }
        current.text.clear();
        i += tag->length;
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view markup) {
    std::string text;
    for (const TextRun& run : Parse(markup, 14, Color{1, 1, 1, 1}))
        text += run.text;
    return text;
}

} // namespace engine
