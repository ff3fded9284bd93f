/*
 * Sets the joystick, runs frames and reads back the player's state, position and animator values.
 * Input takes effect when a frame runs, so each change of stick or weapon is followed by at least
 * one frame before the checks.
 */
#include "tests/game/player/PlayerFixture.h"

namespace {

class PlayerMovementTest : public PlayerFixture {};

TEST_F(PlayerMovementTest, StickAtHalfRunsJustBelowWalksAndReleasingIdlesOnTheNextFrame) {
    Stick(0.5f, 0);
    ASSERT_NEAR(joystick->Deflection(), 0.5f, 1e-5f);
    engine::Engine::Frame();
    EXPECT_EQ(player->currentState, PlayerState::Run);

    // The limit between walking and running is inclusive: 0.5 runs, 0.49 already walks.
    Stick(0.49f, 0);
    engine::Engine::Frame();
    EXPECT_EQ(player->currentState, PlayerState::Walk);

    ReleaseStick();
    engine::Engine::Frame();
    EXPECT_EQ(player->currentState, PlayerState::Idle);
}

TEST_F(PlayerMovementTest, TheStickMovesTheBodyAndTheFreeViewBlendFollowsTheDeflection) {
    const engine::Vector3 start = player->GetTransform()->Position();
    Stick(0, 1);
    engine::Engine::RunFor(1);
    EXPECT_GT(engine::Vector3::Distance(player->GetTransform()->Position(), start), 2.0f);
    EXPECT_NEAR(player->animator->GetFloat("speed"), 1.0f, 1e-4f);
    ReleaseStick();
    engine::Engine::Frame();
    EXPECT_EQ(player->animator->GetFloat("speed"), 0.0f);
}

TEST_F(PlayerMovementTest, HoldingPoseLayersFollowTheWeaponInHand) {
    Equip(0, KnapsackModule::PropID::W_Hand_Gun);
    HoldMainWeapon();
    engine::Engine::RunFrames(2);
    // The two arm layers exclude each other: the gun gives 0 and 1, the spear 0.8 and 0. Checking
    // both shows that the old pose is switched off as well.
    EXPECT_EQ(player->animator->GetLayerWeight(Anim_RHand), 0.0f);
    EXPECT_EQ(player->animator->GetLayerWeight(Anim_BothHands), 1.0f);
    EXPECT_EQ(Animation(Anim_BothHands), "Idle_04");

    Equip(0, KnapsackModule::PropID::W_Wood_Spear);
    HoldMainWeapon();
    engine::Engine::RunFrames(2);
    EXPECT_FLOAT_EQ(player->animator->GetLayerWeight(Anim_RHand), 0.8f);
    EXPECT_EQ(player->animator->GetLayerWeight(Anim_BothHands), 0.0f);
    EXPECT_EQ(Animation(Anim_RHand), "Idle_03");
}

} // namespace
