/*
 * Tests the window in which a downed creature is fed until it becomes a mount. SetUp brings a
 * raptor down and moves the player next to it, because the creature must be the player's current
 * enemy before the panel opens. A test then stocks the pocket, opens the panel, puts a cell's item
 * into the food slot and taps the feeding button; an accepted meal uses one unit and raises
 * tamePercent by a random 10 to 19. The rest covers the limits: a full roster, food that has run
 * out, items that are not food and a creature that can no longer be tamed.
 */
#include "game/ui/TameZooPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/ItemGrid.h"
#include "game/ui/KnapsackList.h"
#include "tests/game/mounts/MountFixture.h"

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {

class TameZooPanelTest : public MountFixture {
protected:
    void SetUp() override {
        MountFixture::SetUp();
        PlacePlayer({0, 0, 0});
        raptor = Spawn(PropID::Z_Velociraptor, {0, 0, 2.5f});
        ASSERT_NE(raptor, nullptr);
        RunSeconds(0.5f);
        // A blow of exactly its remaining health brings the raptor down without ending the taming
        // window. A further hit would end it, as a later test shows.
        raptor->SetHp(-raptor->hp);
        RunSeconds(0.5f);
        ASSERT_TRUE(raptor->isDying);
        // The player steps up to the downed raptor, as to any creature.
        PlacePlayer({0, 0, 1.5f});
        ASSERT_EQ(player->currentEnemy.Get(), raptor->GetGameObject());
    }

    // Gives null when no panel object could be shown. The frame that runs first lets the new panel
    // take part in one update before a test reads it.
    TameZooPanel* Open() {
        engine::GameObject* object = UIManager::ShowUIPanel(PathData::UIPanel_TameZooPanel);
        engine::Engine::RunFrames(1);
        return object ? object->GetComponent<TameZooPanel>() : nullptr;
    }
    static void Tap(const engine::Handle<engine::Button>& button) {
        // Goes through the touch driver, so a button that cannot be reached fails here. A failed
        // ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(engine::UITestDriver::Tap(button->GetGameObject()));
        engine::Engine::RunFrames(1);
    }
    // Selects pocket cell i and puts it into the food slot.
    static void Slot(TameZooPanel* panel, int cell) {
        panel->knapsackList->SelectItemGrid(panel->knapsackList->ItemGrids()[static_cast<size_t>(cell)]);
        // feed_bt only places the selected item in the slot; feeding it to the creature is the job
        // of team_bt.
        Tap(panel->feed_bt);
    }
    int Count(PropID id) const {
        return KnapsackManager::GetPropCount(*KnapsackManager::Knapsack_Pocket, id);
    }
    void FillRoster() {
        // Adds as many mounts as the save allows, which leaves no room for a tamed one.
        for (int i = 0; i < Save().mountListCount; ++i)
            Roster().AddMount(PropID::Z_DODO, true);
    }

    EnemyAI* raptor = nullptr;
};

TEST_F(TameZooPanelTest, ShowsTheCreatureAndItsLikedFoods) {
    TameZooPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->zooName->text, "迅猛龙");
    EXPECT_EQ(panel->hpText->text, "200");
    EXPECT_EQ(panel->atkText->text, "10");
    // Raw meat and barbecue: two of the three liked-food slots.
    EXPECT_TRUE(panel->likesFoods->GetChild(0)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(panel->likesFoods->GetChild(1)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->likesFoods->GetChild(2)->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->tameProgress->fillAmount, 0);
}

TEST_F(TameZooPanelTest, LikedMeatTamesTheRaptorIntoAFollowingMountOnce) {
    Pocket(PropID::C_Raw, 20);
    TameZooPanel* panel = Open();
    Slot(panel, 0);
    int fed = 0;
    // The panel closes itself when the taming succeeds, which ends the loop. The limit of 20
    // matches the meat in the pocket and stops the test from hanging if taming never completes.
    while (panel->GetGameObject()->ActiveSelf() && fed < 20) {
        const float before = raptor->tamePercent;
        Tap(panel->team_bt);
        ++fed;
        // The gain is measured only while the panel is open, so the meal that completes the taming
        // is left out.
        if (panel->GetGameObject()->ActiveSelf()) {
            EXPECT_GE(raptor->tamePercent - before, 10);
            EXPECT_LE(raptor->tamePercent - before, 19);
        }
    }
    // Gains of 10 to 19 a meal bound the count: five meals give at most 95, so six are the fewest,
    // and ten meals of 10 reach 100 at the latest.
    EXPECT_GE(fed, 6);
    EXPECT_LE(fed, 10);
    EXPECT_EQ(Count(PropID::C_Raw), 20 - fed);
    const SaveModuleData saved = OnDisk();
    ASSERT_EQ(saved.MountSaveDataList.size(), 1u);
    EXPECT_EQ(saved.MountSaveDataList[0]->propID, PropID::Z_Velociraptor);
    ASSERT_EQ(saved.CurrentMounts.size(), 1u);
    // Counted for missions.
    const auto tamed =
        std::find_if(saved.propTypeDataList.begin(), saved.propTypeDataList.end(), [](const auto& t) {
            return t.propID == PropID::Z_Velociraptor && t.propGetTyp == KnapsackModule::PropGetType::Tame;
        });
    EXPECT_NE(tamed, saved.propTypeDataList.end());
    EXPECT_FALSE(raptor->isDying);
    EXPECT_NE(MountAt(0), nullptr);
    // The same creature cannot be tamed again: the window closes and no food is used.
    Open();
    Slot(panel, 0);
    Tap(panel->team_bt);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Count(PropID::C_Raw), 20 - fed);
    EXPECT_EQ(Save().MountSaveDataList.size(), 1u);
}

