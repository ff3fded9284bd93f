#include "content/player/CastawayFade.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CalculateUtils.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using KnapsackModule::PropID;

class CastawayTest : public PlayerFixture {
protected:
    float Height(const char* part) const {
        return CalculateUtils::FindChlidInAll(player->GetTransform(), part)->Position().y;
    }
    engine::Transform* Hand() const {
        return CalculateUtils::FindChlidInAll(player->GetTransform(), "hand_R");
    }
};

TEST_F(CastawayTest, ADeadCastawayLiesOnTheGround) {
    EXPECT_GT(Height("head"), 1.4f);
    player->Die();
    engine::Engine::RunFor(2);
    EXPECT_LT(Height("head"), 0.5f);
    EXPECT_LT(Height("hips"), 0.4f);
    EXPECT_LT(Height("hand_R"), 0.5f);
}

TEST_F(CastawayTest, AnAxeIsHeldInTheHandAndRaisedOverTheHeadBeforeItFalls) {
    Equip(0, PropID::W_Iron_Axe);
    HoldMainWeapon();
    engine::Engine::RunFrames(2);
    engine::Transform* axe = player->weaponParent->Find("W_Iron_Axe");
    ASSERT_TRUE(axe && axe->GetGameObject()->ActiveSelf());
    EXPECT_LT(engine::Vector3::Distance(axe->Position(), Hand()->Position()), 0.01f);
    const float resting = Height("hand_R");
    player->Atk();
    // Wound up a quarter into the swing, struck and back down by its end.
    engine::Engine::RunFor(0.22f);
    EXPECT_GT(Height("hand_R"), Height("head"));
    engine::Engine::RunFor(1.2f);
    EXPECT_NEAR(Height("hand_R"), resting, 0.1f);
    EXPECT_LT(engine::Vector3::Distance(axe->Position(), Hand()->Position()), 0.01f);
}

TEST_F(CastawayTest, TheFigureFadesWhileItHidesTheCreatureFacedAndNotOtherwise) {
    auto* fade = player->GetComponent<CastawayFade>();
    ASSERT_NE(fade, nullptr);
    engine::GameObject* creature = engine::GameObject::Create("Z_Dodo");
    const engine::Transform* body = player->GetTransform();
    creature->GetTransform()->SetPosition(body->Position() + body->Forward() * 2);
    player->currentEnemy = creature;
    engine::Engine::RunFor(1);
    EXPECT_FLOAT_EQ(fade->opacity, CastawayFade::kSeeThrough);
    const auto* part = CalculateUtils::FindChlidInAll(player->GetTransform(), "chest")
                           ->GetGameObject()
                           ->GetComponent<engine::MeshRenderer>();
    EXPECT_FLOAT_EQ(part->SharedMaterial()->GetColor().a, CastawayFade::kSeeThrough);
    // Off to the side the creature is in plain sight.
    creature->GetTransform()->SetPosition(body->Position() + body->Right() * 4 + body->Forward() * 2);
    engine::Engine::RunFor(1);
    EXPECT_FLOAT_EQ(fade->opacity, 1);
    EXPECT_FLOAT_EQ(part->SharedMaterial()->GetColor().a, 1);
}

} // namespace
