/*
 * Checks the visible effects of a hit on a creature: the colour flash, the slowing by the ice gun,
 * and the bar and countdown above its head. Each test spawns a creature, changes its health
 * through SetHp and runs simulated time to just before or just after a change is due.
 */
#include "tests/game/creatures/CreatureFixture.h"

#include "engine/ui/Text.h"

using engine::Vector3;
using KnapsackModule::PropID;

class DissolveAndHeadBarTest : public CreatureFixture {};

TEST_F(DissolveAndHeadBarTest, HurtFlashTintsGreenAndEndsOnTheBodysOwnColours) {
    EnemyAI* cow = Spawn(PropID::Z_Cow, {0, 0, 0});
    ASSERT_NE(cow, nullptr);
    RunSeconds(3.2f);
    ASSERT_FALSE(cow->dissolve->materials.empty());
    // The baseline has to be read before the hit, which tints this same material.
    const engine::Color own = cow->dissolve->materials[0]->GetColor();
    cow->SetHp(-5);
    EXPECT_FLOAT_EQ(cow->dissolve->materials[0]->GetColor().g, 1.0f);
    EXPECT_FLOAT_EQ(cow->dissolve->materials[0]->GetColor().a, 0.5f);
    RunSeconds(0.6f);
    const engine::Color after = cow->dissolve->materials[0]->GetColor();
    EXPECT_NEAR(after.r, own.r, 1e-3f);
    EXPECT_NEAR(after.g, own.g, 1e-3f);
    EXPECT_NEAR(after.a, own.a, 1e-3f);
    // Half-transparent during the flash, the material must be back in the queue for opaque objects
    // afterwards.
    EXPECT_EQ(engine::StandardShader::Read(*cow->dissolve->materials[0]).queue,
              engine::StandardShader::kGeometryQueue);
}

TEST_F(DissolveAndHeadBarTest, DoubleFreezeSlowsOnceAndRestoresTheSpeedsExactlyOnce) {
    EnemyAI* raptor = Spawn(PropID::Z_Velociraptor, {0, 0, 0});
    ASSERT_NE(raptor, nullptr);
    Hold(PropID::W_Ice_Gun);
    const int run = raptor->runSpeed; // 11: halving and doubling whole numbers would give 10
    const float walk = raptor->walkSpeed;
    raptor->SetHp(-5);
    EXPECT_EQ(raptor->runSpeed, run / 2);
    EXPECT_FLOAT_EQ(raptor->walkSpeed, walk * 0.25f);
    EXPECT_FLOAT_EQ(raptor->navMeshAgent->speed, 0.5f);
    EXPECT_FLOAT_EQ(raptor->dissolve->materials[0]->GetColor().b, 1.0f);
    RunSeconds(1);
    // Hit again while still frozen. Halving again would give 5 / 2 = 2, and a second restore, here
    // or in the five seconds at the end, could push the speeds past their own values.
    raptor->SetHp(-5);
    EXPECT_EQ(raptor->runSpeed, run / 2);
    RunSeconds(4.2f);
    EXPECT_EQ(raptor->runSpeed, run);
    EXPECT_FLOAT_EQ(raptor->walkSpeed, walk);
    EXPECT_FLOAT_EQ(raptor->anim->Speed(), 1.0f);
    EXPECT_FLOAT_EQ(raptor->navMeshAgent->speed, static_cast<float>(run));
    RunSeconds(5);
    EXPECT_EQ(raptor->runSpeed, run);
    EXPECT_FLOAT_EQ(raptor->walkSpeed, walk);
}

TEST_F(DissolveAndHeadBarTest, BarAtThirtyOfFortyIsThreeQuartersWideAndHidesThreeSecondsAfterTheLastHit) {
    EnemyAI* raptor = Spawn(PropID::Z_Velociraptor, {0, 0, 0});
    ASSERT_NE(raptor, nullptr);
    HeadHPPanel* bar = raptor->hpPanel.Get();
    EXPECT_FALSE(bar->Shown());
    raptor->maxHp = 40;
    raptor->hp = 35;
    // 35 - 5 = 30 of 40, hence the factor 0.75 below.
    raptor->SetHp(-5);
    EXPECT_TRUE(bar->Shown());
    EXPECT_FLOAT_EQ(bar->Bar()->SizeDelta().x, bar->width * 0.75f);
    EXPECT_EQ(bar->text->text, "LV4 迅猛龙");
    RunSeconds(2);
    // Restarts the three seconds: at 2.5 after this hit, 4.5 after the first, the bar is still up,
    // and at 3.2 it is gone.
    raptor->SetHp(-1);
    RunSeconds(2.5f);
    EXPECT_TRUE(bar->Shown());
    RunSeconds(0.7f);
    EXPECT_FALSE(bar->Shown());
}

TEST_F(DissolveAndHeadBarTest, DeathShowsTheRebirthCountdownEverySecond) {
    EnemyAI* raptor = Spawn(PropID::Z_Velociraptor, {0, 0, 0});
    ASSERT_NE(raptor, nullptr);
    raptor->resetTime = 30;
    raptor->SetHp(-1000);
    HeadHPPanel* bar = raptor->hpPanel.Get();
    EXPECT_EQ(bar->timeText->text, "30 秒后重置");
    EXPECT_EQ(bar->state->text, "受伤...");
    EXPECT_TRUE(bar->GetTransform()->GetChild(1)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(bar->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
    RunSeconds(1.05f);
    EXPECT_EQ(bar->timeText->text, "29 秒后重置");
    EXPECT_FLOAT_EQ(bar->countImg->fillAmount, 1.0f);
    RunSeconds(1);
    EXPECT_EQ(bar->timeText->text, "28 秒后重置");
    // The fill runs one step behind the text: 30/30 beside 29 seconds, then 29/30 beside 28.
    EXPECT_NEAR(bar->countImg->fillAmount, 29.0f / 30, 1e-4f);
    // Six seconds after death, well past the three after which the bar hides for a mere hit.
    RunSeconds(4);
    EXPECT_TRUE(bar->Shown());
}
