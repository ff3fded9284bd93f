/*
 * Checks the prize list of the jackpot window and the three stat rows that describe the chosen
 * prize. Show hands a table to UIManager and runs a frame; ShownRows and StatOf then read the
 * result from the widgets. The third stat bar runs against its number: the more probable the
 * prize, the shorter the bar.
 */
#include "game/ui/JackpotPanel.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PropData.h"
#include "game/ui/RewardsFixture.h"

#include <string>
#include <vector>

namespace {

using JsonDataModule::LotteryData;

class JackpotPanelTest : public RewardsFixture {
protected:
    // Returns the panel even when the table is empty, so a test can check what such a call leaves
    // behind.
    JackpotPanel* Show(const std::vector<LotteryData>& table) {
        UIManager::ShowJackpotPanel(table);
        Frames(1);
        engine::GameObject* object = UIManager::GetExistUIPanel(PathData::UIPanel_JackpotPanel);
        return object ? object->GetComponent<JackpotPanel>() : nullptr;
    }
    // Counts active rows only, since a shorter table hides surplus rows instead of removing them.
    static int ShownRows(const JackpotPanel& panel) {
        int shown = 0;
        for (int i = 0; i < panel.items->ChildCount(); ++i)
            shown += panel.items->GetChild(i)->GetGameObject()->ActiveSelf();
        return shown;
    }
    // Stat row i: label, bar width, number.
    struct Stat {
        std::string label;
        float width;
        std::string value;
    };
    // Relies on the row's structure: the bar is the first child of the row's first child, and the
    // number is a child called "textValue". The width comes from the resulting rectangle.
    static Stat StatOf(const JackpotPanel& panel, int i) {
        engine::Transform* row = panel.propertyBg->GetChild(i);
        const auto* bar = dynamic_cast<engine::RectTransform*>(row->GetChild(0)->GetChild(0));
        return {row->GetGameObject()->GetComponent<engine::Text>()->text, bar->GetRect().width,
                row->Find("textValue")->GetGameObject()->GetComponent<engine::Text>()->text};
    }
};

TEST_F(JackpotPanelTest, TheWeaponBoxListsEveryPrizeWithAttackDurabilityAndProbability) {
    JackpotPanel* panel = Show(PropData::LotteryWeaponData());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ShownRows(*panel), static_cast<int>(PropData::LotteryWeaponData().size()));
    // Row 0: the iron axe, attack 20, durability 250, probability 80.
    EXPECT_EQ(panel->propName->text, "铁斧");
    const Stat attack = StatOf(*panel, 0);
    EXPECT_EQ(attack.label, "攻击");
    // A full bar is 394 wide and stands for 100 attack, so 20 gives 78.8.
    EXPECT_NEAR(attack.width, 20.0f / 100 * 394, 0.5f);
    EXPECT_EQ(attack.value, "20");
    // Durability is scaled to 300: 250 / 300 * 394 is about 328.3.
    EXPECT_NEAR(StatOf(*panel, 1).width, 250.0f / 300 * 394, 0.5f);
    EXPECT_EQ(StatOf(*panel, 1).value, "250");
    // Probability 80 leaves a fifth of the bar, 78.8, while the label still reads 80.
    EXPECT_NEAR(StatOf(*panel, 2).width, 394 * (1 - 0.8f), 0.5f);
    EXPECT_EQ(StatOf(*panel, 2).value, "80");
}

TEST_F(JackpotPanelTest, AShorterTableHidesTheRestAndACertainPrizeHasAnEmptyThirdBar) {
    // The longer table goes first so that there are surplus rows for the second call to hide.
    JackpotPanel* panel = Show(PropData::LotteryWeaponData());
    ASSERT_NE(panel, nullptr);
    panel = Show({{PropID::E_Cloth_Cap, 100}, {PropID::W_Iron_Axe, 0}});
    EXPECT_EQ(ShownRows(*panel), 2);
    // A cap shows defence in the first row where a weapon shows attack.
    EXPECT_EQ(StatOf(*panel, 0).label, "防御");
    EXPECT_EQ(StatOf(*panel, 0).value, "4");
    EXPECT_NEAR(StatOf(*panel, 2).width, 0, 0.5f);
    EXPECT_EQ(StatOf(*panel, 2).value, "100");
    // Choosing the second row shows its own numbers.
    ASSERT_TRUE(Tap(panel->items->GetChild(1)->GetGameObject()->GetComponent<engine::Image>()));
    EXPECT_EQ(panel->propName->text, "铁斧");
    EXPECT_EQ(StatOf(*panel, 0).label, "攻击");
    // The other end of the inverted scale: probability 0 fills the bar, as 100 emptied it above.
    EXPECT_NEAR(StatOf(*panel, 2).width, 394, 0.5f);
}

TEST_F(JackpotPanelTest, NoTableIsLoggedAndChangesNothing) {
    JackpotPanel* panel = Show({});
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(engine::Log::Contains("数据不存在"));
    // With no data the row count stays at the one row the panel starts with.
    EXPECT_EQ(ShownRows(*panel), 1) << "only the template row";
}

} // namespace
