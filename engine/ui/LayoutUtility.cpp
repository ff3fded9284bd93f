/*
 * Reduces the opinions of an object's live layout sources to one number per question, and tells
 * whether layouts should leave the object out. The size queries share Combine and differ only in
 * what they read from each source. A null rectangle has size 0 and is ignored.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

template <class Read> float Combine(const RectTransform* rect, Read read) {
    if (!rect) return 0;
    float best = 0;
    int bestPriority = -1000000;
    for (const auto& source : rect->Components().sources) {
        if (!source.Live()) continue;
        const float value = read(*source.component);
        // Zero is an opinion, only negatives are skipped. A source of priority 1 saying 50 beats
        // one of priority 0 saying 80; two of equal priority saying 80 and 120 give 120.
        if (value < 0) continue;
        const int priority = source.component->LayoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Combine(rect,
                   [axis](const LayoutElementSource& s) { return axis == 0 ? s.MinWidth() : s.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    const float preferred = Combine(rect, [axis](const LayoutElementSource& s) {
        return axis == 0 ? std::max(s.MinWidth(), s.PreferredWidth())
                         : std::max(s.MinHeight(), s.PreferredHeight());
    });
    // The minimum may come from another source: a preferred 50 at priority 1 and a minimum of 80
    // at priority 0 give 80.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Combine(rect, [axis](const LayoutElementSource& s) {
        return axis == 0 ? s.FlexibleWidth() : s.FlexibleHeight();
    });
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    if (!rect) return true;
    for (const LayoutElement* element : rect->Components().elements) {
        // A disabled LayoutElement does not take its object out.
        if (element->Enabled() && element->ignoreLayout) return true;
    }
    return false;
}

} // namespace engine
