/*
 * Checks tilling the camp's fields: what it costs, what it saves and how the field changes, and
 * two cases in which nothing may change. The manager reaches the fields through its croplands
 * transform, and a field's child index there is also its index in the saved unlock flags.
 */
#include "content/world/CampBuilder.h"
#include "tests/game/building/BuildingFixture.h"

using engine::GameObject;
using KnapsackModule::PropID;

namespace {

// The six fields of the camp under the scene's "croplands", with a manager that looks after them.
class Cropland : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        fields = GameObject::Create("croplands");
        castaway::CampLayout camp;
        // As many fields as there are unlock flags; the last test breaks this match on purpose.
        for (int i = 0; i < 6; ++i)
            camp.croplands.push_back({3.5f * static_cast<float>(i), 0, 10});
        castaway::CampBuilder::BuildCroplands(fields->GetTransform(), camp);
        build->croplands = fields->GetTransform();
    }

    // Looked up anew on each call, so a test sees whatever object stands at that index now.
    GameObject* Field(int i) { return fields->GetTransform()->GetChild(i)->GetGameObject(); }

    GameObject* fields = nullptr;
};

TEST_F(Cropland, TillingCostsGoldOnceAndLeavesASavedTilledField) {
    // UpdateGold takes a change, not a total: adding 600 less the present gold gives 600 whatever
    // the start was. Tilling then takes 250 and leaves 350.
    dataManager->UpdateGold(600 - Save().gold);
    build->UnLockCropland(2);
    EXPECT_EQ(Save().gold, 350);
    EXPECT_TRUE(Save().croplandUnlockArr[2]);
    EXPECT_EQ(Field(2)->name, "B_Cropland");
    EXPECT_FALSE(Field(2)->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
    ASSERT_EQ(Save().buildData.size(), 1u);
    EXPECT_EQ(Save().buildData[0]->propID, PropID::B_Cropland);
    // The first plot comes unlocked with the field, so there is a place to plant at once.
    EXPECT_TRUE(Save().buildData[0]->AutoYieldDataArr[0].isUnlock);
    EXPECT_EQ(Field(3)->name, "B_Cropland_Notdp");

    build->UnLockCropland(2);
    EXPECT_EQ(Save().gold, 350) << "a tilled field is not paid for again";
    EXPECT_EQ(Save().buildData.size(), 1u);
}

TEST_F(Cropland, TooLittleGoldTillsNothing) {
    // 100 is below the price of 250, so the whole action has to be refused.
    dataManager->UpdateGold(100 - Save().gold);
    build->UnLockCropland(0);
    EXPECT_TRUE(engine::Log::Contains("金币不足"));
    EXPECT_EQ(Save().gold, 100);
    EXPECT_FALSE(Save().croplandUnlockArr[0]);
    EXPECT_EQ(Field(0)->name, "B_Cropland_Notdp");
}

TEST_F(Cropland, AFieldCountThatDoesNotMatchTheFlagsChangesNothing) {
    // Removed at once, so the manager counts five fields against six flags. The flag set next
    // would till field 0 if the count were ignored.
    engine::Object::DestroyImmediate(Field(5));
    Save().croplandUnlockArr[0] = true;
    build->UpdateCropland();
    EXPECT_TRUE(engine::Log::Contains("数据不合理"));
    EXPECT_EQ(Field(0)->name, "B_Cropland_Notdp");
}

} // namespace
