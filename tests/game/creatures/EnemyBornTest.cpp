/*
 * Checks how spawn areas fill with creatures and share them through one pool. Entering an area, or
 * calling InitEnemy, starts a fill that runs over several frames; RecycleFarEnemies sends distant
 * creatures to the pool, from which a later spawn takes them again. The rule behind most tests is
 * that an area's count matches the creatures it answers for, whatever the order of entering,
 * leaving, recycling and killing. Many tests first put the player in a far corner so that creating
 * the area does not already set off a fill.
 */
#include "tests/game/creatures/CreatureFixture.h"

using engine::Vector3;
using KnapsackModule::PropID;

class EnemyBornTest : public CreatureFixture {
protected:
    // The pool is keyed by the kind's name, such as Z_DODO, and a creature waiting there may still
    // stand in the scene.
    int Pooled(const char* name) { return static_cast<int>(AssetsManager::instance->enemyDic[name].size()); }
};

TEST_F(EnemyBornTest, EnteringFillsOneCreatureAFrameUpToEachCount) {
    PlacePlayer({-40, 0, -40});
    // The last number of an entry is the count it starts with. Three raptors wanted with one
    // already counted leaves two to spawn, and two dodos with two counted leaves none, although
    // both counts end at their full number.
    EnemyBorn* area = Area({20, 0, 20}, 8, {{PropID::Z_Velociraptor, 3, 1}, {PropID::Z_DODO, 2, 2}});
    player->SetPlayerPosition({20, 0, 20}, Vector3::zero());
    int last = 0;
    for (int frame = 0; frame < 8; ++frame) {
        engine::Engine::Frame();
        const int now = CreaturesOf(PropID::Z_Velociraptor);
        // Stepping one frame at a time catches a burst: two raptors appearing in the same frame
        // would fail here even if the final number were right.
        EXPECT_LE(now - last, 1) << frame;
        last = now;
    }
    EXPECT_EQ(last, 2);
    EXPECT_EQ(CreaturesOf(PropID::Z_DODO), 0);
    EXPECT_EQ(area->enemyBorn[0].count, 3);
    EXPECT_EQ(area->enemyBorn[1].count, 2);
    EXPECT_FALSE(area->inits.IsRunning());
}

TEST_F(EnemyBornTest, ASecondEnterWhileFillingStartsNoSecondFill) {
    PlacePlayer({-40, 0, -40});
    EnemyBorn* area = Area({20, 0, 20}, 8, {{PropID::Z_DODO, 3, 0}});
    area->InitEnemy();
    // Comes while the first fill is still running. A second one beside it could go past the three
    // creatures wanted.
    area->InitEnemy();
    // The player's own trigger enters too, with its second collider.
    for (auto* collider : player->GetGameObject()->GetComponents<engine::Collider>())
        area->OnTriggerEnter(collider);
    engine::Engine::RunFrames(8);
    EXPECT_EQ(CreaturesOf(PropID::Z_DODO), 3);
    EXPECT_EQ(area->enemyBorn[0].count, 3);
}

TEST_F(EnemyBornTest, LeavingAndComingBackWithinReachSpawnsNothingNew) {
    PlacePlayer({-40, 0, -40});
    EnemyBorn* area = Area({20, 0, 20}, 8, {{PropID::Z_DODO, 2, 0}});
    PlacePlayer({20, 0, 20});
    engine::Engine::RunFrames(4);
    ASSERT_EQ(CreaturesOf(PropID::Z_DODO), 2);
    // Twenty units from the centre is outside the area but still near enough for the two dodos to
    // stay alive, so coming back finds the count full.
    PlacePlayer({20, 0, 40});
    PlacePlayer({20, 0, 20});
    engine::Engine::RunFrames(4);
    EXPECT_EQ(CreaturesOf(PropID::Z_DODO), 2);
    EXPECT_EQ(area->enemyBorn[0].count, 2);
    EXPECT_EQ(Pooled("Z_DODO"), 0);
}

