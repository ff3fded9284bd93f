/*
 * Checks how armour lowers damage and what happens when health runs out. ArmouredDamage is tested
 * alone as plain arithmetic, then through SetHp with pieces in the equipment column. The death
 * tests reach zero health in two ways, by a hit and by loading a save, and both must lead to the
 * resurrection window after about five seconds.
 */
#include "game/ui/ResurgencePanel.h"
#include "tests/game/player/PlayerFixture.h"

#include <fstream>

using KnapsackModule::PropID;

namespace {

class PlayerDamageTest : public PlayerFixture {};

TEST(ArmouredDamageTest, DefenceReducesAHitByHalfPerHundredAndNeverTurnsItIntoHealing) {
    struct Case {
        int value, defence, change;
    };
    // The change is value x (1 - defence / 200), rounded: -20 at 30 gives -17, and -7 at 150 gives
    // -1.75, so -2. From 200 on it stays at 0, where 300 would otherwise give +10. Positive values
    // are healing and pass unchanged.
    for (const Case& c : {Case{-20, 30, -17}, Case{-1, 100, -1}, Case{-20, 100, -10}, Case{-20, 0, -20},
                          Case{-20, 200, 0}, Case{-20, 300, 0}, Case{-7, 150, -2}, Case{15, 100, 15}})
        EXPECT_EQ(PlayerCtrl::ArmouredDamage(c.value, c.defence), c.change)
            << c.value << " at defence " << c.defence;
}

TEST_F(PlayerDamageTest, ArmourInTheEquipmentColumnReducesCreatureHits) {
    struct Case {
        std::vector<PropID> armour;
        int value, taken;
    };
    const Case cases[] = {
        {{PropID::E_Armoured_Cap}, -20, 17},                                                 // 30
        {{PropID::E_Armoured_Clothing, PropID::E_Armoured_Pants, PropID::E_Fur_Cap}, -1, 1}, // 100
        {{PropID::E_Armoured_Clothing, PropID::E_Armoured_Pants, PropID::E_Fur_Cap}, -20, 10}};
    for (const Case& c : cases) {
        auto& column = KnapsackModule::KnapsackManager::Knapsack_EquipmentColumn->propDataList;
        // Empties the three armour slots first; pieces left from the case before would add to the
        // defence.
        for (int slot : {1, 3, 5})
            column[static_cast<size_t>(slot)] = {};
        int slot = 1;
        for (PropID piece : c.armour) {
            Equip(slot, piece);
            // Pieces go into slots 1, 3 and 5, so a case can hold three at most.
            slot += 2;
        }
        Save().hpValue = 90;
        player->SetHp(c.value, false);
        EXPECT_EQ(90 - Save().hpValue, c.taken);
    }
}

TEST_F(PlayerDamageTest, HealthAtZeroDiesOnceAndOpensTheResurrectionWindowFiveSecondsLater) {
    // More than the health that is left, to show that the value stops at zero and does not go
    // negative.
    player->SetHp(-200, true);
    EXPECT_EQ(Save().hpValue, 0);
    EXPECT_EQ(player->currentState, PlayerState::Die);
    EXPECT_FALSE(joystick->MoveEnabled());
    engine::Engine::RunFrames(3);
    EXPECT_EQ(Animation(Anim_AllBody), "Die");
    // Neither another hit nor a request for Idle may change the state once the player is dead.
    player->SetHp(-10, true);
    player->SwitchState(PlayerState::Idle);
    EXPECT_EQ(player->currentState, PlayerState::Die) << "no way out of death but resurrection";

    // Together with the three frames above this stays just short of five seconds; the 0.3 that
    // follows goes past it.
    engine::Engine::RunFor(4.8f);
    EXPECT_EQ(engine::GameObject::Find("Canvas/ResurgencePanel"), nullptr);
    engine::Engine::RunFor(0.3f);
    engine::GameObject* panel = engine::GameObject::Find("Canvas/ResurgencePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveInHierarchy());
}

class SavedDeadTest : public PlayerFixture {
protected:
    void BeforeGameStarts() override {
        dataManager->InitGameModuleData(true);
        Save().hpValue = 0;
        dataManager->SaveGameData(SaveType::SaveModuleData);
        // Wipes the record in memory, so the zero health seen afterwards must have come from the
        // saved file.
        dataManager->saveModuleData = {};
        dataManager->InitGameModuleData(false);
    }
};

TEST_F(SavedDeadTest, ASaveWithHealthZeroLoadsIntoTheDeathSequence) {
    // No hit was dealt here: the player went into Die during SetUp, from the loaded record alone.
    EXPECT_EQ(player->currentState, PlayerState::Die);
    engine::Engine::RunFor(5.2f);
    ASSERT_NE(engine::GameObject::Find("Canvas/ResurgencePanel"), nullptr);
}

} // namespace
