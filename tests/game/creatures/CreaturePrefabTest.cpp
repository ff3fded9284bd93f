/*
 * Checks that creature prefabs have the layout the gameplay code reaches into by index and by
 * name. Enemies and mounts are instantiated for the listed looks, and their children, colliders,
 * clips and saddles are examined. Other tests build figures directly to compare heights, or spawn
 * a raptor and play clips to see its flags and pose change. The measurements of figures go through
 * child 1, the model, so that index matters to nearly everything here.
 */
#include "tests/game/creatures/CreatureFixture.h"

#include "content/creatures/CreatureLook.h"
#include "game/creatures/BossAI.h"
#include "game/creatures/ModelBounds.h"

#include <algorithm>
#include <cmath>

using KnapsackModule::PropID;

class CreaturePrefabTest : public CreatureFixture {};

TEST_F(CreaturePrefabTest, EveryKindHasAPrefabLaidOutAsTheCreatureCodeExpects) {
    for (const castaway::CreatureLook& look : castaway::CreatureLooks()) {
        const std::string name(KnapsackModule::EnumName(look.kind));
        // Adds the kind to every failure message below. A failing ASSERT returns from the whole
        // test, so kinds later in the list go unchecked, while a failing EXPECT lets the loop
        // carry on.
        SCOPED_TRACE(name);
        engine::GameObject* creature = engine::Resources::Instantiate("Enemy/" + name);
        ASSERT_NE(creature, nullptr);
        engine::Transform* t = creature->GetTransform();
        const bool boss = EnemyAI::IsBossKind(look.kind);
        // A boss has its four scene points after the creature's own six children.
        ASSERT_EQ(t->ChildCount(), boss ? 10 : 6);
        // Child order is part of the contract: 0 holds the head panel, 1 the model and 4 the blood
        // point. Inserting a child ahead of them shifts the indices.
        EXPECT_NE(t->GetChild(0)->GetComponent<HeadHPPanel>(), nullptr);
        EXPECT_EQ(t->GetChild(1)->name, "Model");
        EXPECT_GT(ModelBounds::Height(t->GetChild(1)), 0.1f);
        EXPECT_EQ(t->GetChild(4)->name, "BloodPoint");
        EXPECT_EQ(creature->GetComponent<BossAI>() != nullptr, boss);
        if (auto* bossAI = creature->GetComponent<BossAI>()) {
            EXPECT_EQ(bossAI->hurtPoint->name, "HurtPoint");
            EXPECT_EQ(bossAI->shotPoint->name, "ShotPoint");
            EXPECT_EQ(bossAI->headEffect->name, "HeadEffect");
            EXPECT_EQ(bossAI->smokePoint->name, "SmokePoint");
            for (const char* clip : {"Skill", "Bellow", "Dizzy"})
                EXPECT_TRUE(creature->GetComponent<engine::Animator>()->Controller()->HasClip(clip)) << clip;
        }
        auto* ai = creature->GetComponent<EnemyAI>();
        ASSERT_NE(ai, nullptr);
        EXPECT_EQ(ai->prop, look.kind);
        EXPECT_TRUE(ai->AICollider && !ai->AICollider->IsTrigger());
        EXPECT_TRUE(ai->AITrigger && ai->AITrigger->IsTrigger());
        EXPECT_EQ(ai->AICollider->GetGameObject()->tag, "Enemy");
        EXPECT_NE(creature->GetComponent<engine::NavMeshAgent>(), nullptr);
        const auto* controller = creature->GetComponent<engine::Animator>()->Controller();
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(controller->Problems().empty());
        for (const char* clip : {"Idle_1", "Walk_1", "Atk_1", "Hurt", "Die"})
            EXPECT_TRUE(controller->HasClip(clip)) << clip;
        // Comparing for equality checks both directions: the two fliers must have the clip, and a
        // ground kind must not.
        EXPECT_EQ(controller->HasClip("Fly_01"),
                  look.kind == PropID::Z_Pterosaur || look.kind == PropID::Z_FieryDragon);
        // Only the fiery dragon may have both clips; another kind with just one of them still
        // passes.
        EXPECT_EQ(controller->HasClip("TakeOff") && controller->HasClip("Land"),
                  look.kind == PropID::Z_FieryDragon);
        EXPECT_FALSE(ai->dissolve->materials.empty());
    }
}

TEST_F(CreaturePrefabTest, FiguresAreSizedFromTheirKind) {
    auto height = [](PropID kind) {
        engine::GameObject* c = castaway::BuildCreature(kind);
        return ModelBounds::Height(c->GetTransform()->GetChild(1));
    };
    // Only proportions are fixed, not absolute sizes: with a raptor of 1.5, the herbivore would
    // have to be taller than 3.
    EXPECT_GT(height(PropID::Z_HerbivorousDragon), 2 * height(PropID::Z_Velociraptor));
    EXPECT_GT(height(PropID::Z_T_Rex), height(PropID::Z_Velociraptor));
    EXPECT_GT(height(PropID::Z_Velociraptor), height(PropID::Z_DODO));
    engine::GameObject* flier = castaway::BuildCreature(PropID::Z_Pterosaur);
    EXPECT_NE(flier->GetTransform()->GetChild(1)->Find("Wing_L"), nullptr);
    EXPECT_NE(flier->GetTransform()->GetChild(1)->Find("Wing_R"), nullptr);
}

