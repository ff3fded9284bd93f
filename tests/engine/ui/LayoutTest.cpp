/*
 * Compares the places and sizes that layout groups give their children with values worked out by
 * hand. Each test builds a small tree, sets the group's fields and then either forces a rebuild or
 * runs a frame, which rebuilds changed layouts by itself. Positions are relative to the parent's
 * centre with y upwards, so a 400 x 300 panel has its top left corner at (-200, 150).
 */
#include "UITestScene.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

using namespace engine;

class LayoutTest : public UITestScene {
protected:
    // A 400 x 300 panel at the canvas centre with `count` children under a grid.
    GridLayoutGroup* MakeGrid(int count) {
        // The odd, one-sided padding (left 5, top 7) makes a swapped side or a wrong sign show up
        // in the expected positions.
        panel = Make("group", nullptr, {0, 0}, {400, 300});
        auto* grid = panel->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 20};
        grid->padding = RectOffset{5, 0, 7, 0};
        // Cells start at 1 x 1, so a later size of 100 x 50 can only come from the grid.
        for (int i = 0; i < count; ++i)
            cells.push_back(Make("cell" + std::to_string(i), Rect(panel), {0, 0}, {1, 1}));
        return grid;
    }
    // The local position is that of the pivot, so this gives the centre only while the panel and
    // the cell keep their pivots in the middle. The index must be below the count passed to
    // MakeGrid.
    Vector2 CentreOf(int i) const {
        const Vector3 p = cells[static_cast<size_t>(i)]->GetTransform()->LocalPosition();
        return {p.x, p.y};
    }
    GameObject* panel = nullptr;
    std::vector<GameObject*> cells;
};

TEST_F(LayoutTest, GridPlacesCellsByCellSizeSpacingPaddingAndStartCorner) {
    GridLayoutGroup* grid = MakeGrid(5);
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(panel));
    // Three columns fit: (400 - 5 + 10) / 110. Cell i sits at column i % 3, row i / 3 from the top left.
    for (int i = 0; i < 5; ++i) {
        // Cell 4 is in column 1, row 1: left is -85, top is 73 and the centre is (-35, 48).
        const float left = -200 + 5 + 110.0f * (i % 3);
        const float top = 150 - 7 - 70.0f * (i / 3);
        EXPECT_EQ(CentreOf(i), Vector2(left + 50, top - 25)) << i;
        EXPECT_EQ(Rect(cells[static_cast<size_t>(i)])->GetRect().Size(), Vector2(100, 50));
    }

    // Filling now starts at the lower right of the block: cell 0 takes column 2 of the lower row
    // and cell 3 opens the upper row. The block itself stays at the top left of the panel.
    grid->startCorner = GridLayoutGroup::Corner::LowerRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(panel));
    EXPECT_EQ(CentreOf(0), Vector2(-200 + 5 + 220 + 50, 150 - 7 - 70 - 25)); // mirrored in the 3 x 2 block
    EXPECT_EQ(CentreOf(3), Vector2(-200 + 5 + 220 + 50, 150 - 7 - 25));

    grid->startCorner = GridLayoutGroup::Corner::UpperLeft;
    grid->startAxis = GridLayoutGroup::Axis::Vertical;
    // With two rows filled downwards, cells 0 and 1 make the first column and cell 2 opens the
    // second.
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 2;
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(panel));
    EXPECT_EQ(CentreOf(1), Vector2(-200 + 5 + 50, 150 - 7 - 70 - 25)); // down first
    EXPECT_EQ(CentreOf(2), Vector2(-200 + 5 + 110 + 50, 150 - 7 - 25));

    grid->startAxis = GridLayoutGroup::Axis::Horizontal;
    grid->constraint = GridLayoutGroup::Constraint::Flexible;
    grid->childAlignment = TextAnchor::MiddleCenter;
    // Spare room is 400 - 5 - 320 = 75 across and 300 - 7 - 120 = 173 down. Half of each shifts
    // cell 0 to (-107.5, 31.5).
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(panel));
    // The 320 x 120 block is centred in the padded rectangle.
    EXPECT_EQ(CentreOf(0),
              Vector2(-200 + 5 + (400 - 5 - 320) / 2.0f + 50, 150 - 7 - (300 - 7 - 120) / 2.0f - 25));
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenTakeNoCellAndDirtyLayoutsRebuildBeforeDrawing) {
    MakeGrid(4);
    // The two ways out of the layout are tested together, so cells 2 and 3 have to close up into
    // the first two places.
    cells[0]->SetActive(false);
    cells[1]->AddComponent<LayoutElement>()->ignoreLayout = true;
    Engine::Frame(); // rebuilt before the frame is drawn
    EXPECT_EQ(CentreOf(2), Vector2(-200 + 5 + 50, 150 - 7 - 25));
    EXPECT_EQ(CentreOf(3), Vector2(-200 + 5 + 110 + 50, 150 - 7 - 25));
}

