/*
 * Runs the timed gold box through its whole cycle by advancing the game clock. An early tap gives
 * a toast and no gold, a tap after the countdown pays and starts the countdown again, and the
 * second round repeats this. Gold is compared with the amount held at the start.
 */
#include "game/ui/TimerReward.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/CalculateUtils.h"
#include "game/ui/RewardsFixture.h"

#include <algorithm>
#include <string>

namespace {

class TimerRewardTest : public RewardsFixture {
protected:
    TimerReward* Place() {
        engine::GameObject* box = engine::Resources::Instantiate("UI/TimerReward", canvas->GetTransform());
        Frames(1);
        return box ? box->GetComponent<TimerReward>() : nullptr;
    }
    static int Toasts(const std::string& text) {
        return static_cast<int>(
            std::count(UIManager::shownToasts.begin(), UIManager::shownToasts.end(), text));
    }
};

TEST_F(TimerRewardTest, TheBoxPaysThreeHundredGoldAfterFiveMinutesAndNotBefore) {
    const int gold = dataManager->saveModuleData.gold;
    TimerReward* box = Place();
    ASSERT_NE(box, nullptr);
    // Stops half a second short of the 300, where the label still reads as one second, not zero.
    RunFor(299.5f);
    EXPECT_EQ(box->text->text, CalculateUtils::NumberToMinute(1));
    ASSERT_TRUE(Tap(TimerReward::kButton));
    EXPECT_EQ(Toasts("时间还没有到，再等等哦！"), 1);
    EXPECT_EQ(OnDisk().gold, gold);
    EXPECT_FALSE(box->shines->ActiveSelf());
    // 299.5 and 2 make 301.5 seconds, past the end of the countdown.
    RunFor(2.0f);
    EXPECT_EQ(box->text->text, "（点击领取）");
    EXPECT_TRUE(box->shines->ActiveSelf());
    ASSERT_TRUE(Tap(TimerReward::kButton));
    EXPECT_EQ(OnDisk().gold, gold + TimerReward::kGold);
    EXPECT_FALSE(box->shines->ActiveSelf());
    EXPECT_EQ(box->finishTime, TimerReward::kSeconds);
    // The payout leaves a pop-up open, so it is closed before the box is tapped again.
    UIManager::HidePnael(PathData::UIPanel_PopUpPanel);
    RunFor(1.0f);
    ASSERT_TRUE(Tap(TimerReward::kButton)) << "the next box counts again";
    EXPECT_EQ(OnDisk().gold, gold + TimerReward::kGold);
    // With the second already run, this makes 301.5 seconds since the last payout.
    RunFor(300.5f);
    ASSERT_TRUE(Tap(TimerReward::kButton));
    UIManager::HidePnael(PathData::UIPanel_PopUpPanel);
    EXPECT_EQ(OnDisk().gold, gold + 2 * TimerReward::kGold);
}

} // namespace
