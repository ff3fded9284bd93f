#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

// Screen rectangles of UI objects, for tests that check a screen's layout.
namespace ScreenLayout {

inline engine::Rect ScreenRect(const engine::GameObject* object) {
    return engine::RectTransformUtility::ScreenBounds(
        dynamic_cast<const engine::RectTransform*>(object->GetTransform()));
}

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

inline bool Inside(const engine::Rect& r, float width, float height) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height;
}

// Every named rectangle lies on a width x height screen and overlaps no other.
inline void ExpectApartAndOnScreen(const std::vector<std::pair<std::string, engine::Rect>>& rects, int width,
                                   int height) {
    for (size_t i = 0; i < rects.size(); ++i) {
        EXPECT_TRUE(Inside(rects[i].second, static_cast<float>(width), static_cast<float>(height)))
            << rects[i].first;
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(Overlap(rects[i].second, rects[j].second))
                << rects[i].first << " and " << rects[j].first;
    }
}

// Every shown, non-empty text under root fits its rectangle: its lines, wrapped at the width, are no
// taller than the rectangle, and a text that does not wrap is no wider. Names the ones that do not.
inline void ExpectTextsFit(const engine::GameObject* root, const std::string& path = "") {
    if (!root || !root->ActiveInHierarchy()) return;
    const std::string here = path.empty() ? root->name : path + "/" + root->name;
    const auto* text = root->GetComponent<engine::Text>();
    const auto* rect = dynamic_cast<const engine::RectTransform*>(root->GetTransform());
    if (text && rect && text->Enabled() && !text->text.empty()) {
        const engine::Rect r = rect->GetRect();
        EXPECT_LE(text->PreferredHeight(), r.height + 1) << here << " \"" << text->text << "\" is too tall";
        if (text->horizontalOverflow == engine::Text::HorizontalOverflow::Overflow) {
            EXPECT_LE(text->PreferredWidth(), r.width + 1) << here << " \"" << text->text << "\" is too wide";
        }
    }
    for (int i = 0; i < root->GetTransform()->ChildCount(); ++i)
        ExpectTextsFit(root->GetTransform()->GetChild(i)->GetGameObject(), here);
}

// The contrast ratio of two opaque colours (1 to 21; text reads well from 4.5).
inline float ContrastRatio(engine::Color a, engine::Color b) {
    auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    auto luminance = [&](engine::Color c) {
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    return (std::fmax(la, lb) + 0.05f) / (std::fmin(la, lb) + 0.05f);
}

} // namespace ScreenLayout
