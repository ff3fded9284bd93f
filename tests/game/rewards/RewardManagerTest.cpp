/*
 * Hands out single rewards and checks where they end up: gold in the balance, items in the given
 * container, and the rest in the mailbox. Results are compared in memory and, for gold and mail,
 * also in the saved copy.
 */
#include "game/rewards/RewardManager.h"
#include "game/items/KnapsackManagerFixture.h"

namespace {

class RewardManagerTest : public KnapsackManagerFixture {
protected:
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
    // The amount is also counted under Award, which keeps rewards apart from items gained in other
    // ways.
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
        // Read anew in each round, because the mail from the first case is still there in the
        // second.
        const size_t mailed = Mailbox().propDataList.size();
        RewardManager::RewardSingle(c.toMailbox ? &Mailbox() : pocket, {PropID::M_Rock, 500}, false);
        EXPECT_TRUE(engine::Log::Contains(c.toast)) << c.toast;
        ASSERT_EQ(Mailbox().propDataList.size(), mailed + 1);
        EXPECT_EQ(Mailbox().propDataList.back().propID, PropID::M_Rock);
        EXPECT_EQ(Mailbox().propDataList.back().count, 500);
        EXPECT_EQ(Named(OnDisk(), "邮箱").propDataList.size(), mailed + 1);
    }
    // A stack that does not fit is mailed whole: the pocket gets no part of the 500.
    EXPECT_EQ(pocket->propDataList[0].propID, PropID::Null);
}

} // namespace