TEST_F(EnemyBornTest, LeavingMidFillKeepsCountsAndPoolConsistent) {
    PlacePlayer({-40, 0, -40});
    EnemyBorn* area = Area({20, 0, 20}, 6, {{PropID::Z_DODO, 4, 0}});
    player->SetPlayerPosition({20, 0, 20}, Vector3::zero());
    // At no more than one creature a frame, two frames cannot complete the four that are wanted.
    engine::Engine::RunFrames(2);
    // Out of the box in the middle of the fill.
    player->SetPlayerPosition({20, 0, 40}, Vector3::zero());
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(area->inits.IsRunning());
    const int living = CreaturesOf(PropID::Z_DODO);
    EXPECT_LT(living, 4);
    // The count must follow the creatures that really appeared. Had all four been counted at the
    // start of the fill, coming back would not top the area up.
    EXPECT_EQ(area->enemyBorn[0].count, living);
    // Back in: the area tops up to its count exactly.
    PlacePlayer({20, 0, 20});
    engine::Engine::RunFrames(6);
    EXPECT_EQ(CreaturesOf(PropID::Z_DODO), 4);
    EXPECT_EQ(area->enemyBorn[0].count, 4);
}

TEST_F(EnemyBornTest, FarCreaturesGoBackToThePoolOnceAndTheirAreaCountsThemOut) {
    PlacePlayer({-40, 0, -40});
    EnemyBorn* area = Area({20, 0, 20}, 6, {{PropID::Z_DODO, 2, 0}});
    PlacePlayer({20, 0, 20});
    engine::Engine::RunFrames(4);
    ASSERT_EQ(area->enemyBorn[0].count, 2);
    // Lowers the distance beyond which a creature counts as far, so that the player's next
    // position is well past it.
    area->cameraDis = 5;
    PlacePlayer({-50, 0, -50});
    area->RecycleFarEnemies();
    EXPECT_EQ(Pooled("Z_DODO"), 2);
    EXPECT_EQ(area->enemyBorn[0].count, 0);
    // A second leave finds them still waiting: no second entry, no count below what it is.
    area->RecycleFarEnemies();
    EXPECT_EQ(Pooled("Z_DODO"), 2);
    EXPECT_EQ(area->enemyBorn[0].count, 0);
}

TEST_F(EnemyBornTest, ReuseByItsOwnAreaStaysWithoutFadeAndByAnotherMovesAndFades) {
    PlacePlayer({-40, 0, -40});
    EnemyBorn* home = Area({20, 0, 20}, 6, {{PropID::Z_DODO, 1, 0}});
    EnemyBorn* other = Area({-20, 0, 20}, 6, {{PropID::Z_DODO, 1, 0}});
    EnemyAI* dodo = Spawn(PropID::Z_DODO, {20, 0, 20}, home);
    // Waits out the fade of the first spawn, which takes about three seconds, so that full opacity
    // below is not a leftover of it.
    RunSeconds(3.5f);
    ASSERT_TRUE(AssetsManager::instance->RecycleEnemy("Z_DODO", dodo->GetGameObject()));
    const Vector3 where = dodo->GetTransform()->Position();
    // Asks for a point about 7 units away, yet the dodo must stay put: for its own area the
    // requested position is ignored.
    EXPECT_EQ(Spawn(PropID::Z_DODO, {25, 0, 25}, home), dodo);
    EXPECT_LT(Vector3::Distance(dodo->GetTransform()->Position(), where), 0.2f);
    for (const auto& material : dodo->dissolve->materials)
        EXPECT_FLOAT_EQ(material->GetColor().a, 1.0f);

    ASSERT_TRUE(AssetsManager::instance->RecycleEnemy("Z_DODO", dodo->GetGameObject()));
    EXPECT_EQ(Spawn(PropID::Z_DODO, {-20, 0, 20}, other), dodo);
    EXPECT_LT(Vector3::Distance(dodo->GetTransform()->Position(), {-20, 0, 20}), 0.5f);
    // The creature now belongs to the area that took it, so later changes are counted there.
    EXPECT_EQ(dodo->enemyBornCtr, other);
    ASSERT_FALSE(dodo->dissolve->materials.empty());
    // A move to another area starts invisible, is partly faded in after 1.5 seconds and is fully
    // opaque by 3.2.
    EXPECT_FLOAT_EQ(dodo->dissolve->materials[0]->GetColor().a, 0.0f);
    RunSeconds(1.5f);
    const float half = dodo->dissolve->materials[0]->GetColor().a;
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.95f);
    RunSeconds(1.7f);
    EXPECT_FLOAT_EQ(dodo->dissolve->materials[0]->GetColor().a, 1.0f);
}

