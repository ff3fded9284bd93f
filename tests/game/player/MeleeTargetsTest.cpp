/*
 * Checks which creatures a melee swing or the flamethrower reaches. GetOptionalEnamy takes a reach
 * in centimetres, looks through the scene's living and fallen lists and fills the player's
 * optionalEnemys with the nearest first. The tests place creatures by their offset from the
 * player, call it and compare names in order, or let AtkTakeEvent do the search and compare
 * health.
 */
#include "content/effects/EffectContent.h"
#include "game/creatures/EnemyAI.h"
#include "game/player/FixParticlePos.h"
#include "game/scene/GameScene.h"
#include "tests/game/player/PlayerFixture.h"

using engine::GameObject;
using engine::Vector3;
using KnapsackModule::PropID;

namespace {

// Creatures in the scene's living and fallen lists round a player at the origin facing +z.
class MeleeTargetsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        castaway::InstallEffectContent();
        dieList = GameObject::Create("DieEnemys");
        GameObject* holder = GameObject::Create("GameScene");
        // The holder is inactive while its fields are filled, so the scene component becomes
        // active with the player and both lists already in place.
        holder->SetActive(false);
        auto* scene = holder->AddComponent<GameScene>();
        scene->player = player;
        scene->enemyList = enemyList->GetTransform();
        scene->dieList = dieList->GetTransform();
        holder->SetActive(true);
        MovePlayer({0, 0, 0});
        weapons = player->GetComponent<WeaponCtrl>();
    }
    EnemyAI* Creature(const std::string& name, Vector3 at, bool fallen = false, bool downed = false) {
        GameObject* root = GameObject::Create(name, (fallen ? dieList : enemyList)->GetTransform());
        root->GetTransform()->SetPosition(player->GetTransform()->Position() + at);
        GameObject* body = GameObject::Create("model", root->GetTransform());
        body->layer = engine::LayerMask::NameToLayer("Enemy");
        auto* ai = root->AddComponent<EnemyAI>();
        ai->SetEnabled(false); // stands still
        ai->isDying = downed;
        return ai;
    }
    std::vector<std::string> Targets() const {
        std::vector<std::string> names;
        for (const auto& enemy : player->optionalEnemys)
            names.push_back(enemy ? enemy->name : "<gone>");
        return names;
    }

    GameObject* dieList = nullptr;
    WeaponCtrl* weapons = nullptr;
};

TEST_F(MeleeTargetsTest, NearestFirstWithEquallyNearOnesInSceneOrder) {
    Creature("far", {0, 0, 2.5f});
    Creature("left", {-1.2f, 0, 0});
    Creature("out", {0, 0, 3.2f});
    Creature("right", {1.2f, 0, 0});
    Creature("front", {0, 0, 0.5f});
    // 300 is a reach of 3 m, which leaves out the creature at 3.2. Left and right are both 1.2
    // away and keep the order in which they were created.
    weapons->GetOptionalEnamy(300);
    EXPECT_EQ(Targets(), (std::vector<std::string>{"front", "left", "right", "far"}));
    // Reach keeps fractions of a metre.
    weapons->GetOptionalEnamy(250);
    EXPECT_EQ(Targets(), (std::vector<std::string>{"front", "left", "right", "far"}));
    // The limit itself is included: 2.5 m lies within 250 and just outside 249.
    weapons->GetOptionalEnamy(249);
    EXPECT_EQ(Targets(), (std::vector<std::string>{"front", "left", "right"}));
}

TEST_F(MeleeTargetsTest, ADownedCreatureInReachIsATargetAndADeadOneIsNot) {
    Creature("downed", {0, 0, 1}, true, true);
    Creature("dead", {0, 0, 0.5f}, true, false);
    Creature("living", {1.5f, 0, 0});
    // It is the nearest creature of all, so it would head the list if inactive ones were not
    // skipped.
    Creature("inactive", {0, 0, 0.3f})->GetGameObject()->SetActive(false);
    // Something in the fallen list that is no creature is passed over.
    GameObject::Create("Marker", dieList->GetTransform())->GetTransform()->SetPosition({0, 0, 0.2f});
    Creature("downedToo", {0, 0, 1.8f}, true, true);
    weapons->GetOptionalEnamy(200);
    // The distances 1, 1.5 and 1.8 alternate between the two lists, so both have to be merged
    // before sorting.
    EXPECT_EQ(Targets(), (std::vector<std::string>{"downed", "living", "downedToo"}));
}

TEST_F(MeleeTargetsTest, AMeleeSwingHitsEveryListedCreatureInReach) {
    Equip(0, PropID::W_Rock_Axe);
    HoldMainWeapon();
    EnemyAI* first = Creature("first", {0, 0, 0.8f});
    EnemyAI* second = Creature("second", {-0.8f, 0, 0});
    first->hp = second->hp = 100;
    // The swing finds its targets itself; nothing has filled the list before. Each creature loses
    // the full 10, so the damage is not shared out among them.
    player->AtkTakeEvent();
    EXPECT_EQ(player->optionalEnemys.size(), 2u);
    EXPECT_EQ(first->hp, 90);
    EXPECT_EQ(second->hp, 90);
}

TEST_F(MeleeTargetsTest, FlameParticlesSetACreatureBurningOnlyWhenItIsNotBurning) {
    Equip(0, PropID::W_Flamethrower);
    HoldMainWeapon();
    EnemyAI* creature = Creature("Z_Dodo", {0, 0, 3});
    creature->hp = 200;
    auto* flame = weapons->flamethrowerEffect->GetComponent<FixParticlePos>();
    ASSERT_NE(flame, nullptr);
    // Child 0 is the model on the Enemy layer. The collision reports this body, and the creature
    // has to be found from it on the parent object.
    GameObject* body = creature->GetTransform()->GetChild(0)->GetGameObject();
    flame->OnParticleCollision(body);
    EXPECT_TRUE(creature->isBorn);
    ASSERT_TRUE(creature->fireEffectObj);
    const GameObject* fire = creature->fireEffectObj.Get();
    // The first contact costs 15 of the 200. The second must bring neither a new fire object nor
    // further damage while the first fire burns.
    EXPECT_EQ(creature->hp, 185);
    flame->OnParticleCollision(body);
    EXPECT_EQ(creature->fireEffectObj.Get(), fire);
    EXPECT_EQ(creature->hp, 185);
    // Objects that are no creatures are ignored.
    flame->OnParticleCollision(ground);
}

} // namespace
