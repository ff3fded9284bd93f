/*
 * Checks the item details shown for a tapped slot and the coloured have/need text for materials.
 * The first test places three kinds of item, opens the screen and taps each slot in turn, reading
 * the labels of one shared details panel. The second calls a static text function and needs no
 * fixture.
 */
#include "game/ui/PropMsgPanel.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/InventoryFixture.h"
#include "game/ui/MaterialPanel.h"

using KnapsackModule::PropID;

namespace {

// The number belonging to a property label is the text on its first child, so that child must
// exist.
std::string ValueOf(const engine::Handle<engine::Text>& label) {
    return label->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Text>()->text;
}

} // namespace

using PropMsgPanelTest = InventoryFixture;

TEST_F(PropMsgPanelTest, EquipmentAndWeaponsShowTheirMaximumDurability) {
    // The items carry a current durability of 30 and 20, so showing those instead of the maximum
    // would fail the checks below.
    Put(*pocket, 0, PropID::E_Cloth_Cap, 1, 30);
    Put(*pocket, 1, PropID::W_Rock_Axe, 1, 20);
    Put(*pocket, 2, PropID::C_Berry, 4);
    KnapsackPanel* panel = OpenKnapsack();
    PropMsgPanel* details = panel->pocketList->propMsgPanel.Get();
    ASSERT_TRUE(Tap(SlotOf(panel->pocketList.Get(), 0)));
    const auto cap = KnapsackManager::GetPropData(PropID::E_Cloth_Cap);
    EXPECT_EQ(details->propName->text, cap->Name());
    EXPECT_EQ(details->property_value_2->text, "耐久度");
    EXPECT_EQ(ValueOf(details->property_value_2), "+" + std::to_string(cap->Hp()));
    EXPECT_FALSE(details->property_value_3->GetGameObject()->ActiveSelf());

    ASSERT_TRUE(Tap(SlotOf(panel->pocketList.Get(), 1)));
    EXPECT_EQ(details->property_value_1->text, "攻击力");
    EXPECT_EQ(ValueOf(details->property_value_2), "+150");

    ASSERT_TRUE(Tap(SlotOf(panel->pocketList.Get(), 2)));
    EXPECT_EQ(details->count->text, "x4");
    // A property without a value hides its whole row, while the second row stays in use.
    EXPECT_FALSE(details->property_value_1->GetGameObject()->ActiveSelf()) << "berries give no health";
    EXPECT_TRUE(details->property_value_2->GetGameObject()->ActiveSelf());
    EXPECT_EQ(ValueOf(details->property_value_2), "+5");
}

TEST(MaterialPanelText, ShortMaterialsShowRedHaveAndGreyNeedEnoughIsGreen) {
    // When short, each part has its own colour: 2 of 3 gives a red 2 and a grey 3. Once have
    // reaches need, one green tag wraps the whole text, and a surplus such as 7/3 is not cut down
    // to 3/3.
    EXPECT_EQ(MaterialPanel::ProgressText(2, 3),
              "<color=#A61811>2</color><color=#48463E>/</color><color=#48463E>3</color>");
    EXPECT_EQ(MaterialPanel::ProgressText(3, 3), "<color=#56910D>3/3</color>");
    EXPECT_EQ(MaterialPanel::ProgressText(7, 3), "<color=#56910D>7/3</color>");
}