TEST_F(EnemyBornTest, APooledCreatureIsHandedOutOnceAndActive) {
    EnemyAI* dodo = Spawn(PropID::Z_DODO, {10, 0, 10});
    ASSERT_TRUE(AssetsManager::instance->RecycleEnemy("Z_DODO", dodo->GetGameObject()));
    // The creature is already waiting, so it is refused; a second entry could hand the same object
    // to two spawns.
    EXPECT_FALSE(AssetsManager::instance->RecycleEnemy("Z_DODO", dodo->GetGameObject()));
    // Switched off by hand to show that being handed out turns it on again.
    dodo->GetGameObject()->SetActive(false);
    EnemyAI* first = Spawn(PropID::Z_DODO, {12, 0, 12});
    // The pool is empty by now, so this one has to be a new object.
    EnemyAI* second = Spawn(PropID::Z_DODO, {14, 0, 14});
    EXPECT_EQ(first, dodo);
    EXPECT_NE(second, dodo);
    EXPECT_TRUE(dodo->GetGameObject()->ActiveSelf());
    EXPECT_EQ(dodo->aiState, AIState::Patrol);
}

TEST_F(EnemyBornTest, AnAreaOffTheMeshGivesUpItsPointsInsteadOfHanging) {
    Vector3 point;
    // No mesh lies around this centre, so the search has to end and report failure instead of
    // trying on without limit.
    EXPECT_FALSE(EnemyBorn::RandomPoint({500, 0, 500}, 5, point));
    EXPECT_TRUE(EnemyBorn::RandomPoint({0, 0, 0}, 0.5f, point));
    EnemyBorn* lost = Area({500, 0, 500}, 5, {{PropID::Z_DODO, 2, 0}});
    lost->InitEnemy();
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(lost->inits.IsRunning());
    // A creature that found no place is not counted, even though two were wanted.
    EXPECT_EQ(lost->enemyBorn[0].count, 0);
}

TEST_F(EnemyBornTest, APooledCreatureKilledWhereItStoodIsNotHandedOutAndItsAreaNeverKeepsMore) {
    PlacePlayer({-40, 0, -40});
    EnemyBorn* home = Area({20, 0, 20}, 6, {{PropID::Z_DODO, 1, 0}});
    EnemyBorn* other = Area({-20, 0, 20}, 6, {{PropID::Z_DODO, 1, 0}});
    PlacePlayer({20, 0, 20});
    engine::Engine::RunFrames(4);
    PlacePlayer({-20, 0, 20});
    engine::Engine::RunFrames(4);
    ASSERT_EQ(CreaturesOf(PropID::Z_DODO), 2);
    // Far from the player both go back to the pool, the home one first; both areas count them out.
    home->cameraDis = other->cameraDis = 5;
    PlacePlayer({-50, 0, -50});
    home->RecycleFarEnemies();
    ASSERT_EQ(Pooled("Z_DODO"), 2);
    EnemyAI* pooled = AssetsManager::instance->enemyDic["Z_DODO"].front()->GetComponent<EnemyAI>();
    ASSERT_EQ(pooled->enemyBornCtr, home);
    // The player walks up to it, still standing where it was, and kills it.
    pooled->SetHp(-1000);
    ASSERT_EQ(pooled->aiState, AIState::Die);
    // The home area fills again meanwhile: it takes a live one, not the corpse.
    home->cameraDis = EnemyBorn::kCameraDis;
    PlacePlayer({20, 0, 20});
    home->InitEnemy();
    engine::Engine::RunFrames(4);
    EXPECT_EQ(pooled->aiState, AIState::Die);
    EXPECT_EQ(home->enemyBorn[0].count, 1);
    // Leaves out dead creatures, so a corpse cannot pass for the live one that the area is
    // allowed.
    const auto living = [this] {
        int n = 0;
        for (int i = 0; i < enemyList->GetTransform()->ChildCount(); ++i)
            if (auto* ai = enemyList->GetTransform()->GetChild(i)->GetComponent<EnemyAI>();
                ai && ai->prop == PropID::Z_DODO && ai->aiState != AIState::Die)
                ++n;
        return n;
    };
    EXPECT_EQ(living(), 1);
    // Its rebirth comes and goes without adding to the area.
    RunSeconds(static_cast<float>(pooled->resetTime) + 1);
    EXPECT_EQ(living(), 1);
    EXPECT_EQ(home->enemyBorn[0].count, 1);
}
