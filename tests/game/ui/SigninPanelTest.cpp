/*
 * Checks the daily sign-in at two levels: the panel with its buttons, and the calendar logic in
 * SigninCycle beneath it. Panel tests run on the real date, while cycle tests hand their own times
 * to InitDay. Both work on lateDay, signinDay and isSignin in the system save, whereas rewards go
 * to the module save, so each file is read back separately. The starting state has to be set
 * before the panel opens or InitDay runs, since that is when the day moves on.
 */
#include "game/ui/SigninPanel.h"

#include "engine/core/Transform.h"
#include "engine/platform/SafeFile.h"
#include "game/core/PropData.h"
#include "game/core/SaveSystemData.h"
#include "game/rewards/SigninCycle.h"
#include "game/ui/RewardsFixture.h"

#include <chrono>
#include <fstream>
#include <string>

namespace {

using namespace std::chrono;

// Builds a local wall-clock time without any time zone conversion, at noon unless told otherwise;
// At(2027, 1, 3, 23) is 23:00 on 3 January.
LocalTime::DateTime At(int y, unsigned m, unsigned d, int hour = 12) {
    return LocalTime::DateTime{local_days{year{y} / m / d}} + hours{hour};
}

class SigninPanelTest : public RewardsFixture {
protected:
    SaveSystemData& System() { return dataManager->saveSystemData; }

    // A missing file reads as empty text, which the JSON parser rejects with an exception, so the
    // test fails instead of comparing default values.
    SaveSystemData SystemOnDisk() {
        SaveSystemData saved;
        JsonMapping::FromJson(
            nlohmann::json::parse(
                engine::SafeFile::Read(data / (PathData::json_saveSystemData + ".json")).value_or("")),
            saved);
        return saved;
    }

    SigninPanel* Open() {
        engine::GameObject* screen = UIManager::ShowUIPanel(PathData::UIPanel_SigninPanel);
        RunFor(1.0f); // the window has scaled in
        return screen ? screen->GetComponent<SigninPanel>() : nullptr;
    }

    // Looks at the child's own active flag, so the answer does not depend on whether its parents
    // are visible.
    static bool Shown(const SigninPanel& panel, int cell, const char* child) {
        return panel.items[static_cast<std::size_t>(cell)]
            ->GetTransform()
            ->Find(child)
            ->GetGameObject()
            ->ActiveSelf();
    }
};

TEST_F(SigninPanelTest, TheFirstStartClaimsDayOneOnceAndTheDayIsSaved) {
    const int gold = dataManager->saveModuleData.gold;
    SigninPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Opening alone already stores today's date, while the claim itself is still open. signinDay
    // counts from zero, so day 1 is cell 0.
    EXPECT_EQ(SystemOnDisk().lateDay, SigninCycle::ShortDate(LocalTime::Now()));
    EXPECT_EQ(panel->currentDay, SigninCycle::ShortDate(LocalTime::Now()));
    EXPECT_EQ(SystemOnDisk().signinDay, 0);
    EXPECT_TRUE(panel->signinButton->ActiveSelf());
    EXPECT_FALSE(Shown(*panel, 0, "yet"));
    ASSERT_TRUE(Tap(SigninPanel::kSigninButton));
    EXPECT_EQ(OnDisk().gold, gold + 200) << "day 1 pays 200 gold";
    EXPECT_TRUE(SystemOnDisk().isSignin);
    EXPECT_TRUE(Shown(*panel, 0, "yet"));
    EXPECT_FALSE(panel->signinButton->ActiveSelf());
    EXPECT_FALSE(panel->doubleButton->ActiveSelf());
    // Both buttons are hidden by now and cannot be tapped, so the handlers are called directly.
    // They must refuse on their own, and the double claim must not even start a video.
    panel->OnSiginClick();
    panel->OnDoubleClick();
    EXPECT_EQ(OnDisk().gold, gold + 200) << "the same day cannot be claimed twice";
    EXPECT_EQ(VideosWatched(), 0);
}

TEST_F(SigninPanelTest, TheDoubleClaimPaysTwiceAfterTheVideoAndNothingOnAFailedOne) {
    System().signinDay = 1; // an item, into the mailbox
    // Today's date keeps the panel on cell 1; an earlier date would count as a new day and move it
    // to cell 2 on opening.
    System().lateDay = SigninCycle::ShortDate(LocalTime::Now());
    StartAds(1, VideoResult::Fail);
    SigninPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Tap(SigninPanel::kDoubleButton));
    Frames(5);
    EXPECT_FALSE(System().isSignin);
    EXPECT_TRUE(KnapsackManager::Knapsack_Mail->propDataList.empty());
    // The ad service is replaced while the panel stays open, so the second attempt also shows that
    // the failed video left the claim usable.
    StartAds(1, VideoResult::Complete);
    ASSERT_TRUE(Tap(SigninPanel::kDoubleButton));
    Frames(5);
    const SaveModuleData saved = OnDisk();
    const auto& mail = Named(saved, "邮箱").propDataList;
    // The double reward arrives as one mail entry with twice the count, not as two entries.
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].propID, PropData::SigninData()[1].propID);
    EXPECT_EQ(mail[0].count, 2 * PropData::SigninData()[1].count);
    EXPECT_TRUE(SystemOnDisk().isSignin);
    EXPECT_TRUE(Shown(*panel, 1, "yet"));
    EXPECT_TRUE(Shown(*panel, 0, "yet")) << "past days are ticked";
    EXPECT_FALSE(Shown(*panel, 2, "yet"));
}

