/*
 * Drives the reward panel from opening to payout, reading gold back from the save file and goods
 * from the pocket in memory. A test opens the panel through UIManager, presses a button by a tap
 * or by calling its handler, then lets time run where a closing animation or a video answer has to
 * arrive. The payout callback bumps a shared counter, so a second payout shows up even apart from
 * the amounts. A slow or failing video has to be set up with StartAds before the button that asks
 * for it is pressed.
 */
#include "game/ui/RewardPanel.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/RewardsFixture.h"

#include <string>
#include <vector>

namespace {

class RewardPanelTest : public RewardsFixture {
protected:
    // Opens the reward panel as the mission lines do and waits for it to have scaled in.
    RewardPanel* Open(std::vector<PropID> ids, std::vector<int> counts, bool isShowMty = true,
                      std::function<bool()> isStillDue = {}) {
        UIManager::ShowRewardPanel(
            ids, counts, [this] { ++taken; }, isShowMty, true, std::move(isStillDue));
        RunFor(1.5f);
        engine::GameObject* object = UIManager::GetExistUIPanel(PathData::UIPanel_RewardPanel);
        // A closed panel can still exist as an inactive object, so existing is not enough; null
        // here means that no reward is on screen.
        return object && object->ActiveSelf() ? object->GetComponent<RewardPanel>() : nullptr;
    }

    // Hidden rows are skipped because the panel keeps the rows of a longer reward for later use,
    // so ChildCount alone does not tell what the player sees.
    static std::vector<std::string> ShownRows(const RewardPanel& panel) {
        std::vector<std::string> rows;
        for (int i = 0; i < panel.items->ChildCount(); ++i) {
            engine::Transform* row = panel.items->GetChild(i);
            if (row->GetGameObject()->ActiveSelf())
                rows.push_back(row->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text);
        }
        return rows;
    }

    static bool Shown(const engine::Handle<engine::GameObject>& button) {
        return button->ActiveInHierarchy();
    }

    // Read from disk rather than from memory, so a payout that was never saved fails the test.
    int Gold() { return OnDisk().gold; }

    int taken = 0;
};

TEST_F(RewardPanelTest, GoldTakenTwiceByVideoAddsDoubleOnceAndLeavesOnlyOk) {
    RewardPanel* panel = Open({PropID::C_Gold}, {500});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ShownRows(*panel), std::vector<std::string>{"x500"});
    EXPECT_TRUE(Shown(panel->single_bt) && Shown(panel->double_bt));
    EXPECT_FALSE(Shown(panel->ok_bt));
    // Gold belongs in the purse, so the pocket is copied here to show that the payout puts no item
    // into a slot.
    const auto pocketBefore = pocket->propDataList;
    ASSERT_TRUE(engine::UITestDriver::Tap(panel->double_bt.Get()));
    RunFor(0.4f);
    EXPECT_EQ(VideosWatched(), 1);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(pocket->propDataList, pocketBefore);
    EXPECT_EQ(taken, 1);
    // After the doubled payout the row shows what was really paid, 2 x 500 = 1000, no longer the
    // offer.
    EXPECT_EQ(ShownRows(*panel), std::vector<std::string>{"x1000"});
    EXPECT_FALSE(Shown(panel->single_bt) || Shown(panel->double_bt));
    EXPECT_TRUE(engine::Log::Contains("成功获取双倍奖励！"));
    ASSERT_TRUE(engine::UITestDriver::Tap(panel->ok_bt.Get()));
    RunFor(0.5f);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    // Ok merely closes the panel once the reward has been paid: neither the gold nor the callback
    // count moves again.
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(taken, 1);
}

TEST_F(RewardPanelTest, TakeOnceTappedTwiceOrDuringTheCloseAnimationPaysOnce) {
    RewardPanel* panel = Open({PropID::C_Gold, PropID::M_Wood}, {50, 3});
    ASSERT_NE(panel, nullptr);
    // Calling the handler directly gets past whatever might keep a closing button from being
    // tapped. Two calls come in the same frame and two more three frames later, the last asking
    // for the double. The total must stay 50 gold and 3 wood, with no video started.
    panel->OnButtonClick(RewardPanel::kSingleButton);
    panel->OnButtonClick(RewardPanel::kSingleButton);
    Frames(3);
    panel->OnButtonClick(RewardPanel::kSingleButton);
    panel->OnButtonClick(RewardPanel::kDoubleButton);
    RunFor(0.5f);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Wood), 3);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(VideosWatched(), 0);
}

