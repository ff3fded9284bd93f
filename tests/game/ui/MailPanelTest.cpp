/*
 * Drives the mail screen through its buttons and handlers, then compares the rows it draws, the
 * pocket and the save file. The tests put entries in the mail first, open the screen next and act
 * on rows by position. Taking an entry shifts the later ones up, so a row number holds only until
 * the next take. The last test takes mail while a video is still pending, which is where a
 * remembered row would go wrong.
 */
#include "game/ui/MailPanel.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/RewardsFixture.h"

#include <string>
#include <vector>

namespace {

class MailPanelTest : public RewardsFixture {
protected:
    void Mail(PropID id, int count) {
        KnapsackManager::AddPropInEail(id, count);
        dataManager->SaveGameData(SaveType::SaveModuleData);
    }

    // Gives null when the screen could not be shown, so callers assert on the result before using
    // it.
    MailPanel* Open() {
        engine::GameObject* screen = UIManager::ShowCoreSystemPanel(PathData::UIPanel_MailPanel, "");
        Frames(2);
        return screen ? screen->GetComponent<MailPanel>() : nullptr;
    }

    // The row is a child index and counts inactive children too, so it matches a position in
    // Rows() only while no hidden row stands before it.
    static engine::GameObject* Button(MailPanel& panel, int row, const char* name) {
        return panel.items->GetChild(row)->Find(name)->GetGameObject();
    }

    // Hidden rows are skipped, so a row that is switched off counts as gone even if its object
    // still exists.
    static std::vector<std::string> Rows(const MailPanel& panel) {
        std::vector<std::string> rows;
        for (int i = 0; i < panel.items->ChildCount(); ++i)
            if (engine::Transform* row = panel.items->GetChild(i); row->GetGameObject()->ActiveSelf())
                rows.push_back(row->Find("count")->GetGameObject()->GetComponent<engine::Text>()->text);
        return rows;
    }

    // Reads the file and not the live mail, so it proves that a change was saved. A missing
    // mailbox and an empty one both give an empty list.
    std::vector<std::pair<PropID, int>> MailOnDisk() {
        std::vector<std::pair<PropID, int>> entries;
        const SaveModuleData saved = OnDisk();
        for (const auto& knapsack : saved.saveKnapsackDataList)
            if (knapsack->name == "邮箱")
                for (const auto& entry : knapsack->propDataList)
                    entries.emplace_back(entry.propID, entry.count);
        return entries;
    }

    // Fills every pocket slot but one with full stacks.
    void LeaveOneFreeSlot() {
        for (int i = 1; i < static_cast<int>(pocket->propDataList.size()); ++i)
            Put(*pocket, i, PropID::M_Rock, 40);
        // Slot 0 is cleared explicitly, so the free slot does not depend on what it held before.
        Put(*pocket, 0, PropID::Null, 0);
    }
};

TEST_F(MailPanelTest, TakingTheFirstOfTwoEntriesNumbersTheRowsAgain) {
    Mail(PropID::C_Gold, 300);
    Mail(PropID::C_Water, 5);
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Rows(*panel), (std::vector<std::string>{"金币x300", "淡水x5"}));
    EXPECT_EQ(panel->count->text, "2");
    EXPECT_FALSE(panel->zwwp->ActiveSelf());
    // Counted after the screen is open, so the saves made by Mail() stay out of the difference.
    const int writes = ProgressWrites();
    ASSERT_TRUE(engine::UITestDriver::Tap(Button(*panel, 0, "get_bt")));
    EXPECT_EQ(ProgressWrites(), writes + 1) << "the removal and the gold in one save";
    EXPECT_EQ(OnDisk().gold, 300);
    EXPECT_EQ(panel->goldText->text, "300");
    EXPECT_EQ(MailOnDisk(), (std::vector<std::pair<PropID, int>>{{PropID::C_Water, 5}}));
    // The water was entry 1; once the gold is gone its stored index has to follow its new
    // position.
    EXPECT_EQ(KnapsackManager::Knapsack_Mail->propDataList[0].index, 0);
    EXPECT_EQ(Rows(*panel), std::vector<std::string>{"淡水x5"});
    // Row 0 now takes the water.
    ASSERT_TRUE(engine::UITestDriver::Tap(Button(*panel, 0, "get_bt")));
    EXPECT_TRUE(MailOnDisk().empty());
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::C_Water), 5);
    EXPECT_TRUE(engine::Log::Contains("淡水x5"));
    EXPECT_TRUE(Rows(*panel).empty());
    EXPECT_TRUE(panel->zwwp->ActiveSelf());
    EXPECT_EQ(panel->count->text, "0");
}

