/*
 * Checks the inventory's layout at each size that ScreenSizes() supplies. Each test sets the size
 * before booting, starts a new game and opens the screen from the HUD. Positions come from
 * ScreenRect as screen rectangles, which are compared with one another, with the screen or with
 * the slot around them. The last test looks at presence instead: the details icon must be absent
 * until an item is chosen.
 */
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/items/KnapsackManager.h"
#include "game/ui/ItemGrid.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <string>
#include <utility>
#include <vector>

using engine::GameObject;
using namespace ScreenLayout;

namespace {

// The inventory screen's parts, each with its own place beside the others.
const std::vector<std::string> kParts = {"pocketList",   "role",         "bodyValues", "bars",  "gold",
                                         "propMsgPanel", "propGameCtrl", "item0",      "item1", "item2",
                                         "item3",        "item4",        "item5",      "item6", "item7"};

class InventoryLayoutTest : public ScreenSizeFixture {
protected:
    // The part of that name: a direct child of the screen, or a slot of the equipment column.
    static GameObject* Part(GameObject* screen, const std::string& name) {
        // A name found directly under the screen wins; otherwise the equipment column is searched.
        // Null when neither has it.
        engine::Transform* t = screen->GetTransform()->Find(name);
        if (!t) t = screen->GetTransform()->Find("equipmentList/group/" + name);
        return t ? t->GetGameObject() : nullptr;
    }
};

TEST_P(InventoryLayoutTest, NoTwoPartsOverlapAndAllAreOnScreen) {
    const auto [width, height] = GetParam();
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");
    ASSERT_TRUE(harness->Tap("GamePanel/knapsack_bt"));
    harness->Frames(2);
    GameObject* screen = harness->Find("CoreSystemPanel/panels/KnapsackPanel");
    ASSERT_NE(screen, nullptr);
    std::vector<std::pair<std::string, engine::Rect>> rects;
    for (const std::string& name : kParts) {
        GameObject* part = Part(screen, name);
        // Asserted here because the next line measures the object; the name tells which part is
        // missing.
        ASSERT_NE(part, nullptr) << name;
        rects.emplace_back(name, ScreenRect(part));
    }
    ExpectApartAndOnScreen(rects, width, height);
    // Each vital's line: caption, bar, numbers, warning and "+" apart.
    for (const char* bar : {"bars/hpProgress/", "bars/foodProgress/", "bars/moistrueProgress/"}) {
        // A fresh list for each vital keeps the comparison within one line; adding the outer parts
        // would report a child as overlapping its own parent.
        std::vector<std::pair<std::string, engine::Rect>> line;
        for (const char* part : {"caption", "back", "progress", "property_hint_img"})
            line.emplace_back(
                part, ScreenRect(screen->GetTransform()->Find(bar + std::string(part))->GetGameObject()));
        ExpectApartAndOnScreen(line, width, height);
    }
}

// A stack's count ends inside its pocket slot, with and without a durability bar.
TEST_P(InventoryLayoutTest, CountsStayInsideTheirPocketSlots) {
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");
    KnapsackModule::KnapsackManager::AddPropInEail(KnapsackModule::PropID::C_Water, 5);
    ASSERT_TRUE(harness->Tap("GamePanel/knapsack_bt"));
    harness->Frames(2);
    GameObject* slot = harness->Find("CoreSystemPanel/panels/KnapsackPanel/pocketList/group/item0");
    ASSERT_NE(slot, nullptr);
    const engine::Rect frame = ScreenRect(slot);
    // The cast gives null both for a missing child and for one without a rect transform, so one
    // check covers the two.
    auto* count = dynamic_cast<engine::RectTransform*>(slot->GetTransform()->Find("count"));
    ASSERT_NE(count, nullptr);
    // Both heights are set by hand, so one stack covers the two layouts; x keeps its own value.
    for (float y : {ItemGrid::kCountY, ItemGrid::kCountYWithoutHp}) {
        count->SetAnchoredPosition({count->AnchoredPosition().x, y});
        const engine::Rect r = ScreenRect(count->GetGameObject());
        EXPECT_GE(r.x, frame.x) << y;
        EXPECT_LE(r.x + r.width, frame.x + frame.width) << y;
        // The digits are taken to reach 15 below the middle of the text's rect: with r.y 100 and
        // height 40 their foot is at 105, which must not lie under frame.y.
        EXPECT_GE(r.y + r.height / 2 - 15, frame.y) << y << ": the digits reach below the slot";
    }
}

// An empty pocket shows no blank icon tile in the details; the first item chosen brings its icon.
TEST_P(InventoryLayoutTest, TheDetailsShowNoBlankIconBeforeAnItem) {
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");
    ASSERT_TRUE(harness->Tap("GamePanel/knapsack_bt"));
    harness->Frames(2);
    const char* icon = "CoreSystemPanel/panels/KnapsackPanel/propMsgPanel/icon";
    EXPECT_EQ(harness->Find(icon), nullptr) << "a blank tile is shown";
    KnapsackModule::KnapsackManager::AddProp(*KnapsackModule::KnapsackManager::Knapsack_Pocket,
                                             KnapsackModule::PropID::C_Water, 5,
                                             KnapsackModule::PropGetType::Gether);
    // The water was added behind an open inventory, so the screen is closed and opened again
    // before its slot is tapped.
    ASSERT_TRUE(harness->Tap("CoreSystemPanel/close_bt"));
    harness->Frames(30);
    ASSERT_TRUE(harness->Tap("GamePanel/knapsack_bt"));
    harness->Frames(2);
    ASSERT_TRUE(harness->Tap("CoreSystemPanel/panels/KnapsackPanel/pocketList/group/item0"));
    harness->Frames(2);
    EXPECT_NE(harness->Find(icon), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, InventoryLayoutTest, ScreenSizes(), ScreenSizeName);

} // namespace
