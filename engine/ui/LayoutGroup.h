#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElementSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

#include <array>
#include <vector>

namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

// Base of the layout groups: places the active children (those not ignoring layout) inside the
// padded rectangle and reports the size the arrangement needs to its own parent.
class LayoutGroup : public Behaviour, public LayoutElementSource, public LayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float MinWidth() const override { return totalMin[0]; }
    float PreferredWidth() const override { return totalPreferred[0]; }
    float FlexibleWidth() const override { return totalFlexible[0]; }
    float MinHeight() const override { return totalMin[1]; }
    float PreferredHeight() const override { return totalPreferred[1]; }
    float FlexibleHeight() const override { return totalFlexible[1]; }

    void CalculateLayoutInputHorizontal() override;
    void AddInputs(LayoutInputs& inputs) const override;

protected:
    RectTransform* Rect() const;
    const std::vector<RectTransform*>& Children() const { return children; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Distance from the start edge (left, or top) at which content of that size starts, by alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Positions from the left or top edge of this rectangle, with and without setting the size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float position);

private:
    RectTransform::Of rect;
    std::vector<RectTransform*> children;
    std::array<float, 2> totalMin{};
    std::array<float, 2> totalPreferred{};
    std::array<float, 2> totalFlexible{};
};

} // namespace engine
