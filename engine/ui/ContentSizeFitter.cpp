/*
 * Sets the rectangle's size along an axis to the minimum or preferred size that LayoutUtility
 * reports, leaving unconstrained axes alone. AddInputs gathers the values that the fitting depends
 * on.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutInputs.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    RectTransform* own = rect.Get(this);
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (!own || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(own, axis)
                                                : LayoutUtility::GetPreferredSize(own, axis);
    own->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::AddInputs(LayoutInputs& inputs) const {
    inputs.Add(static_cast<int>(horizontalFit));
    inputs.Add(static_cast<int>(verticalFit));
    const RectTransform* own = rect.Get(this);
    if (!own) return;
    const RectTransform* parent = own->RectParent();
    // A missing parent is entered as a zero size, so the number of inputs stays the same with or
    // without one.
    inputs.Add(parent ? parent->GetRect().Size() : Vector2::zero());
    inputs.Add(own->AnchorMin());
    inputs.Add(own->AnchorMax());
    inputs.Add(own->SizeDelta());
    // Both sizes go in for both axes, whichever mode is chosen.
    for (int axis : {0, 1}) {
        inputs.Add(LayoutUtility::GetMinSize(own, axis));
        inputs.Add(LayoutUtility::GetPreferredSize(own, axis));
    }
}

} // namespace engine