TEST_F(MailPanelTest, ADoubleTakeThatFitsOnceButNotTwiceIsRefusedBeforeTheVideo) {
    LeaveOneFreeSlot();
    Mail(PropID::C_Water, 15); // stacks of 20: 15 fit one slot, 30 do not
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(engine::UITestDriver::Tap(Button(*panel, 0, "doubleGet_bt")));
    // These frames give a video the chance to start, so that the count of zero means it was
    // refused.
    Frames(3);
    EXPECT_EQ(VideosWatched(), 0);
    EXPECT_TRUE(engine::Log::Contains("背包空间不足！"));
    EXPECT_EQ(MailOnDisk().size(), 1u);
    // The refused double take left the entry whole, so a single take of 15 still goes into the one
    // free slot.
    ASSERT_TRUE(engine::UITestDriver::Tap(Button(*panel, 0, "get_bt")));
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::C_Water), 15);
    EXPECT_TRUE(MailOnDisk().empty());
}

// The double take acts on the entry, wherever it is when the video ends: the gold before it is taken
// meanwhile, so the water has moved up to row 0.
TEST_F(MailPanelTest, ADoubleTakePaysTwiceTheEntryOnlyWhileItIsThereAndFits) {
    struct Case {
        const char* what;
        // Runs after the gold has been taken, so row 0 is the water by then.
        std::function<void(MailPanel&)> whileTheVideoPlays;
        int water;
        size_t entriesLeft;
    };
    // The mail holds 5 water. Left alone, it pays 2 x 5 = 10 and the entry goes. Taken once
    // meanwhile, it has paid 5 and the video adds nothing. With the pocket full it pays 0 and the
    // entry stays.
    const std::vector<Case> cases = {
        {"nothing else", [](MailPanel&) {}, 10, 0},
        {"the entry taken once", [](MailPanel& panel) { panel.OnSingleGetClick(0); }, 5, 0},
        {"the pocket filled",
         [this](MailPanel&) {
             // One rock per slot is enough, since water cannot join a slot that holds something
             // else.
             for (int i = 0; i < static_cast<int>(pocket->propDataList.size()); ++i)
                 Put(*pocket, i, PropID::M_Rock, 1);
         },
         0, 1},
    };
    StartAds(1, VideoResult::Complete); // the answer comes some frames after the request
    for (const Case& c : cases) {
        // The cases share one pocket, mailbox and gold count; without this reset the amounts would
        // add up from case to case.
        KnapsackManager::DestroyKnapsackData(*pocket);
        KnapsackManager::Knapsack_Mail->propDataList.clear();
        dataManager->saveModuleData.gold = 0;
        Mail(PropID::C_Gold, 1);
        Mail(PropID::C_Water, 5);
        MailPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        // The order matters: index 1 is the water only as long as the gold is still at 0.
        panel->OnDoubleGetClick(1);
        panel->OnSingleGetClick(0);
        c.whileTheVideoPlays(*panel);
        RunFor(2);
        EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::C_Water), c.water) << c.what;
        EXPECT_EQ(MailOnDisk().size(), c.entriesLeft) << c.what;
        EXPECT_EQ(OnDisk().gold, 1) << c.what;
        UIManager::HideCoreSystemPanel();
    }
}

} // namespace