TEST_F(LayoutTest, ContentSizeFitterGrowsAFrameAroundARichTextNumber) {
    GameObject* frame = Make("frame", nullptr, {0, 0}, {10, 10});
    auto* row = frame->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, which adds 40 to the width and 16 to the height.
    row->padding = RectOffset{20, 20, 8, 8};
    row->childForceExpandWidth = false;
    // Both axes follow the row's preferred size, so the frame's own 10 x 10 is overwritten.
    frame->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    frame->GetComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    GameObject* label = Make("count", Rect(frame), {0, 0}, {10, 10}, false);
    auto* text = label->AddComponent<Text>();
    text->fontSize = 30;
    text->text = "<color=#FFE000>128</color>";

    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(frame));
    Font& font = Font::Default();
    // Measured here instead of written as a number, because the width depends on whether the font
    // file is installed.
    const float digits = font.Width("128", 30);
    EXPECT_FLOAT_EQ(Rect(frame)->GetRect().width, 40 + digits);
    EXPECT_FLOAT_EQ(Rect(frame)->GetRect().height, 16 + font.LineHeight(30));
    EXPECT_FLOAT_EQ(Rect(label)->GetRect().width, digits);

    text->text = "<color=#FFE000>12800</color>";
    // No rebuild is requested after the text changes: the frame has to notice the change and
    // resize the parent too.
    Engine::Frame();
    EXPECT_FLOAT_EQ(Rect(frame)->GetRect().width, 40 + font.Width("12800", 30));
    // If the tags were measured as visible characters, the frame would be as wide as this upper
    // bound.
    EXPECT_LT(Rect(frame)->GetRect().width, 40 + font.Width("<color=#FFE000>12800</color>", 30));
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithSpacingAndSharesSpareRoom) {
    GameObject* column = Make("column", nullptr, {0, 0}, {200, 400});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding = RectOffset{0, 0, 5, 5};
    std::vector<GameObject*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(Make("item" + std::to_string(i), Rect(column), {0, 0}, {1, 1}));
        auto* element = items.back()->AddComponent<LayoutElement>();
        element->preferredHeight = 50;
        // Only the last item may grow, so all the spare height has to end up in it.
        element->flexibleHeight = i == 2 ? 1 : 0;
    }
    // Forced expansion would let the other items share the spare height as well, and they would
    // not stay at 50.
    group->childForceExpandHeight = false;
    LayoutRebuilder::ForceRebuildLayoutImmediate(Rect(column));
    EXPECT_EQ(Rect(items[0])->GetRect().Size(), Vector2(200, 50));
    // From the column's top at 200, less the padding, item 0, the spacing and half of item 1, this
    // is 110.
    EXPECT_EQ(Rect(items[1])->LocalPosition().y, 200 - 5 - 50 - 10 - 25);
    // The flexible last item takes the rest: 400 - 10 padding - 2 * 50 - 2 * 10 spacing.
    EXPECT_EQ(Rect(items[2])->GetRect().height, 270);
}
