#pragma once

namespace engine {

class RectTransform;

// Sizes an object asks of layouts, combined from its LayoutElementSource components. Axis 0 is the
// width, 1 the height.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    // Whether layout groups skip the object (a LayoutElement with ignoreLayout).
    static bool IgnoresLayout(const RectTransform* rect);
};

} // namespace engine