TEST_F(CreaturePrefabTest, AttackAndHurtEventsReachTheCreature) {
    EnemyAI* raptor = Spawn(PropID::Z_Velociraptor, {0, 0, 0});
    ASSERT_NE(raptor, nullptr);
    // Two metres ahead is inside the raptor's reach, as its atkDis of 320 is in centimetres, or
    // 3.2 metres.
    PlacePlayer(raptor->GetTransform()->Position() + raptor->GetTransform()->Forward() * 2);
    raptor->attackTarget = player->GetGameObject();
    // Whatever it had begun on seeing the player ends here.
    raptor->StopAllActions();
    raptor->SetEnemyState(AIState::Attack);
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(raptor->isAttack);
    // The hurt reaction is held back while the attack plays. The flag has to return once the
    // raptor is chasing again, or the hit further down would not show.
    EXPECT_FALSE(raptor->canShowHurt);
    ASSERT_TRUE(RunUntil(raptor, AIState::Chase, 2));
    EXPECT_TRUE(raptor->canShowHurt);
    // SetHp takes a change, not a new total: -1 removes one point, enough for the hurt reaction
    // but far from killing.
    raptor->SetHp(-1);
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(raptor->isHurtting);
    ASSERT_TRUE(RunUntil(raptor, AIState::Chase, 2));
    EXPECT_FALSE(raptor->isHurtting);
}

TEST_F(CreaturePrefabTest, AWalkingRaptorSwingsItsLegsAndADeadOneLiesOnItsSide) {
    EnemyAI* raptor = Spawn(PropID::Z_Velociraptor, {20, 0, 20});
    ASSERT_NE(raptor, nullptr);
    // With the AI component off, its own updates do not choose a clip over those played by hand
    // below.
    raptor->SetEnabled(false);
    engine::Transform* model = raptor->GetTransform()->GetChild(1);
    engine::Transform* leg = model->Find("Leg_0");
    ASSERT_NE(leg, nullptr);
    const engine::Quaternion rest = leg->LocalRotation();
    const float restY = model->LocalPosition().y;

    // The last argument is the normalised start time, so 0.25 begins a quarter of the way through
    // the clip.
    raptor->anim->Play("Walk_1", 0, 0.25f);
    engine::Engine::RunFrames(1);
    EXPECT_GT(engine::Quaternion::Angle(leg->LocalRotation(), rest), 10.0f) << "a quarter into the stride";

    raptor->anim->Play("Die", 0, 0);
    engine::Engine::RunFrames(90);
    EXPECT_NEAR(engine::Quaternion::Angle(leg->LocalRotation(), rest), 0.0f, 0.01f);
    // After a quarter turn about z the model's width stands upright. A body 0.6 wide then needs
    // its centre raised to keep its lower side out of the ground.
    EXPECT_NEAR(model->LocalEulerAngles().z, 90.0f, 0.5f);
    EXPECT_GT(model->LocalPosition().y, restY + 0.1f) << "lifted by half its width, not sunk into the ground";

    // Idle has to undo both the roll and the lift, because a dead creature's object is used again
    // after its rebirth.
    raptor->anim->Play("Idle_1", 0, 0);
    engine::Engine::RunFrames(1);
    EXPECT_NEAR(model->LocalEulerAngles().z, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(model->LocalPosition().y, restY);
}

namespace {

// The world height of the top of a sphere, capsule lying down or cube part (the unit meshes are half a
// unit from their centre across).
float TopOf(const engine::Transform* part, bool cube) {
    const engine::Matrix4x4 m = part->LocalToWorldMatrix();
    // Row 1 of the matrix tells how much each local axis adds to world height. A cube reaches
    // highest at a corner, so the absolute values add up; a round part takes the length of the
    // row. Rolled by 45 degrees at unit scale, a cube reaches 1.414 and a sphere 1, which puts
    // their tops 0.707 and 0.5 above the centre.
    const float reach = cube ? std::abs(m(1, 0)) + std::abs(m(1, 1)) + std::abs(m(1, 2))
                             : std::sqrt(m(1, 0) * m(1, 0) + m(1, 1) * m(1, 1) + m(1, 2) * m(1, 2));
    return m(1, 3) + reach * 0.5f;
}

} // namespace

TEST_F(CreaturePrefabTest, EveryMountsSaddleLiesOnItsBackWithTheRiderOnTop) {
    int mounts = 0;
    for (const castaway::CreatureLook& look : castaway::CreatureLooks()) {
        const std::string name(KnapsackModule::EnumName(look.kind));
        SCOPED_TRACE(name);
        engine::GameObject* mount = engine::Resources::Instantiate("Mount/" + name);
        // A kind without a mount prefab cannot be ridden and is skipped; the count after the loop
        // keeps the test from passing with nothing checked.
        if (!mount) continue;
        ++mounts;
        engine::Transform* model = mount->GetTransform()->Find("Model");
        ASSERT_NE(model, nullptr);
        // The croc plan has a box for a body, the others a rounded one, so the reach is computed
        // differently.
        float back = TopOf(model->Find("Body"), look.plan == castaway::BodyPlan::Croc);
        if (const engine::Transform* wool = model->Find("Wool")) back = std::max(back, TopOf(wool, false));
        const engine::Transform* saddle = model->Find("Saddle");
        // Mirrors the top through the centre: a saddle centred at 1.5 with its top at 1.6 has its
        // bottom at 1.4.
        const float bottom = 2 * saddle->Position().y - TopOf(saddle, true);
        // Sunk a little into the back: neither floating over it nor buried in it.
        EXPECT_LT(bottom, back);
        // The allowed depth grows with the figure: a look of height 2 lets the saddle sink by less
        // than 0.2.
        EXPECT_GT(bottom, back - look.height * 0.1f);
        const engine::Transform* seat = mount->GetTransform()->Find("RidePoint");
        ASSERT_NE(seat, nullptr);
        EXPECT_NEAR(seat->Position().y, TopOf(saddle, true), 0.02f) << "the rider sits on the saddle";
    }
    EXPECT_GE(mounts, 5);
}
