/*
 * Checks how containers come into being: on a new game, on request, after loading a save and when
 * a save lacks one. Ids come from a counter kept in the progress record, so the tests compare the
 * containers, that counter and the copy on disk. The static pocket, equipment column and mailbox
 * pointers must refer to the same objects as the saved list, or changes made through them would
 * not be saved.
 */
#include "game/items/KnapsackManagerFixture.h"

using namespace KnapsackModule;

class KnapsackManagerCreateTest : public KnapsackManagerFixture {};

TEST_F(KnapsackManagerCreateTest, NewGameMakesPocketColumnAndMailboxWithIdsOneTwoThree) {
    const auto& list = manager->saveModuleData.saveKnapsackDataList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->name, "背包");
    EXPECT_EQ(list[0]->knapsackType, KnapsackType::Pocket);
    EXPECT_EQ(list[1]->name, "装备栏");
    EXPECT_EQ(list[1]->knapsackType, KnapsackType::EquipmentColumn);
    EXPECT_EQ(list[2]->name, "邮箱");
    EXPECT_EQ(list[2]->knapsackType, KnapsackType::Mail);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list[i]->id, i + 1);
    EXPECT_EQ(KnapsackManager::Knapsack_Pocket, list[0]);
    EXPECT_EQ(KnapsackManager::Knapsack_EquipmentColumn, list[1]);
    EXPECT_EQ(KnapsackManager::Knapsack_Mail, list[2]);

    const SaveModuleData saved = OnDisk();
    // The counter holds the last id given out, not the next one.
    EXPECT_EQ(saved.saveKnapsackSoleID, 3);
    EXPECT_EQ(Named(saved, "背包").id, 1);
    EXPECT_EQ(Named(saved, "装备栏").id, 2);
    EXPECT_EQ(Named(saved, "邮箱").id, 3);
}

TEST_F(KnapsackManagerCreateTest, LayoutComesFromTheKindsRowWithNumberedEmptySlots) {
    EXPECT_EQ(pocket->row, 2);
    EXPECT_EQ(pocket->maxRow, 3);
    EXPECT_EQ(pocket->lineNum, 5);
    // Slots are made for the current 2 rows of 5, not for the 3 rows the pocket may grow to.
    ASSERT_EQ(pocket->propDataList.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pocket->propDataList[i], ItemGridData(PropID::Null, 0, i, 0, i)) << i;
    EXPECT_EQ(KnapsackManager::Knapsack_EquipmentColumn->propDataList.size(), 5u);
    // Zero rows is a valid layout that simply gives no slots.
    EXPECT_TRUE(KnapsackManager::Knapsack_Mail->propDataList.empty());
    EXPECT_FALSE(pocket->container3D);
}

TEST_F(KnapsackManagerCreateTest, ContainersOutsideTheSavedListsHaveIdZero) {
    // Without a list to join, the container takes no id and leaves the counter at 3. An empty name
    // is replaced by the id as text.
    const auto loot = KnapsackManager::CreateKnapsack(KnapsackType::ZooBackpack, "", nullptr);
    EXPECT_EQ(loot->id, 0);
    EXPECT_EQ(loot->name, "0");
    EXPECT_EQ(manager->saveModuleData.saveKnapsackSoleID, 3);

    // Joining the manager's other list does use up an id: the workbench gets 4, and the advanced
    // counter is written to disk.
    const auto workbench =
        KnapsackManager::CreateKnapsack(KnapsackType::Make, "", &manager->knapsackDataList);
    EXPECT_EQ(workbench->id, 4);
    EXPECT_EQ(workbench->name, "4");
    EXPECT_EQ(manager->knapsackDataList.back(), workbench);
    EXPECT_EQ(OnDisk().saveKnapsackSoleID, 4);
}

TEST_F(KnapsackManagerCreateTest, IdsStayUniqueWhenTheSavedCounterFellBehind) {
    // Counting on from 1 would give 2, which the equipment column already has. The new id must
    // pass the highest one in use, 3, so the box gets 4.
    manager->saveModuleData.saveKnapsackSoleID = 1;
    auto& list = manager->saveModuleData.saveKnapsackDataList;
    const auto box = KnapsackManager::CreateKnapsack(KnapsackType::SaveBox, "储物箱", &list);
    EXPECT_EQ(box->id, 4);
    EXPECT_EQ(KnapsackManager::FindKnapsackByName(list, "储物箱"), box);
    EXPECT_EQ(KnapsackManager::FindKnapsackByName(list, "仓库"), nullptr);
}

TEST_F(KnapsackManagerCreateTest, ContinuingBindsTheLoadedContainers) {
    KnapsackManager::AddProp(*pocket, PropID::M_Rock, 7, PropGetType::Gether);
    engine::Engine::Reset();
    DataManager* next = Create();
    // False continues from the save instead of starting a new game. From here the test uses next
    // and the rebound static pointers, not the fixture's manager and pocket.
    next->InitGameModuleData(false);
    ASSERT_TRUE(KnapsackManager::Knapsack_Pocket);
    EXPECT_EQ(KnapsackManager::Knapsack_Pocket, next->saveModuleData.saveKnapsackDataList[0]);
    EXPECT_EQ(KnapsackManager::GetPropCount(*KnapsackManager::Knapsack_Pocket, PropID::M_Rock), 7);
    EXPECT_EQ(KnapsackManager::Knapsack_Mail->id, 3);
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Rock, PropGetType::Gether), 7);
}

TEST_F(KnapsackManagerCreateTest, ASaveMissingOneContainerGetsOnlyThatOne) {
    auto& list = manager->saveModuleData.saveKnapsackDataList;
    list.erase(list.begin() + 2);
    KnapsackManager::InitKnapsackData();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2]->name, "邮箱");
    // The mailbox is made anew with id 4; its former id 3 is not handed out again because the
    // counter already stood at 3.
    EXPECT_EQ(list[2]->id, 4);
    EXPECT_EQ(KnapsackManager::Knapsack_Mail, list[2]);
    EXPECT_EQ(KnapsackManager::Knapsack_Pocket, list[0]);
}
