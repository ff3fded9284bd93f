/*
 * Checks the ways containers gain slots or contents: an added pocket row, mail appended to the
 * mailbox, and loot drawn at random for a creature. The pocket row is saved by the call itself,
 * while mail reaches the disk only after SaveGameData. Loot stays outside the progress record and
 * changes neither its id counter nor its item counters.
 */
#include "engine/math/Random.h"
#include "game/items/KnapsackManagerFixture.h"

#include <set>

using namespace KnapsackModule;

class KnapsackManagerGrowTest : public KnapsackManagerFixture {};

TEST_F(KnapsackManagerGrowTest, ARowIsAddedUpToTheMaximum) {
    // Goes from 2 rows to the maximum of 3, so slots 10 to 14 are new and must be numbered on from
    // the old ones.
    EXPECT_TRUE(KnapsackManager::ExpansionKnapsackRow(*pocket));
    EXPECT_EQ(pocket->row, 3);
    ASSERT_EQ(pocket->propDataList.size(), 15u);
    for (int i = 10; i < 15; ++i)
        EXPECT_EQ(pocket->propDataList[i], ItemGridData(PropID::Null, 0, i, 0, i));
    const SaveModuleData saved = OnDisk();
    EXPECT_EQ(Named(saved, "背包").row, 3);
    EXPECT_EQ(Named(saved, "背包").propDataList.size(), 15u);

    // Clears the log so that the message found below can only come from the refused call.
    engine::Log::ClearCapture();
    EXPECT_FALSE(KnapsackManager::ExpansionKnapsackRow(*pocket));
    EXPECT_TRUE(engine::Log::Contains("背包行数已达到最大"));
    EXPECT_EQ(pocket->row, 3);
    EXPECT_EQ(pocket->propDataList.size(), 15u);
}

TEST_F(KnapsackManagerGrowTest, EachMailIsANewSlotAtTheEndOfTheMailbox) {
    auto& mail = *KnapsackManager::Knapsack_Mail;
    // The mailbox starts with no slots, so it has to grow on each call. Equal items are not
    // merged: ten lots of wood give ten slots.
    for (int i = 0; i < 10; ++i)
        KnapsackManager::AddPropInEail(PropID::M_Wood, 50);
    KnapsackManager::AddPropInEail(PropID::W_Rock_Axe, 1);
    ASSERT_EQ(mail.propDataList.size(), 11u);
    // The durability of 120 comes from the axe's table row, as the call passes only an id and a
    // count.
    EXPECT_EQ(mail.propDataList[10], ItemGridData(PropID::W_Rock_Axe, 1, 10, 120, 10));
    EXPECT_EQ(mail.propDataList[0],
              ItemGridData(PropID::M_Wood, 50, 0, 0, 0));      // beyond a stack: mail holds it
    EXPECT_TRUE(Named(OnDisk(), "邮箱").propDataList.empty()); // the caller saves
    manager->SaveGameData(SaveType::SaveModuleData);
    EXPECT_EQ(Named(OnDisk(), "邮箱").propDataList.size(), 11u);
}

TEST_F(KnapsackManagerGrowTest, CreatureLootIsTheListedCountOrOneLess) {
    // A fixed seed repeats the same draws on each run, so the check that both outcomes turn up
    // cannot fail by chance.
    engine::Random::InitState(7);
    std::set<int> bones;
    std::set<int> furs;
    for (int kill = 0; kill < 60; ++kill) {
        const auto loot = KnapsackManager::CreateZooAssetsKnapsack(
            "霸王龙", {PropID::M_Wood, PropID::M_Rock, PropID::C_Berry}, {1, 3, 0});
        EXPECT_EQ(loot->knapsackType, KnapsackType::ZooBackpack);
        EXPECT_EQ(loot->id, 0);
        EXPECT_EQ(loot->name, "霸王龙");
        // Wood is listed as 1, so it may come out as 0; the first slot then depends on this draw.
        const int wood = KnapsackManager::GetPropCount(*loot, PropID::M_Wood);
        bones.insert(wood);
        furs.insert(KnapsackManager::GetPropCount(*loot, PropID::M_Rock));
        EXPECT_EQ(KnapsackManager::GetPropCount(*loot, PropID::C_Berry), 0);
        // A zero draw adds nothing: the rock stack then sits in the first slot.
        EXPECT_EQ(loot->propDataList[0].propID, wood ? PropID::M_Wood : PropID::M_Rock);
        EXPECT_EQ(loot->propDataList[0].propGetType, PropGetType::Gether);
    }
    // Comparing whole sets proves two things: both counts occurred in 60 kills, and no other count
    // did.
    EXPECT_EQ(bones, (std::set<int>{0, 1}));
    EXPECT_EQ(furs, (std::set<int>{2, 3}));
    EXPECT_EQ(manager->saveModuleData.saveKnapsackSoleID, 3);
    EXPECT_TRUE(manager->saveModuleData.propTypeDataList.empty()); // counted when taken
}
