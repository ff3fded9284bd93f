#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElementSource.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

#include <array>
#include <string>

namespace engine {

// A label. With rich text on, <color>, <size>, <b> and <i> tags style parts of the string. Preferred
// sizes come from the font's real metrics.
class Text : public Graphic, public LayoutElementSource {
public:
    Text() : Graphic(Kind::Text) {}

    enum class HorizontalOverflow { Wrap, Overflow };

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    float lineSpacing = 1.0f;

    // Lines as drawn in the current rectangle (wrapped at its width when wrapping is on).
    const TextLayout& Layout() const;
    // Top-left corner of a line of Layout() in local space, honouring the alignment.
    Vector2 LineOrigin(size_t line) const;

    // Width of the longest line without wrapping; height of the lines wrapped at the rectangle width.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    struct Key {
        std::string text;
        int fontSize;
        bool richText;
        float wrapWidth;
        float lineSpacing;
        Color color;
    };
    // One layout unwrapped (the preferred width) and one at the last wrap width (drawing, heights),
    // so that a layout pass asking for both builds neither again.
    struct Cached {
        Key key{};
        TextLayout layout;
        bool filled = false;
    };
    const TextLayout& LayoutFor(float wrapWidth) const;
    bool Matches(const Key& key, float wrapWidth) const;

    mutable std::array<Cached, 2> cache;
};

} // namespace engine
