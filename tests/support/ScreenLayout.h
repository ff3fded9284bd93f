#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

// Screen rectangles of UI objects, for tests that check a screen's layout.
namespace ScreenLayout {

inline engine::Rect ScreenRect(const engine::GameObject* object) {
    const auto corners = dynamic_cast<const engine::RectTransform*>(object->GetTransform())->WorldCorners();
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

inline bool Inside(const engine::Rect& r, float width, float height) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height;
}

} // namespace ScreenLayout