TEST_F(TameZooPanelTest, NinetyFivePlusANineteenOvershootTamesOnce) {
    Pocket(PropID::C_Raw, 5);
    TameZooPanel* panel = Open();
    // Whatever gain is drawn, 95 becomes 105 to 114, so this single meal always overshoots. It
    // must still give one mount and cost one unit.
    raptor->tamePercent = 95;
    Slot(panel, 0);
    Tap(panel->team_bt);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Save().MountSaveDataList.size(), 1u);
    EXPECT_EQ(Count(PropID::C_Raw), 4);
}

TEST_F(TameZooPanelTest, WithAFullRosterTamingStopsShortOfAHundred) {
    FillRoster();
    Pocket(PropID::C_Raw, 10);
    TameZooPanel* panel = Open();
    // At 80 one more feeding is allowed (at most 99), and then none.
    raptor->tamePercent = 80;
    Slot(panel, 0);
    Tap(panel->team_bt);
    EXPECT_GT(raptor->tamePercent, 80);
    EXPECT_LT(raptor->tamePercent, 100);
    EXPECT_EQ(Count(PropID::C_Raw), 9);
    // After the first meal the raptor stands between 90 and 99, where another could reach 100 with
    // no room for the mount. The tap is refused before any food is used.
    Tap(panel->team_bt);
    EXPECT_EQ(Count(PropID::C_Raw), 9);
    EXPECT_EQ(Toasts("兽栏已满，请升级兽栏扩充位置"), 1);
    EXPECT_EQ(Save().MountSaveDataList.size(), 3u);
}

TEST_F(TameZooPanelTest, AtEightyOneWithAFullRosterFeedingIsRefusedWithNothingUsed) {
    FillRoster();
    Pocket(PropID::C_Raw, 3);
    TameZooPanel* panel = Open();
    // 81 is the first value at which the largest gain of 19 reaches exactly 100. Feeding is
    // refused on that possibility alone, though a smaller gain would have stayed below.
    raptor->tamePercent = 81;
    Slot(panel, 0);
    Tap(panel->team_bt);
    EXPECT_FLOAT_EQ(raptor->tamePercent, 81);
    EXPECT_EQ(Count(PropID::C_Raw), 3);
    EXPECT_EQ(Toasts("兽栏已满，请升级兽栏扩充位置"), 1);
}

