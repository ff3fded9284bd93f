/*
 * Lays out children as equal cells in two stages: the calculate methods turn the child count and
 * constraint into sizes the group asks for, and the set methods place the cells in the rectangle
 * it was given. The horizontal steps come before the vertical ones, because a flexible grid
 * derives its row count from the final width. Cell positions on both axes are written in the last
 * step, SetLayoutVertical, once width and height are both known.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(Children().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        // Seven children in 3 rows give 2.33, rounded up to 3 columns. The 0.001 keeps rounding
        // error on an exact quotient, such as 6 / 3, from adding a column. constraintCount is a
        // divisor here and must be at least 1.
        minColumns = preferredColumns =
            Mathf::CeilToInt(static_cast<float>(count) / constraintCount - 0.001f);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // ask for 4 columns.
        minColumns = 1;
        preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    // Each column counts one spacing, so the one after the last column is taken off: 3 columns of
    // 100 with spacing 10 need 320 plus padding.
    const float pad = static_cast<float>(padding.Horizontal());
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(Children().size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = Mathf::CeilToInt(static_cast<float>(count) / constraintCount - 0.001f);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        // Reads the width already assigned, so the horizontal layout must be done by now. A width
        // of 320 without padding fits (320 + 10) / 110 = 3 columns of 100 with spacing 10; the
        // 0.001 stops such an exact fit from being floored to 2.
        const float width = Rect()->GetRect().width;
        const int columns =
            std::max(1, Mathf::FloorToInt((width - padding.Horizontal() + spacing.x + 0.001f) /
                                          (cellSize.x + spacing.x)));
        minRows = Mathf::CeilToInt(static_cast<float>(count) / columns);
    }
    const float space = padding.Vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

// Covers the grid settings that the layout methods read; a new setting that affects the layout
// belongs here as well.
void GridLayoutGroup::AddInputs(LayoutInputs& inputs) const {
    LayoutGroup::AddInputs(inputs);
    inputs.Add(cellSize);
    inputs.Add(spacing);
    inputs.Add(static_cast<int>(startCorner));
    inputs.Add(static_cast<int>(startAxis));
    inputs.Add(static_cast<int>(constraint));
    inputs.Add(constraintCount);
}

// Sets only anchors and size. Positions wait for SetLayoutVertical, as the cell counts can depend
// on the height too.
void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : Children()) {
        child->SetAnchors(Vector2::up(), Vector2::up());
        child->SetSizeDelta(cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const int count = static_cast<int>(Children().size());
    if (count == 0) return;
    const engine::Rect r = Rect()->GetRect();
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = constraintCount;
        // Integer round-up: 7 children in 3 columns take 2 full rows plus 1 for the remainder.
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = constraintCount;
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        // A cell step of zero or less cannot be divided by, so the count becomes unlimited and is
        // clamped to the children present further down.
        cellsX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, Mathf::FloorToInt((r.width - padding.Horizontal() + spacing.x + 0.001f) /
                                                     (cellSize.x + spacing.x)));
        cellsY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, Mathf::FloorToInt((r.height - padding.Vertical() + spacing.y + 0.001f) /
                                                     (cellSize.y + spacing.y)));
    }
    // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
    // the bottom.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only the cells in use, so that alignment works on the occupied block: 2 children
        // where 3 columns fit give a block 2 wide.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, Mathf::CeilToInt(static_cast<float>(count) / perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, Mathf::CeilToInt(static_cast<float>(count) / perMainAxis));
    }
    const Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                           actualY * cellSize.y + (actualY - 1) * spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // With 3 cells per row, child 4 lands at x = 1, y = 1. A right or lower start corner then
        // mirrors the index within the occupied block, so x = 0 of 3 columns becomes 2.
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* child = Children()[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

} // namespace engine
