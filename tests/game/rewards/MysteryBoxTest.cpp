/*
 * Tests the free-box timer and the prize draw of MysteryBox through plain calls, with the time and
 * the prize table passed in, so no clock or game data is needed. The draw is random, so its tests
 * check counts, membership and wide bounds, not exact results.
 */
#include "game/rewards/MysteryBox.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using JsonDataModule::LotteryData;
using KnapsackModule::PropID;

TEST(MysteryBoxTest, ABoxIsFreeOnlyOnceMoreThan900SecondsHavePassed) {
    struct Case {
        const char* stamp;
        std::int64_t now;
        bool free;
        int left;
    };
    // From stamp 1000, time 1450 leaves 900 - 450 = 450 seconds. At 1900 nothing is left, yet the
    // box becomes free only at 1901. A time before the stamp or a stamp such as "12ab" counts as
    // the full wait.
    const Case cases[] = {
        {"1000", 1000, false, 900}, {"1000", 1450, false, 450}, {"1000", 1900, false, 0},
        {"1000", 1901, true, 0},    {"1000", 900, false, 900},  {"", 5000, false, 900},
        {"12ab", 5000, false, 900},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MysteryBox::IsFree(c.stamp, c.now), c.free) << c.stamp << " at " << c.now;
        EXPECT_EQ(MysteryBox::TimeLeft(c.stamp, c.now), c.left) << c.stamp << " at " << c.now;
    }
}

TEST(MysteryBoxTest, ATableWhoseProbabilitiesAreAllZeroStillYieldsPrizes) {
    // The added one gives each entry a 1 % chance per attempt, so drawing can still end.
    const std::vector<LotteryData> table = {{PropID::W_Iron_Axe, 0}, {PropID::W_Iron_Spear, 0}};
    const auto prizes = MysteryBox::GetMysteryProp(3, table);
    ASSERT_TRUE(prizes);
    ASSERT_EQ(prizes->size(), 3u);
    for (PropID prize : *prizes)
        EXPECT_TRUE(prize == PropID::W_Iron_Axe || prize == PropID::W_Iron_Spear);
}

TEST(MysteryBoxTest, PrizesComeInProportionToTheirProbabilityPlusOne) {
    // Accepted with 1 % and 100 % per attempt: about 1 in 101 prizes is the rare one.
    const std::vector<LotteryData> table = {{PropID::W_Iron_Axe, 0}, {PropID::W_Iron_Spear, 99}};
    const auto prizes = MysteryBox::GetMysteryProp(3000, table);
    ASSERT_TRUE(prizes);
    const auto rare = std::count(prizes->begin(), prizes->end(), PropID::W_Iron_Axe);
    // About 3000 / 101, or 30, are expected; the wide limits keep chance from failing the test.
    EXPECT_GT(rare, 5);
    EXPECT_LT(rare, 70);
}

TEST(MysteryBoxTest, AnEmptyTableGivesNoPrizesAndSaysSo) {
    engine::Log::ClearCapture();
    EXPECT_FALSE(MysteryBox::GetMysteryProp(1, {}));
    EXPECT_TRUE(engine::Log::Contains("数据不存在"));
}

} // namespace
