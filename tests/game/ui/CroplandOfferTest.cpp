/*
 * Walks the player up to an untilled field and checks whether the pop-up offers to till it.
 * Standing there sets the current building type in both tests, but the offer appears only when the
 * guide's current mission asks for a cropland. Accepting it takes the gold, unlocks the field in
 * the save and ends the guide's mission.
 */
#include "content/world/CampBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/missions/MissonGuide.h"
#include "game/ui/PopUpPanel.h"
#include "tests/game/building/BuildingFixture.h"

using engine::GameObject;
using KnapsackModule::PropID;

namespace {

// Six untilled fields in a row at z = 10, and the player with 600 gold.
class CroplandOffer : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        fields = GameObject::Create("croplands");
        castaway::CampLayout camp;
        // Fields stand 3.5 apart, so field 1 is at x = 3.5 and field 5 at x = 17.5.
        for (int i = 0; i < 6; ++i)
            camp.croplands.push_back({3.5f * static_cast<float>(i), 0, 10});
        castaway::CampBuilder::BuildCroplands(fields->GetTransform(), camp);
        build->croplands = fields->GetTransform();
        // UpdateGold takes a change and not a total, hence the difference from what the save
        // holds.
        dataManager->UpdateGold(600 - Save().gold);
        guide = GameObject::Create("Guide")->AddComponent<MissonGuide>();
        engine::Engine::RunFrames(1);
    }

    // Null covers both a pop-up that was never created and one that is hidden.
    PopUpPanel* Offer() {
        GameObject* popUp = UIManager::GetExistUIPanel(PathData::UIPanel_PopUpPanel);
        return popUp && popUp->ActiveSelf() ? popUp->GetComponent<PopUpPanel>() : nullptr;
    }

    GameObject* fields = nullptr;
    MissonGuide* guide = nullptr;
};

TEST_F(CroplandOffer, WalkingOntoAFieldTheMissionAsksForOffersToTillIt) {
    JsonDataModule::MissionData mission;
    mission.missionPropID = PropID::B_Cropland;
    guide->currentMissonData = mission;
    // One unit short of field 1, so the index checked below is 1. The price of 250 leaves 350 of
    // the 600 gold.
    MovePlayer({3.5f, 0, 9});
    EXPECT_EQ(build->currentType, BuildingType::Cropland);
    PopUpPanel* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->hint->text, "是否花费250金币开垦这块农田？");
    offer->OnButtonClick(PopUpPanel::kOkButton);
    engine::Engine::RunFor(0.5f);
    EXPECT_TRUE(Save().croplandUnlockArr[1]);
    EXPECT_EQ(Save().gold, 350);
    EXPECT_EQ(fields->GetTransform()->GetChild(1)->GetGameObject()->name, "B_Cropland");
    EXPECT_FALSE(guide->currentMissonData) << "the guide ends with the offer";
}

TEST_F(CroplandOffer, WithoutTheMissionWalkingOntoAFieldOffersNothing) {
    MovePlayer({3.5f, 0, 9});
    EXPECT_EQ(build->currentType, BuildingType::Cropland);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(Save().gold, 600);
}

} // namespace
