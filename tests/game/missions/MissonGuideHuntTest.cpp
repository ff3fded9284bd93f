/*
 * Starts a hunting guide beside two creatures of different kinds and checks which one it points at
 * and whose death ends it. The fixture prepares the player, the guide's view of the scene and the
 * guide itself, and Guide() then begins a hunt for one kind. The test reads the guide's target
 * after one frame and its current mission after each kill.
 */
#include "game/missions/MissonGuide.h"
#include "game/ui/SceneGuideWorld.h"
#include "tests/game/creatures/CreatureFixture.h"

using JsonDataModule::MissionData;
using KnapsackModule::PropGetType;
using KnapsackModule::PropID;

namespace {

class MissonGuideHuntTest : public CreatureFixture {
protected:
    void SetUp() override {
        CreatureFixture::SetUp();
        dataManager->saveModuleData.guideStep = 13;
        // Named as the game scene names it; the guide measures from it.
        player->GetGameObject()->name = "Player";
        // The guide reads creature kinds through the screens' view of the scene.
        static SceneGuideWorld sceneWorld;
        GuideWorld::Install(sceneWorld);
        guide = engine::GameObject::Create("Guide")->AddComponent<MissonGuide>();
    }
    void Guide(PropID kind) {
        MissionData hunt;
        hunt.missionPropID = kind;
        hunt.propGetType = PropGetType::Hunting;
        guide->StartGuide(hunt);
    }

    MissonGuide* guide = nullptr;
};

TEST_F(MissonGuideHuntTest, KillingACreatureOfTheHuntedKindEndsTheGuideAndAnotherKindDoesNot) {
    EnemyAI* dodo = Spawn(PropID::Z_DODO, {4, 0, 4});
    EnemyAI* cow = Spawn(PropID::Z_Cow, {-4, 0, 4});
    ASSERT_TRUE(dodo && cow);
    Guide(PropID::Z_DODO);
    engine::Engine::Frame();
    EXPECT_EQ(guide->guideTarget.Get(), dodo->GetTransform());

    // The cow dies first, so a guide that ended on just any creature's death would fail at the
    // next line.
    cow->SetHp(-1000);
    EXPECT_TRUE(guide->currentMissonData);
    dodo->SetHp(-1000);
    EXPECT_FALSE(guide->currentMissonData);
    EXPECT_FALSE(guide->guideTarget);
}

} // namespace
