/*
 * Checks how items leave a container through KnapsackManager's static calls on the fixture's
 * ten-slot pocket, and the queries that read it. The tests fill slots with Put, make their calls
 * and compare the slots in memory; where saving matters they also reread the save through OnDisk.
 * Deducting and reducing write the save themselves, while the destroy calls change memory only, so
 * a caller that wants an emptied container kept has to save it.
 */
#include "game/items/KnapsackManagerFixture.h"

using namespace KnapsackModule;

class KnapsackManagerRemoveTest : public KnapsackManagerFixture {};

TEST_F(KnapsackManagerRemoveTest, IngredientsComeFromTheFirstStacksInOrder) {
    Put(*pocket, 0, PropID::M_Wood, 20);
    Put(*pocket, 3, PropID::M_Wood, 10);
    Put(*pocket, 4, PropID::M_Rock, 6);
    // The 25 wood takes all 20 of slot 0 and the last 5 from slot 3, leaving 10 - 5 = 5 there; the
    // rock goes from 6 to 4.
    EXPECT_TRUE(KnapsackManager::DeductKnapsackProp({PropID::M_Wood, PropID::M_Rock}, {25, 2}));
    EXPECT_EQ(pocket->propDataList[0].propID, PropID::Null);
    EXPECT_EQ(pocket->propDataList[0].count, 0);
    EXPECT_EQ(pocket->propDataList[3].count, 5);
    EXPECT_EQ(pocket->propDataList[4].count, 4);
    const SaveModuleData onDisk = OnDisk();
    const auto& saved = Named(onDisk, "背包");
    EXPECT_EQ(saved.propDataList[0].propID, PropID::Null);
    EXPECT_EQ(saved.propDataList[3].count, 5);
    EXPECT_EQ(saved.propDataList[4].count, 4);
}

TEST_F(KnapsackManagerRemoveTest, NotEnoughTakesNothing) {
    Put(*pocket, 0, PropID::M_Wood, 20);
    Put(*pocket, 1, PropID::M_Rock, 1);
    const auto before = Contents(*pocket);
    struct Case {
        std::vector<PropID> ids;
        std::vector<int> counts;
    };
    // The pocket holds 20 wood and 1 rock. In the first case the wood suffices and the rock does
    // not, so a deduction made before the whole list is checked would lose 5 wood.
    const Case cases[] = {
        {{PropID::M_Wood, PropID::M_Rock}, {5, 2}},
        {{PropID::M_Wood, PropID::M_Wood}, {15, 15}}, // listed twice: both counts are needed
        {{PropID::M_Wood, PropID::M_Rock}, {5}},      // counts missing
        {{PropID::C_Berry}, {1}},
    };
    for (const Case& test : cases) {
        // Cleared for each case, or the message from an earlier one would satisfy the check below.
        engine::Log::ClearCapture();
        EXPECT_FALSE(KnapsackManager::IsOwnerPropArr(*pocket, test.ids, test.counts));
        EXPECT_FALSE(KnapsackManager::DeductKnapsackProp(test.ids, test.counts));
        EXPECT_TRUE(engine::Log::Contains("不够扣除"));
        EXPECT_EQ(Contents(*pocket), before);
    }
}

TEST_F(KnapsackManagerRemoveTest, ACountBelowOneTakesNothingOfThatItem) {
    Put(*pocket, 0, PropID::M_Wood, 20);
    // Subtracting -3 blindly would raise the stack to 23.
    KnapsackManager::DeductKnapsackProp({PropID::M_Wood}, {-3});
    EXPECT_EQ(pocket->propDataList[0].count, 20);
}

