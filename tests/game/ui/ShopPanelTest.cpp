/*
 * Buys from the shop with a set purse and pocket, then checks the charge, the goods and the
 * toasts. Cell i sells offer i of PropData::ShopData, so the tests take prices and counts from
 * that table instead of fixing them here. Gold and pocket are prepared before the panel is opened,
 * and the outcome is read mostly from the save file.
 */
#include "game/ui/ShopPanel.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/PropData.h"
#include "game/ui/RewardsFixture.h"

#include <algorithm>
#include <string>

namespace {

class ShopPanelTest : public RewardsFixture {
protected:
    ShopPanel* Open() {
        engine::GameObject* screen = UIManager::ShowCoreSystemPanel(PathData::UIPanel_ShopPanel, "");
        Frames(2);
        return screen ? screen->GetComponent<ShopPanel>() : nullptr;
    }

    static engine::GameObject* Cell(ShopPanel& panel, int i) {
        return panel.group->GetChild(i)->GetGameObject();
    }

    // Looks through the whole list of shown toasts, so other messages before or after the expected
    // one do not matter.
    static bool Toasted(const std::string& text) {
        return std::count(UIManager::shownToasts.begin(), UIManager::shownToasts.end(), text) > 0;
    }

    // Saved at once because the tests read gold from disk: a refused purchase may write nothing,
    // and the file would then still hold the older amount.
    void SetGold(int gold) {
        dataManager->saveModuleData.gold = gold;
        dataManager->SaveGameData(SaveType::SaveModuleData);
    }
};

TEST_F(ShopPanelTest, EveryOfferHasItsCellNamedByItsIndex) {
    ShopPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const auto& offers = PropData::ShopData();
    ASSERT_EQ(panel->group->ChildCount(), static_cast<int>(offers.size()));
    // The last cell is the one that shows an off-by-one: with n offers it must be named n - 1 and
    // carry the last offer's price and count.
    engine::Transform* last = panel->group->GetChild(panel->group->ChildCount() - 1);
    EXPECT_EQ(last->GetGameObject()->name, std::to_string(offers.size() - 1));
    EXPECT_EQ(last->Find("price")->GetGameObject()->GetComponent<engine::Text>()->text,
              std::to_string(offers.back().price));
    EXPECT_EQ(last->Find("count")->GetGameObject()->GetComponent<engine::Text>()->text,
              "x" + std::to_string(offers.back().count));
}

TEST_F(ShopPanelTest, BuyingWithExactlyThePriceLeavesNoGoldAndAShortPurseChargesNothing) {
    const auto& offer = PropData::ShopData()[0];
    // A purse equal to the price is the boundary: the purchase must go through and leave exactly
    // 0.
    SetGold(offer.price);
    ShopPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->goldText->text, std::to_string(offer.price));
    const int before = KnapsackManager::GetPropCount(*pocket, offer.propID);
    // Counted after SetGold has saved and the panel is open, so the difference is the purchase
    // alone.
    const int writes = ProgressWrites();
    ASSERT_TRUE(engine::UITestDriver::Tap(Cell(*panel, 0)));
    EXPECT_EQ(ProgressWrites(), writes + 1) << "the charge and the goods in one save";
    EXPECT_EQ(OnDisk().gold, 0);
    EXPECT_EQ(panel->goldText->text, "0");
    int onDisk = 0;
    const SaveModuleData saved = OnDisk();
    // The goods may be spread over several slots, so the counts are added up rather than looked
    // for in one place.
    for (const auto& slot : Named(saved, "背包").propDataList)
        if (slot.propID == offer.propID) onDisk += slot.count;
    EXPECT_EQ(onDisk, before + offer.count);
    // Hiding the popup does two jobs: a non-null result proves that it existed, and the shop is
    // uncovered for the next tap.
    ASSERT_NE(UIManager::HidePnael(PathData::UIPanel_PopUpPanel), nullptr) << "the goods were shown";
    RunFor(1.0f);
    // The same offer again with 0 gold: the purse and the goods must both stay as the first
    // purchase left them.
    ASSERT_TRUE(engine::UITestDriver::Tap(Cell(*panel, 0)));
    EXPECT_TRUE(Toasted("金币不足！"));
    EXPECT_EQ(OnDisk().gold, 0);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, offer.propID), before + offer.count);
}

TEST_F(ShopPanelTest, AFullPocketChargesNothing) {
    const auto& offer = PropData::ShopData()[0];
    // Three times the price rules out a lack of gold, so the full pocket is the sole reason to
    // refuse.
    SetGold(offer.price * 3);
    for (int i = 0; i < static_cast<int>(pocket->propDataList.size()); ++i)
        Put(*pocket, i, PropID::M_Rock, 40);
    dataManager->SaveGameData(SaveType::SaveModuleData);
    ShopPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(engine::UITestDriver::Tap(Cell(*panel, 0)));
    EXPECT_TRUE(Toasted("背包已满！"));
    EXPECT_EQ(OnDisk().gold, offer.price * 3);
    // The pocket was filled with nothing but rock, so the expected count is 0 and not some earlier
    // amount.
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, offer.propID), 0);
}

} // namespace