TEST_F(TameZooPanelTest, FeedingTheLastUnitEmptiesTheCellAndTheNextAttemptFindsNoFood) {
    Pocket(PropID::C_Apple, 1);
    TameZooPanel* panel = Open();
    Slot(panel, 0);
    Tap(panel->team_bt);
    EXPECT_EQ(KnapsackManager::Knapsack_Pocket->propDataList[0].propID, PropID::Null);
    EXPECT_EQ(OnDisk().saveKnapsackDataList[0]->propDataList[0].propID, PropID::Null);
    // The slot still remembers the apple, so the message is about too little food and not the one
    // for an empty slot. Only after this failed attempt is the icon expected to be gone.
    Tap(panel->team_bt);
    EXPECT_EQ(Toasts("食物数量不足，无法投喂"), 1);
    EXPECT_FALSE(panel->food_icon->GetGameObject()->ActiveSelf());
}

TEST_F(TameZooPanelTest, OnlyFoodsGoIntoTheSlot) {
    struct Case {
        PropID id;
        bool food;
    };
    for (const Case c :
         {Case{PropID::C_Gold, false}, Case{PropID::M_Wood, false}, Case{PropID::W_Iron_Spear, false},
          Case{PropID::C_Water, true}, Case{PropID::C_Watermelon, true}}) {
        // Writes the cell directly, so each row starts with exactly one known item in cell 0,
        // whatever the row before left there.
        KnapsackManager::Knapsack_Pocket->propDataList[0] = KnapsackModule::ItemGridData(c.id, 1, 0, 0, 0);
        // Toasts are counted from the captured log, so it is emptied for each row to keep the
        // expected count at 0 or 1.
        engine::Log::ClearCapture();
        TameZooPanel* panel = Open();
        Slot(panel, 0);
        EXPECT_EQ(Toasts("该物品无法食用"), c.food ? 0 : 1) << static_cast<int>(c.id);
        EXPECT_EQ(panel->food_icon->GetGameObject()->ActiveSelf(), c.food) << static_cast<int>(c.id);
        UIManager::HidePnael(PathData::UIPanel_TameZooPanel);
    }
}

TEST_F(TameZooPanelTest, TheSlotKeepsTheFoodNotTheCell) {
    Pocket(PropID::C_Raw, 2);
    TameZooPanel* panel = Open();
    Slot(panel, 0);
    // The cell now holds an axe (a drag put it there): nothing is fed.
    KnapsackManager::Knapsack_Pocket->propDataList[0] =
        KnapsackModule::ItemGridData(PropID::W_Iron_Spear, 1, 0, 0, 150);
    Tap(panel->team_bt);
    EXPECT_EQ(Toasts("食物数量不足，无法投喂"), 1);
    EXPECT_FLOAT_EQ(raptor->tamePercent, 0);
    EXPECT_EQ(KnapsackManager::Knapsack_Pocket->propDataList[0].propID, PropID::W_Iron_Spear);
    EXPECT_FALSE(panel->food_icon->GetGameObject()->ActiveSelf());
}

TEST_F(TameZooPanelTest, ACreatureStruckAgainIsNoLongerFedAndTheWindowCloses) {
    Pocket(PropID::C_Raw, 2);
    TameZooPanel* panel = Open();
    Slot(panel, 0);
    // A hit on the downed raptor ends its taming window while the panel is still open. The next
    // tap has to notice this, close the panel and leave the meat alone.
    raptor->SetHp(-10);
    Tap(panel->team_bt);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Count(PropID::C_Raw), 2);
    EXPECT_TRUE(Save().MountSaveDataList.empty());
}

TEST_F(TameZooPanelTest, FeedingWithAnEmptySlotAsksForFood) {
    TameZooPanel* panel = Open();
    Tap(panel->team_bt);
    EXPECT_EQ(Toasts("请先投喂食物~"), 1);
}

} // namespace
