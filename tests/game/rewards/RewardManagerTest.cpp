/*
 * Hands rewards to RewardManager and checks which of three places they land in: the gold balance,
 * the pocket, or the mailbox when an item does not fit or is aimed there. The checks compare live
 * state with what OnDisk reads back, so a reward that was given but not saved fails. RewardSingle
 * takes one prop and count, while RewardMultiple takes parallel arrays and a multiplier. Captured
 * log lines stand for the toasts the player sees, so a loop that expects a message clears the
 * capture first.
 */
#include "game/rewards/RewardManager.h"
#include "game/core/JsonMangaer.h"
#include "game/items/KnapsackManagerFixture.h"

namespace {

class RewardManagerTest : public KnapsackManagerFixture {
protected:
    // Reads the static pointer anew on each call. It must already be set, because it is
    // dereferenced unchecked.
    KnapsackData& Mailbox() const { return *KnapsackManager::Knapsack_Mail; }
};

TEST_F(RewardManagerTest, GoldGoesToTheBalanceAndIsSaved) {
    RewardManager::RewardSingle(pocket, {PropID::C_Gold, 500}, false);
    EXPECT_EQ(manager->saveModuleData.gold, 500);
    EXPECT_EQ(OnDisk().gold, 500);
    EXPECT_TRUE(Mailbox().propDataList.empty());
}

TEST_F(RewardManagerTest, WhatFitsGoesIntoTheContainerAsAnAward) {
    RewardManager::RewardSingle(pocket, {PropID::M_Wood, 5}, false);
    EXPECT_EQ(pocket->propDataList[0].propID, PropID::M_Wood);
    EXPECT_EQ(pocket->propDataList[0].count, 5);
    // The running total is kept per source, so the five wood must also be booked under Award and
    // not just appear in the slot.
    EXPECT_EQ(KnapsackManager::GetPropTypeSumCount(PropID::M_Wood, PropGetType::Award), 5);
    EXPECT_TRUE(Mailbox().propDataList.empty());
}

TEST_F(RewardManagerTest, WhatDoesNotFitOrIsMeantForTheMailboxIsMailed) {
    struct Case {
        bool toMailbox;
        const char* toast;
    };
    for (const Case& c :
         {Case{false, "背包空间不足！奖励已添加到邮箱中"}, Case{true, "奖励已添加到邮箱中,请前往领取"}}) {
        engine::Log::ClearCapture();
        // The second case starts with the first case's entry still in the mailbox, so growth is
        // measured from here: 0 to 1, then 1 to 2.
        const size_t mailed = Mailbox().propDataList.size();
        RewardManager::RewardSingle(c.toMailbox ? &Mailbox() : pocket, {PropID::M_Rock, 500}, false);
        EXPECT_TRUE(engine::Log::Contains(c.toast)) << c.toast;
        // An assertion, because back() on an empty list would be undefined.
        ASSERT_EQ(Mailbox().propDataList.size(), mailed + 1);
        EXPECT_EQ(Mailbox().propDataList.back().propID, PropID::M_Rock);
        EXPECT_EQ(Mailbox().propDataList.back().count, 500);
        EXPECT_EQ(Named(OnDisk(), "邮箱").propDataList.size(), mailed + 1);
    }
    // Slot 0 is still empty after both cases, so no part of the 500 was put in the pocket before
    // the rest was mailed.
    EXPECT_EQ(pocket->propDataList[0].propID, PropID::Null);
}

TEST_F(RewardManagerTest, GoldTakenTwiceAddsDoubleAndLeavesThePocketAlone) {
    const auto before = Contents(*pocket);
    RewardManager::RewardMultiple(pocket, {PropID::C_Gold}, {500}, 2);
    EXPECT_EQ(manager->saveModuleData.gold, 1000);
    EXPECT_EQ(OnDisk().gold, 1000);
    EXPECT_EQ(Contents(*pocket), before);
    EXPECT_TRUE(Mailbox().propDataList.empty());
}

// The room test is all or nothing for a line: 30 of a stack of 20 needs two slots.
TEST_F(RewardManagerTest, ALineThatDoesNotFitWhollyGoesToTheMailboxAndIsSavedAtOnce) {
    // Leaves exactly one slot empty. It could take 20 of the 30 wood, so a count of 0 below shows
    // that no part was split off.
    for (int i = 0; i < static_cast<int>(pocket->propDataList.size()) - 1; ++i)
        Put(*pocket, i, PropID::M_Rock, 20);
    RewardManager::RewardMultiple(pocket, {PropID::M_Wood}, {15}, 2);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Wood), 0);
    // The loaded save stays in a local so that a reference obtained from it remains valid for the
    // checks below.
    const SaveModuleData saved = OnDisk();
    const KnapsackData& mailed = Named(saved, "邮箱");
    ASSERT_EQ(mailed.propDataList.size(), 1u);
    EXPECT_EQ(mailed.propDataList[0].propID, PropID::M_Wood);
    EXPECT_EQ(mailed.propDataList[0].count, 30);
}

TEST_F(RewardManagerTest, ThreeLinesIntoAFullPocketGiveThreeEntriesAndThreeToasts) {
    // With 20 rocks in each slot, even the five rocks of the third line find no stack to join.
    for (int i = 0; i < static_cast<int>(pocket->propDataList.size()); ++i)
        Put(*pocket, i, PropID::M_Rock, 20);
    // Taken after the pocket is filled, so that only writes made by the reward call are counted.
    const int writes = JsonMangaer::WriteCount(PathData::json_saveModuleData);
    RewardManager::RewardMultiple(pocket, {PropID::M_Wood, PropID::C_Berry, PropID::M_Rock}, {3, 4, 5}, 1);
    EXPECT_EQ(JsonMangaer::WriteCount(PathData::json_saveModuleData), writes + 1)
        << "one save for the action";
    const SaveModuleData saved = OnDisk();
    const KnapsackData& mailed = Named(saved, "邮箱");
    ASSERT_EQ(mailed.propDataList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mailed.propDataList[static_cast<size_t>(i)].index, i);
        EXPECT_EQ(mailed.propDataList[static_cast<size_t>(i)].rawIndex, i);
    }
    EXPECT_EQ(mailed.propDataList[2].count, 5);
    int toasts = 0;
    for (const auto& line : engine::Log::Captured())
        toasts += line.text.find("奖励已添加到邮箱中,请前往领取") != std::string::npos;
    EXPECT_EQ(toasts, 3);
}

TEST_F(RewardManagerTest, MismatchedArraysPayOnlyThePairsThatExist) {
    struct Case {
        std::vector<PropID> ids;
        std::vector<int> counts;
        int gold;
        int wood;
    };
    // The cases share one save, so the expected values carry over: 100 gold and no wood, then 4
    // wood with both 9s ignored, then nothing more for a count without an id.
    for (const Case& c : {Case{{PropID::C_Gold, PropID::M_Wood}, {100}, 100, 0},
                          Case{{PropID::M_Wood}, {4, 9, 9}, 100, 4}, Case{{}, {7}, 100, 4}}) {
        engine::Log::ClearCapture();
        RewardManager::RewardMultiple(pocket, c.ids, c.counts, 1);
        EXPECT_TRUE(engine::Log::Contains("数据位数不匹配"));
        EXPECT_EQ(OnDisk().gold, c.gold);
        EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Wood), c.wood);
    }
    EXPECT_TRUE(Mailbox().propDataList.empty());
}

} // namespace
