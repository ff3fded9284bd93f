/*
 * Builds the label's lines on demand and places them in its rectangle. The public queries go
 * through LayoutFor, which rebuilds a cached layout only when an input in its key has changed, so
 * fields can be assigned freely without marking anything dirty. Alignment is not in the key, since
 * only LineOrigin uses it.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Text::Matches(const Key& key, float wrapWidth) const {
    return key.wrapWidth == wrapWidth && key.fontSize == fontSize && key.richText == supportRichText &&
           key.lineSpacing == lineSpacing && key.color == color && key.text == text;
}

const TextLayout& Text::LayoutFor(float wrapWidth) const {
    // Separate slots keep an unwrapped query from evicting the wrapped layout. The returned
    // reference is overwritten when its slot is rebuilt.
    Cached& slot = cache[wrapWidth > 0 ? 1 : 0];
    if (slot.filled && Matches(slot.key, wrapWidth)) return slot.layout;
    std::vector<TextRun> runs;
    if (supportRichText) {
        runs = RichText::Parse(text, fontSize, color);
    } else if (!text.empty()) {
        runs.push_back(TextRun{text, fontSize, color});
    }
    slot.layout = TextLayout::Build(runs, Font::Default(), wrapWidth, lineSpacing);
    slot.key = Key{text, fontSize, supportRichText, wrapWidth, lineSpacing, color};
    slot.filled = true;
    return slot.layout;
}

const TextLayout& Text::Layout() const {
    const RectTransform* rect = GetRectTransform();
    const float width = horizontalOverflow == HorizontalOverflow::Wrap && rect ? rect->GetRect().width : 0.0f;
    return LayoutFor(width > 0 ? width : 0.0f);
}

Vector2 Text::LineOrigin(size_t line) const {
    const TextLayout& layout = Layout();
    const RectTransform* rect = GetRectTransform();
    const Rect r = rect ? rect->GetRect() : Rect{0, 0, 0, 0};
    // The spare height is shared out by the fraction: a layout of 40 in a height of 100 at 0.5
    // starts 30 below the top.
    float top = r.y + r.height - (r.height - layout.height) * VerticalFraction(alignment);
    for (size_t i = 0; i < line && i < layout.lines.size(); ++i)
        top -= layout.lines[i].height * lineSpacing;
    const float width = line < layout.lines.size() ? layout.lines[line].width : 0.0f;
    return Vector2{r.x + (r.width - width) * HorizontalFraction(alignment), top};
}

float Text::PreferredWidth() const {
    return LayoutFor(0).width;
}

float Text::PreferredHeight() const {
    return Layout().height;
}

} // namespace engine
