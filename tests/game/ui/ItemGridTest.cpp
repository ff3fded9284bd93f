/*
 * Checks how a single inventory slot presents its entry: count label, durability bar, lock sprite,
 * and the action buttons that follow the selection. Tests fill the pocket before opening the
 * screen, then read the slot's widgets directly. The small helpers at the top read position, width
 * and visibility from a widget's object.
 */
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/InventoryFixture.h"
#include "game/ui/PropGameCtrl.h"

#include <string>

using KnapsackModule::PropID;

namespace {

// Like Width below, this needs a component whose object has a RectTransform, as the cast is not
// checked.
float LocalY(const engine::Component* component) {
    return dynamic_cast<engine::RectTransform*>(component->GetTransform())->AnchoredPosition().y;
}

float Width(const engine::Component* component) {
    return dynamic_cast<engine::RectTransform*>(component->GetTransform())->SizeDelta().x;
}

bool Shown(const engine::Component* component) {
    return component->GetGameObject()->ActiveSelf();
}

} // namespace

class ItemGridTest : public InventoryFixture {
protected:
    // The cloth cap lasts 60 in these tests.
    void Tweak(nlohmann::json& configs) override {
        // A fixed maximum keeps the bar arithmetic simple: a cap with 30 left is at 30 / 60,
        // exactly half.
        for (auto& row : configs["EquipmentDataConfigs"])
            if (row["propID"] == 3001) row["hpValue"] = 60;
    }
};

TEST_F(ItemGridTest, StackOfOneHasNoCountLabelAndNoSplit) {
    Put(*pocket, 0, PropID::M_Wood, 1);
    Put(*pocket, 1, PropID::M_Rock, 2);
    KnapsackPanel* panel = OpenKnapsack();
    ItemGrid* single = SlotOf(panel->pocketList.Get(), 0);
    ItemGrid* pair = SlotOf(panel->pocketList.Get(), 1);
    EXPECT_FALSE(Shown(single->count.Get()));
    EXPECT_TRUE(Shown(pair->count.Get()));
    EXPECT_EQ(pair->count->text, "x2");

    PropGameCtrl* bar = panel->pocketList->propGameCtrl.Get();
    // A tap selects the slot, and the bar then judges the selected entry: one wood cannot be
    // split, two rocks can.
    ASSERT_TRUE(Tap(single));
    EXPECT_FALSE(bar->separate_bt->Interactable());
    EXPECT_TRUE(bar->delete_bt->Interactable());
    EXPECT_FALSE(bar->use_bt->Interactable()) << "materials cannot be used";
    ASSERT_TRUE(Tap(pair));
    EXPECT_TRUE(bar->separate_bt->Interactable());
}

TEST_F(ItemGridTest, DurabilityBarFollowsTheEntryAndMovesTheCountLabel) {
    // Wood is stored with no durability, so this slot shows the layout without a bar.
    Put(*pocket, 0, PropID::M_Wood, 5, 0);
    Put(*pocket, 1, PropID::E_Cloth_Cap, 1, 30);
    Put(*pocket, 2, PropID::E_Cloth_Cap, 1, 60);
    KnapsackPanel* panel = OpenKnapsack();
    ItemGrid* worn = SlotOf(panel->pocketList.Get(), 0);
    EXPECT_FALSE(Shown(worn->hp.Get()));
    EXPECT_FLOAT_EQ(LocalY(worn->count.Get()), -48.5f);

    ItemGrid* half = SlotOf(panel->pocketList.Get(), 1);
    // Guards the width comparison below, which would hold trivially if the full width were zero.
    ASSERT_GT(half->hpValueWidth, 0);
    EXPECT_TRUE(Shown(half->hp.Get()));
    EXPECT_FLOAT_EQ(Width(half->hpValueImg.Get()), half->hpValueWidth / 2);
    // With a bar the label sits at -44 instead of -48.5, so it moves up by 4.5.
    EXPECT_FLOAT_EQ(LocalY(half->count.Get()), -44.0f);
    // The third cap has 60 of 60 and so fills the whole width.
    EXPECT_FLOAT_EQ(Width(SlotOf(panel->pocketList.Get(), 2)->hpValueImg.Get()), half->hpValueWidth);
}

TEST_F(ItemGridTest, SlotsPastTheUnlockedOnesAreLockedAndOpenTheExpansionOffer) {
    KnapsackPanel* panel = OpenKnapsack();
    KnapsackList* list = panel->pocketList.Get();
    const int unlocked = static_cast<int>(pocket->propDataList.size());
    // The list builds a slot for every position the pocket could ever have, so the index equal to
    // the unlocked count is the first locked slot and the one before it the last open one.
    ASSERT_EQ(static_cast<int>(list->ItemGrids().size()), pocket->maxRow * pocket->lineNum);
    EXPECT_EQ(SlotOf(list, unlocked)->item->sprite, list->lockItemSprite);
    EXPECT_EQ(SlotOf(list, unlocked - 1)->item->sprite, list->unlockItemSprite);
    engine::Log::ClearCapture();
    engine::PointerEventData click;
    // Calls the handler directly, without the driver's press and release.
    SlotOf(list, unlocked)->OnPointerClick(click);
    bool offered = false;
    for (const auto& line : engine::Log::Captured())
        offered = offered || line.text == "gift bag: 4";
    EXPECT_TRUE(offered);
    // A click on a locked slot must not select it, or the action bar would work on a position with
    // no entry behind it.
    EXPECT_FALSE(list->currentItemGrid == SlotOf(list, unlocked));
}
