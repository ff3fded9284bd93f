#include "engine/input/KeyCode.h"
#include "tests/game/player/PlayerFixture.h"

using KnapsackModule::PropID;

namespace {

class PlayerAttackTest : public PlayerFixture {
protected:
    void Press(engine::KeyCode key) {
        // The key is down for one frame and up for the next, so two calls in a row count as two
        // separate presses.
        engine::Input::PressKey(key);
        engine::Engine::Frame();
        engine::Input::ReleaseKey(key);
        engine::Engine::Frame();
    }
};

TEST_F(PlayerAttackTest, TwoPressesDuringOneAttackStartOneAttack) {
    DamageReceiver* creature = Creature(0.6f);
    Press(engine::KeyCode::J);
    EXPECT_EQ(player->currentState, PlayerState::Atk);
    EXPECT_EQ(Animation(Anim_AllBody), "Atk_01_A");
    // This press falls inside the running swing and must be dropped: there is a single -5
    // afterwards, and the fist type is still the first one.
    Press(engine::KeyCode::J);
    WaitForAction();
    EXPECT_EQ(creature->hits, std::vector<int>({-5})) << "bare hands hit once for 5";
    EXPECT_EQ(player->atkFistType, "Atk_01_A");

    // Once the swing has ended the next press swings the other arm.
    Press(engine::KeyCode::J);
    EXPECT_EQ(player->atkFistType, "Atk_01_B");
}

TEST_F(PlayerAttackTest, AMeleeSwingWithNothingPreSelectedHitsTheFirstCreatureInReachWithoutWear) {
    Equip(0, PropID::W_Rock_Axe);
    HoldMainWeapon();
    DamageReceiver* near = Creature(0.8f);
    // Four metres is beyond the axe's reach, so this creature must receive nothing.
    DamageReceiver* far = Creature(4);
    player->Atk();
    WaitForAction();
    EXPECT_EQ(near->hits, std::vector<int>({-10}));
    EXPECT_TRUE(far->hits.empty());
    // Equip set the durability to 150, and this swing leaves it there.
    EXPECT_EQ(KnapsackModule::KnapsackManager::Knapsack_EquipmentColumn->propDataList[0].hp, 150);
    ASSERT_EQ(player->optionalEnemys.size(), 1u);
    EXPECT_EQ(player->optionalEnemys[0].Get(), near->GetGameObject());
}

TEST_F(PlayerAttackTest, WithAGunInTheFreeViewTheFirstPressOnlyRaisesTheGun) {
    Equip(0, PropID::W_Hand_Gun);
    HoldMainWeapon();
    // In the free view this call switches to the aiming view and fires nothing; the second call
    // below does the shooting.
    player->Atk();
    engine::Engine::Frame();
    EXPECT_EQ(player->currentViewState, ViewState::AtkHalf);
    EXPECT_NE(player->currentState, PlayerState::Atk);
    EXPECT_EQ(camera->cameraStartPos, CameraControls::kAimOffset);

    player->Atk();
    EXPECT_EQ(player->currentState, PlayerState::Atk);
    WaitForAction();
    // The shot costs 5 of the 150 durability.
    EXPECT_EQ(KnapsackModule::KnapsackManager::Knapsack_EquipmentColumn->propDataList[0].hp, 145)
        << "a shot wears the gun";
    // The gun is lowered a while after the last shot.
    engine::Engine::RunFor(player->renewHoldGunTime + 0.1f);
    EXPECT_TRUE(player->animator->GetBool("idle"));
}

TEST_F(PlayerAttackTest, KeyHHurtsThePlayerAndPlaysTheHitReaction) {
    // The key takes 20 health: 90 - 20 = 70.
    Press(engine::KeyCode::H);
    EXPECT_EQ(Save().hpValue, 70) << "a new game starts at 90";
    EXPECT_EQ(player->currentState, PlayerState::Hit);
    EXPECT_TRUE(player->isWaitAnimFinish);
    WaitForAction();
    EXPECT_FALSE(player->isWaitAnimFinish);
    // The waiting flag clears when the animation ends, but the state may need one more frame to
    // fall back to Idle.
    engine::Engine::Frame();
    EXPECT_EQ(player->currentState, PlayerState::Idle);
}

} // namespace