TEST_F(RewardPanelTest, RowsBeyondTheLinesAreHiddenAndTheTemplateIsKept) {
    RewardPanel* panel = Open({PropID::C_Gold, PropID::M_Wood, PropID::M_Rock}, {10, 2, 3});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ShownRows(*panel), (std::vector<std::string>{"x10", "x2", "x3"}));
    panel->OnButtonClick(RewardPanel::kSingleButton);
    RunFor(0.5f);
    // Three lines, then one, then none: the second and third openings must hide surplus rows
    // instead of destroying them, so ChildCount stays 3 while the shown rows go from 3 to 1 to 0.
    panel = Open({PropID::M_Rock}, {7});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ShownRows(*panel), std::vector<std::string>{"x7"});
    EXPECT_EQ(panel->items->ChildCount(), 3);
    panel = Open({}, {});
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(ShownRows(*panel).empty());
    EXPECT_EQ(panel->items->ChildCount(), 3);
}

// Two ids come with a single count. The gold pairs with 40, while the wood has no count and so
// gets neither a row nor a payment.
TEST_F(RewardPanelTest, MismatchedArraysShowAndPayOnlyThePairs) {
    RewardPanel* panel = Open({PropID::C_Gold, PropID::M_Wood}, {40});
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(engine::Log::Contains("资源组数据不一致"));
    EXPECT_EQ(ShownRows(*panel), std::vector<std::string>{"x40"});
    panel->OnButtonClick(RewardPanel::kSingleButton);
    // No frame runs between the click and this check, so the payout and its save must happen
    // inside the click itself.
    EXPECT_EQ(Gold(), 40);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Wood), 0);
}

// Passing false for isShowMty gives a panel that announces goods without granting them: the wood
// count stays 0 and the payout callback does not run.
TEST_F(RewardPanelTest, TheDisplayFormOnlyClosesWithOk) {
    RewardPanel* panel = Open({PropID::M_Wood}, {5}, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->ok_bt));
    EXPECT_FALSE(Shown(panel->single_bt) || Shown(panel->double_bt));
    EXPECT_EQ(panel->title->sprite->name, RewardPanel::kPropTitle);
    ASSERT_TRUE(engine::UITestDriver::Tap(panel->ok_bt.Get()));
    RunFor(0.5f);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::M_Wood), 0);
    EXPECT_EQ(taken, 0);
}

TEST_F(RewardPanelTest, ARewardNoLongerDueIsNotOpenedOrNotPaid) {
    bool due = false;
    // The lambda holds due by reference, so changing the local later also changes the answer for a
    // panel that is already open. Here the condition fails at opening time and no panel appears.
    EXPECT_EQ(Open({PropID::C_Gold}, {100}, true, [&due] { return due; }), nullptr);
    due = true;
    RewardPanel* panel = Open({PropID::C_Gold}, {100}, true, [&due] { return due; });
    ASSERT_NE(panel, nullptr);
    due = false;
    for (const char* button : {RewardPanel::kSingleButton, RewardPanel::kDoubleButton}) {
        panel->OnButtonClick(button);
        RunFor(0.5f);
        EXPECT_FALSE(panel->GetGameObject()->ActiveSelf()) << button;
        EXPECT_EQ(Gold(), 0) << button;
        EXPECT_EQ(taken, 0) << button;
        // The panel refuses to open unless the reward is due, so the flag is raised for the
        // reopening and dropped again before the next button is pressed.
        due = true;
        panel = Open({PropID::C_Gold}, {100}, true, [&due] { return due; });
        ASSERT_NE(panel, nullptr);
        due = false;
    }
}

TEST_F(RewardPanelTest, AVideoEndingAfterAnotherRewardCameUpPaysNeither) {
    StartAds(1, VideoResult::Complete); // the answer comes some frames after the request
    RewardPanel* panel = Open({PropID::C_Gold}, {500});
    ASSERT_NE(panel, nullptr);
    panel->OnButtonClick(RewardPanel::kDoubleButton);
    // The reward is swapped while the video for the 500 gold is still running. Its late answer
    // must not pay 1000 for the old reward, nor 14 for the new one.
    panel->UpdateView({PropID::C_Gold}, {7});
    RunFor(1);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(taken, 0);
    // The dropped answer must not leave the panel stuck: the new reward can still be taken once,
    // for 7.
    panel->OnButtonClick(RewardPanel::kSingleButton);
    EXPECT_EQ(Gold(), 7);
}

TEST_F(RewardPanelTest, AFailedVideoPaysNothingAndKeepsTheTakeButtons) {
    StartAds(1, VideoResult::Fail);
    RewardPanel* panel = Open({PropID::C_Gold}, {500});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(engine::UITestDriver::Tap(panel->double_bt.Get()));
    RunFor(1);
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(Shown(panel->single_bt) && Shown(panel->double_bt));
    // The failed video must not use up the claim, so the plain button still pays the full 500.
    ASSERT_TRUE(engine::UITestDriver::Tap(panel->single_bt.Get()));
    EXPECT_EQ(Gold(), 500);
}

} // namespace