TEST_F(KnapsackManagerRemoveTest, ReducingASlotEmptiesItBelowOneAndSaves) {
    Put(*pocket, 2, PropID::C_Berry, 5);
    ItemGridData view = pocket->propDataList[2];
    view.index = 0; // a filtered copy addresses the slot by rawIndex
    KnapsackManager::ReductionSingleProp(*pocket, view, 2);
    EXPECT_EQ(pocket->propDataList[2].count, 3);
    EXPECT_EQ(Named(OnDisk(), "背包").propDataList[2].count, 3);
    // Taking the remaining 3 brings the count to 0, which clears the item ID as well, so the slot
    // counts as blank.
    KnapsackManager::ReductionSingleProp(*pocket, view, 3);
    EXPECT_EQ(pocket->propDataList[2].propID, PropID::Null);
    EXPECT_EQ(Named(OnDisk(), "背包").propDataList[2].propID, PropID::Null);
}

TEST_F(KnapsackManagerRemoveTest, AStaleOrOutOfRangeSlotLosesNothing) {
    Put(*pocket, 1, PropID::M_Rock, 5);
    // The first view names berries where slot 1 now holds rock; the next two carry rawIndex 10 and
    // -1, just outside the ten slots.
    KnapsackManager::ReductionSingleProp(*pocket, ItemGridData(PropID::C_Berry, 5, 1, 0, 1), 2);
    KnapsackManager::ReductionSingleProp(*pocket, ItemGridData(PropID::M_Rock, 5, 1, 0, 10), 2);
    KnapsackManager::ReductionSingleProp(*pocket, ItemGridData(PropID::M_Rock, 5, 1, 0, -1), 2);
    EXPECT_EQ(pocket->propDataList[1].count, 5);
}

TEST_F(KnapsackManagerRemoveTest, DestroyingEmptiesWithoutSaving) {
    Put(*pocket, 0, PropID::W_Rock_Axe, 1, 90, PropGetType::Make);
    Put(*pocket, 1, PropID::M_Wood, 8);
    manager->SaveGameData(SaveType::SaveModuleData);

    KnapsackManager::DestroyProp(pocket->propDataList[0]);
    // Only the item and its count are cleared here: the 90 and the Make origin survive. Emptying
    // the whole container below resets the 90 too.
    EXPECT_EQ(pocket->propDataList[0], ItemGridData(PropID::Null, 0, 0, 90, 0, PropGetType::Make));
    KnapsackManager::DestroyKnapsackData(*pocket);
    ASSERT_EQ(pocket->propDataList.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pocket->propDataList[i], ItemGridData(PropID::Null, 0, i, 0, i));
    // The 8 wood is still in the save written before the two destroy calls.
    EXPECT_EQ(Named(OnDisk(), "背包").propDataList[1].count, 8);
}

TEST_F(KnapsackManagerRemoveTest, QueriesFindStacksAndBlanks) {
    Put(*pocket, 0, PropID::M_Rock, 3);
    Put(*pocket, 2, PropID::M_Wood, 4);
    Put(*pocket, 5, PropID::M_Wood, 6);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Wood), 10);
    EXPECT_EQ(KnapsackManager::IsContainProp(*pocket, PropID::M_Wood), &pocket->propDataList[2]);
    EXPECT_EQ(KnapsackManager::IsContainProp(*pocket, PropID::C_Berry), nullptr);
    // Slot order decides, not the order of the wanted IDs: wood is listed first, but the rock in
    // slot 0 is found first.
    EXPECT_EQ(KnapsackManager::GetPropArrFirstProp(*pocket, {PropID::M_Wood, PropID::M_Rock}),
              &pocket->propDataList[0]);
    EXPECT_EQ(KnapsackManager::GetKnapsackBlankIndex(*pocket), 1);
    EXPECT_TRUE(KnapsackManager::IsOwnerPropArr(*pocket, {PropID::M_Wood, PropID::M_Rock}, {10, 3}));
    for (int i = 0; i < 10; ++i)
        Put(*pocket, i, PropID::M_Rock, 1);
    EXPECT_EQ(KnapsackManager::GetKnapsackBlankIndex(*pocket), -1);
}
