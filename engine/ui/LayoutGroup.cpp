/*
 * Collects the children a layout arranges, stores the sizes computed for each axis, and turns
 * alignment and padding into child positions. The child list is refilled only by the horizontal
 * input pass, so that pass must run before anything reads the list, and the vertical pass works on
 * the same children. The list holds plain pointers and owns nothing.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::Rect() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children.clear();
    Transform* t = GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(t->GetChild(i));
        if (child && child->GetGameObject()->ActiveInHierarchy() && !LayoutUtility::IgnoresLayout(child))
            children.push_back(child);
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
    SetChildAlongAxis(child, axis, position, child->SizeDelta()[axis]);
}

} // namespace engine
