/*
 * Shared half of the layout groups: it collects the children to place, lists what the layout
 * depends on, stores the sizes the group reports and positions children.
 * CalculateLayoutInputHorizontal has to run before a derived group reads Children(). The totals
 * stored by SetLayoutInputForAxis are what MinWidth and the other size getters return, so a parent
 * group sees them as this object's wishes.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::Rect() const {
    return rect.Get(this);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Refilled only here, so the vertical pass works on the list gathered in the horizontal one.
    children.clear();
    for (RectTransform* child : Rect()->ChildRects()) {
        if (child && child->GetGameObject()->ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(child))
            children.push_back(child);
    }
}

void LayoutGroup::AddInputs(LayoutInputs& inputs) const {
    const RectTransform* own = Rect();
    inputs.Add(own->GetRect());
    inputs.Add(padding.left);
    inputs.Add(padding.right);
    inputs.Add(padding.top);
    inputs.Add(padding.bottom);
    inputs.Add(static_cast<int>(childAlignment));
    for (const RectTransform* child : own->ChildRects()) {
        if (!child) continue;
        const bool placed =
            child->GetGameObject()->ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(child);
        // Recorded for skipped children too, so a child that starts or stops being placed changes
        // the list.
        inputs.Add(placed);
        if (!placed) continue;
        inputs.Add(child->AnchorMin());
        inputs.Add(child->AnchorMax());
        inputs.Add(child->Pivot());
        inputs.Add(child->SizeDelta());
        const Vector3 at = child->LocalPosition();
        inputs.Add(Vector2{at.x, at.y});
        for (int axis : {0, 1}) {
            inputs.Add(LayoutUtility::GetMinSize(child, axis));
            inputs.Add(LayoutUtility::GetPreferredSize(child, axis));
            inputs.Add(LayoutUtility::GetFlexibleSize(child, axis));
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    // With a width of 200, padding of 10 on both sides, content of 100 and an alignment fraction
    // of 0.5, the surplus is 80 and the content starts at 10 + 40 = 50. Content that does not fit
    // gives a negative surplus.
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = Rect()->GetRect().Size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position) {
    // Keeps the size if the child's anchors coincide on this axis, as sizeDelta is then the whole
    // size.
    SetChildAlongAxis(child, axis, position, child->SizeDelta()[axis]);
}

} // namespace engine
