/*
 * Checks the vegetable models on a tilled field, first through the forge panel by planting,
 * waiting and collecting, then by writing the record's slots directly. The crop in a slot of
 * AutoYieldDataArr decides which model the Cropland component puts on the plot of the same index.
 * Models are looked up by the plot position they stand on, so a model in the wrong place counts as
 * missing.
 */
#include "content/world/CampBuilder.h"
#include "game/building/Cropland.h"
#include "game/core/PathData.h"
#include "game/ui/ForgePanel.h"
#include "game/ui/ItemGrid.h"
#include "game/ui/KnapsackList.h"
#include "tests/game/building/BuildingFixture.h"

using engine::GameObject;
using engine::Transform;
using KnapsackModule::PropID;

namespace {

// The camp's six fields in a row, the first one tilled, and pumpkin and carrot seeds in the pocket.
class CroplandModelsTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        fields = GameObject::Create("croplands");
        castaway::CampLayout camp;
        // Six fields, since UpdateCropland changes nothing when the number of fields differs from
        // the number of unlock flags.
        for (int i = 0; i < 6; ++i)
            camp.croplands.push_back({3.5f * static_cast<float>(i), 0, 10});
        castaway::CampBuilder::BuildCroplands(fields->GetTransform(), camp);
        build->croplands = fields->GetTransform();
        // The flag has to be set before UpdateCropland, which goes by it; the field gets tilled
        // this way without paying gold.
        Save().croplandUnlockArr[0] = true;
        build->UpdateCropland();
        engine::Engine::RunFrames(1);
        // Fetched after the update and a frame, so that the pointer is to the field as it stands
        // once tilled.
        field = fields->GetTransform()->GetChild(0)->GetGameObject();
        auto& pocket = *KnapsackModule::KnapsackManager::Knapsack_Pocket;
        KnapsackModule::KnapsackManager::AddProp(pocket, PropID::M_PumpkinSeed, 1, {});
        KnapsackModule::KnapsackManager::AddProp(pocket, PropID::M_CarrotSeed, 1, {});
    }

    ForgePanel* OpenForge() {
        // The manager's current building and its type are set before the panel is shown, so that
        // it opens for this field without the player walking there. The result is null if the
        // panel could not be shown.
        build->currentObj = field;
        build->currentType = BuildingType::Cropland;
        GameObject* screen = UIManager::ShowUIPanel(PathData::UIPanel_ForgePanel);
        engine::Engine::RunFrames(2);
        return screen ? screen->GetComponent<ForgePanel>() : nullptr;
    }
    static void Plant(ForgePanel* panel, PropID crop) {
        KnapsackList* list = panel->forgeList.Get();
        // Empty slots have no data and are passed over. If the crop is not listed, the selection
        // stays as it was and the forge click still goes through.
        for (ItemGrid* slot : list->ItemGrids())
            if (slot->GetItemGridData() && slot->GetItemGridData()->propID == crop)
                list->SelectItemGrid(slot);
        panel->OnForgeClick();
    }
    // The field's child standing on plot i.
    Transform* OnPlot(int i) const {
        // Compares x and y exactly, which needs the model to carry the posArr values unchanged. z
        // is left out because it belongs to the vegetable: 0.25 for a pumpkin, 0.6 for a carrot,
        // 0.35 for a watermelon.
        Transform* t = field->GetTransform();
        for (int c = 0; c < t->ChildCount(); ++c) {
            const engine::Vector3 at = t->GetChild(c)->LocalPosition();
            if (at.x == Cropland::posArr[i].x && at.y == Cropland::posArr[i].y) return t->GetChild(c);
        }
        return nullptr;
    }

    GameObject* fields = nullptr;
    GameObject* field = nullptr;
};

TEST_F(CroplandModelsTest, APlantedPumpkinSitsOnItsPlotUntilItIsCollected) {
    ASSERT_TRUE(field->GetComponent<Cropland>());
    ForgePanel* panel = OpenForge();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->forgeList->knapsackData->name, "农田");
    Plant(panel, PropID::C_Pumpkin);
    Transform* pumpkin = OnPlot(0);
    ASSERT_NE(pumpkin, nullptr);
    EXPECT_EQ(pumpkin->GetGameObject()->name, "C_Pumpkin");
    // OnPlot only shows agreement with posArr; these literal numbers also catch a change in posArr
    // itself.
    EXPECT_FLOAT_EQ(pumpkin->LocalPosition().x, -0.8f);
    EXPECT_FLOAT_EQ(pumpkin->LocalPosition().y, 0.89f);
    EXPECT_FLOAT_EQ(pumpkin->LocalPosition().z, 0.25f);
    // World heights include the field's own rotation and scale, which the local values above do
    // not show.
    EXPECT_GT(pumpkin->Position().y, field->GetTransform()->Position().y) << "above the soil";

    // With the slot's time at 0 the pumpkin can be collected after a short run instead of its full
    // growth.
    Save().buildData.back()->AutoYieldDataArr[0].time = 0;
    engine::Engine::RunFor(2.1f);
    panel->OnDoneClick(0);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(OnPlot(0), nullptr);
    EXPECT_EQ(KnapsackModule::KnapsackManager::GetPropCount(*KnapsackModule::KnapsackManager::Knapsack_Pocket,
                                                            PropID::C_Pumpkin),
              1);
}

TEST_F(CroplandModelsTest, ModelsFollowTheSlotsAndARightOneIsKept) {
    Cropland* crops = field->GetComponent<Cropland>();
    // A reference to the record the component works from, so the edits below are seen by the next
    // update without a save or a panel.
    BuildData& record = *crops->buildData;
    record.AutoYieldDataArr[1].propID = PropID::C_Carrot;
    record.AutoYieldDataArr[2].propID = PropID::C_Watermelon;
    crops->UpdateVegetablesModles();
    Transform* carrot = OnPlot(1);
    ASSERT_NE(carrot, nullptr);
    EXPECT_FLOAT_EQ(carrot->LocalPosition().z, 0.6f);
    ASSERT_NE(OnPlot(2), nullptr);
    EXPECT_FLOAT_EQ(OnPlot(2)->LocalPosition().z, 0.35f);
    crops->UpdateVegetablesModles();
    EXPECT_EQ(OnPlot(1), carrot) << "the right vegetable stays";
    // The slot stays filled but its crop changes. No frame runs before the look-up, so the carrot
    // must leave the field's children within the call, or OnPlot could still find it.
    record.AutoYieldDataArr[1].propID = PropID::C_Pumpkin;
    crops->UpdateVegetablesModles();
    ASSERT_NE(OnPlot(1), nullptr);
    EXPECT_EQ(OnPlot(1)->GetGameObject()->name, "C_Pumpkin");
    // An emptied slot loses its model, also within the call.
    record.AutoYieldDataArr[2].propID = PropID::Null;
    crops->UpdateVegetablesModles();
    EXPECT_EQ(OnPlot(2), nullptr);
    EXPECT_EQ(OnPlot(3), nullptr);
}

} // namespace
