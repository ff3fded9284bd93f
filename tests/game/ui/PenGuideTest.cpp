/*
 * Walks the player into the camp's pen and checks whether its upgrade screen opens. The same step
 * is taken with and without a mission that asks for the pen, so the mission held by the guide is
 * the only difference. The pen has to be built before the player moves.
 */
#include "content/world/CampBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/missions/MissonGuide.h"
#include "game/ui/UpgradeBuildPanel.h"
#include "tests/game/building/BuildingFixture.h"

using engine::GameObject;
using KnapsackModule::PropID;

namespace {

// The camp's pen (level 1) at z = 12 and the mission guide.
class PenGuide : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        castaway::CampLayout camp;
        camp.pen = {0, 0, 12};
        castaway::CampBuilder::BuildPen(1, camp);
        guide = GameObject::Create("Guide")->AddComponent<MissonGuide>();
        engine::Engine::RunFrames(1);
    }
    // A screen that exists but is hidden counts as not open.
    static GameObject* Upgrade() {
        GameObject* screen = UIManager::GetExistUIPanel(PathData::UIPanel_UpgradeBuildPanel);
        return screen && screen->ActiveSelf() ? screen : nullptr;
    }

    MissonGuide* guide = nullptr;
};

TEST_F(PenGuide, WalkingIntoThePenTheMissionAsksForOpensItsUpgrade) {
    JsonDataModule::MissionData mission;
    mission.missionPropID = PropID::B_Rail;
    guide->currentMissonData = mission;
    // One unit short of the pen's centre at z = 12, which is close enough to count as entering it.
    MovePlayer({0, 0, 11});
    EXPECT_EQ(build->currentType, BuildingType::Rail);
    GameObject* screen = Upgrade();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetComponent<UpgradeBuildPanel>()->title->text, "1级兽栏");
    EXPECT_FALSE(guide->currentMissonData) << "the upgrade screen ends the guide";
}

TEST_F(PenGuide, WithoutTheMissionWalkingIntoThePenOpensNothing) {
    MovePlayer({0, 0, 11});
    // The pen was reached all the same, so the missing screen is not due to a walk that fell
    // short.
    EXPECT_EQ(build->currentType, BuildingType::Rail);
    EXPECT_EQ(Upgrade(), nullptr);
}

} // namespace