// One row of the table: the stored state before, the time at which the game looks, and the state
// expected afterwards.
struct DayCase {
    const char* name;
    std::string lateDay;
    int signinDay;
    bool isSignin;
    LocalTime::DateTime now;
    std::string lateDayAfter;
    int signinDayAfter;
    bool isSigninAfter;
};

TEST_F(SigninPanelTest, EachNewCalendarDayMovesOneCell) {
    // The cell moves one step however many days have passed: from 1 January to 3 January goes from
    // 2 to 3, and 6 wraps to 0. A date that cannot be read is replaced by today without moving the
    // cell. An out-of-range cell goes back to 0 but keeps its claimed flag, so repairing it does
    // not open a second claim.
    const DayCase cases[] = {
        {"two days later: one cell", "2027/1/1", 2, true, At(2027, 1, 3), "2027/1/3", 3, false},
        {"unclaimed yesterday still moves on", "2027/1/1", 2, false, At(2027, 1, 2), "2027/1/2", 3, false},
        {"after day 7 wraps to day 1", "2027/1/1", 6, true, At(2027, 1, 2), "2027/1/2", 0, false},
        {"the same day claimed stays", "2027/1/3", 3, true, At(2027, 1, 3, 23), "2027/1/3", 3, true},
        {"just after midnight is a new day", "2026/12/31", 3, true, At(2027, 1, 1, 0), "2027/1/1", 4, false},
        {"a clock set back changes nothing", "2027/1/5", 3, true, At(2027, 1, 4), "2027/1/5", 3, true},
        {"empty: today", "", 0, false, At(2027, 1, 4), "2027/1/4", 0, false},
        {"unreadable: today", "2027-01-04x", 4, false, At(2027, 1, 4), "2027/1/4", 4, false},
        {"not a date: today", "2027/2/30", 4, false, At(2027, 1, 4), "2027/1/4", 4, false},
        {"a cell out of range starts at day 1", "2027/1/4", 9, true, At(2027, 1, 4), "2027/1/4", 0, true},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        System().lateDay = c.lateDay;
        System().signinDay = c.signinDay;
        System().isSignin = c.isSignin;
        // Saved before InitDay so that the file starts from this row's state and not from what the
        // previous row left behind.
        dataManager->SaveGameData(SaveType::SaveSystemData);
        SigninCycle::InitDay(c.now);
        const SaveSystemData saved = SystemOnDisk();
        EXPECT_EQ(System().lateDay, c.lateDayAfter);
        EXPECT_EQ(System().signinDay, c.signinDayAfter);
        EXPECT_EQ(System().isSignin, c.isSigninAfter);
        EXPECT_EQ(saved.signinDay, System().signinDay);
        EXPECT_EQ(saved.isSignin, System().isSignin);
    }
}

// The stored date must stay at 5 January while the clock reads 4 or 3 January. If it followed the
// clock back, the return to the 5th would look like a new day and open another claim.
TEST_F(SigninPanelTest, AClockThatGoesBackNeverPaysOneDayTwice) {
    System().lateDay = "2027/1/5";
    System().signinDay = 3;
    System().isSignin = true;
    for (const auto now : {At(2027, 1, 4), At(2027, 1, 5), At(2027, 1, 3), At(2027, 1, 5, 20)}) {
        SigninCycle::InitDay(now);
        EXPECT_FALSE(SigninCycle::CanClaim());
        EXPECT_EQ(System().signinDay, 3);
    }
    // The first date later than the stored one opens the next claim and moves the cell from 3 to
    // 4.
    SigninCycle::InitDay(At(2027, 1, 6));
    EXPECT_TRUE(SigninCycle::CanClaim());
    EXPECT_EQ(System().signinDay, 4);
}

} // namespace
