/*
 * Lays out children in one line, with the same code serving rows and columns: an axis is either
 * the one children are stacked along or the one across it. CalcAlongAxis adds up the children's
 * sizes along the stacking axis and takes the largest across it. SetChildrenAlongAxis then uses
 * those totals to share out the actual size, so the calculate step for an axis must precede its
 * set step. Both get child sizes from ChildSizes, which keeps the totals and the placement
 * consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1);
}
void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0);
}
void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::AddInputs(LayoutInputs& inputs) const {
    LayoutGroup::AddInputs(inputs);
    inputs.Add(spacing);
    inputs.Add(childForceExpandWidth);
    inputs.Add(childForceExpandHeight);
    inputs.Add(childControlWidth);
    inputs.Add(childControlHeight);
}

// An uncontrolled child counts with its current size as both minimum and preferred. Force-expand
// raises flexible to at least 1 even then, so such a child gets a larger slot without being
// resized.
void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child, int axis, float& min,
                                                 float& preferred, float& flexible) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        min = child->SizeDelta()[axis];
        preferred = min;
        flexible = 0;
    }
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    // True when the axis runs across the stacking direction, such as the width of a vertical
    // group.
    const bool alongOtherAxis = isVertical != (axis == 1);
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    for (const RectTransform* child : Children()) {
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            // Padding is added per child because the maximum is compared with a total that already
            // includes it: minimums of 50 and 80 with padding 20 give 100.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after every child, and the last one has no neighbour. Without
    // children there is none to take back.
    if (!alongOtherAxis && !Children().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below the minimum when children report a smaller preferred
    // size.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = Rect()->GetRect().Size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    if (isVertical != (axis == 1)) {
        const float inner = size - combinedPadding;
        for (RectTransform* child : Children()) {
            float min, preferred, flexible;
            ChildSizes(child, axis, min, preferred, flexible);
            // With 180 inside the padding and a preferred size of 100, a flexible child gets 180
            // and an inflexible one 100. A minimum above 180 wins and overflows the padding.
            const float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its own size and is aligned within its slot: a child of 100 in a
                // slot of 180 with alignment 0.5 moves by 40.
                SetChildAlongAxis(child, axis, start + (required - child->SizeDelta()[axis]) * alignment);
            }
        }
        return;
    }
    const float totalMin = axis == 0 ? MinWidth() : MinHeight();
    const float totalPreferred = axis == 0 ? PreferredWidth() : PreferredHeight();
    const float totalFlexible = axis == 0 ? FlexibleWidth() : FlexibleHeight();
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    const float surplus = size - totalPreferred;
    // Room beyond the preferred total goes to flexible children by weight: 100 spare over a total
    // of 2 gives 50 per unit. If nothing is flexible, the whole block is shifted by the alignment
    // instead; its size is passed without padding.
    if (surplus > 0) {
        if (totalFlexible == 0)
            pos = GetStartOffset(axis, totalPreferred - combinedPadding);
        else
            flexibleMultiplier = surplus / totalFlexible;
    }
    // Below the preferred total, children shrink evenly towards their minimums: a size of 200
    // between 100 and 300 gives 0.5. Under the minimum it stays 0, so children overflow rather
    // than shrink further. Equal totals would divide by zero.
    const float minMaxLerp =
        totalMin != totalPreferred ? Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0.0f;
    for (RectTransform* child : Children()) {
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            SetChildAlongAxis(child, axis, pos + (childSize - child->SizeDelta()[axis]) * alignment);
        }
        // Advances by the slot, not by the size of an uncontrolled child, so the following
        // children stay on the computed grid.
        pos += childSize + spacing;
    }
}

} // namespace engine
