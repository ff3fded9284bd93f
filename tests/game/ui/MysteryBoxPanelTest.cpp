/*
 * Follows a mystery box from the tap on a button to the prizes in the pocket or the mail. Two
 * saved records carry the state: the system record has one time stamp per box, which together with
 * the clock decides whether it is free, and the progress record has the gold and the prizes drawn
 * but not yet taken. An opening saves its result before the animation runs, the reward window then
 * pays the prizes out and empties the list, and whatever is left in it can be mailed. The tests
 * set stamps, gold or tables before they open the screen.
 */
#include "game/ui/MysteryBoxPanel.h"

#include "engine/core/Transform.h"
#include "engine/platform/SafeFile.h"
#include "game/core/NetWorkTime.h"
#include "game/items/PropKind.h"
#include "game/rewards/MysteryBox.h"
#include "game/ui/CoreSystemPanel.h"
#include "game/ui/RewardPanel.h"
#include "game/ui/RewardsFixture.h"
#include "tests/support/ScreenLayout.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The screen has two views under one window: this one offers both boxes, and the one below shows
// the buttons of the chosen box.
constexpr const char* kEnter = "MysteryBoxPanel/window/enterPanel/";
constexpr const char* kOneBox = "MysteryBoxPanel/window/lotteryDataPanel/";

class MysteryBoxPanelTest : public RewardsFixture {
protected:
    // The base fixture comes first because Stamp() needs its data manager. All stamps are relative
    // to the clock's own time, read once here. The equipment box waits 900 seconds, so a stamp
    // 2000 seconds old has long run out.
    void SetUp() override {
        RewardsFixture::SetUp();
        clock = engine::GameObject::Create("NetWorkTime")->AddComponent<NetWorkTime>();
        now = clock->currentTimeToSeconds;
        // Both boxes free: their timers ran out long ago.
        Stamp(true, now - 2000);
        Stamp(false, now - 2000);
    }

    // MysteryBox::Stamp gives access to the field of the chosen box, and the time is stored as
    // decimal text. Saving at once lets a test compare the file later even if the screen never
    // writes it.
    void Stamp(bool weapon, std::int64_t seconds) {
        MysteryBox::Stamp(dataManager->saveSystemData, weapon) = std::to_string(seconds);
        dataManager->SaveGameData(SaveType::SaveSystemData);
    }
    // Saved at once, so that a refused purchase can be checked against the file, where nothing
    // else would have written the amount.
    void SetGold(int gold) {
        dataManager->saveModuleData.gold = gold;
        dataManager->SaveGameData(SaveType::SaveModuleData);
    }

    // Ends in the view of one box, not in the choice of both. The tap uses EXPECT because the
    // fatal ASSERT macros return without a value and cannot stand in a function that returns one.
    MysteryBoxPanel* Open(bool weapon) {
        engine::GameObject* object = UIManager::ShowUIPanel(PathData::UIPanel_MysteryBoxPanel);
        Frames(2);
        EXPECT_TRUE(Tap(std::string(kEnter) +
                        (weapon ? "weaponCard/weaponBox_bt" : "equipmentCard/equipmentBox_bt")));
        Frames(1);
        return object ? object->GetComponent<MysteryBoxPanel>() : nullptr;
    }

    // A missing file reads as empty text, on which the parser throws, so the test fails instead of
    // going on with default values.
    SaveSystemData SystemOnDisk() {
        SaveSystemData saved;
        JsonMapping::FromJson(
            nlohmann::json::parse(
                engine::SafeFile::Read(data / (PathData::json_saveSystemData + ".json")).value_or("")),
            saved);
        return saved;
    }

    // Null both when the window was never made and when it exists but is hidden.
    static RewardPanel* ShownReward() {
        engine::GameObject* object = UIManager::GetExistUIPanel(PathData::UIPanel_RewardPanel);
        return object && object->ActiveSelf() ? object->GetComponent<RewardPanel>() : nullptr;
    }

    // Only the complete text counts as a match, and it may have been shown at any point in the
    // list.
    static bool Toasted(const std::string& text) {
        return std::count(UIManager::shownToasts.begin(), UIManager::shownToasts.end(), text) > 0;
    }

    NetWorkTime* clock = nullptr;
    // Fixed at SetUp, while the clock itself may move on.
    std::int64_t now = 0;
};

TEST_F(MysteryBoxPanelTest, AFreeOpeningPaysOnePrizeRestartsOnlyThatBoxAndIsThenRefused) {
    MysteryBoxPanel* panel = Open(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->WeaponOnShow());
    EXPECT_EQ(panel->freeBt_hint->text, "<color=#5EEE00>本次免费</color>");
    EXPECT_TRUE(panel->redPointDic.at("freeLootery_bt")->ActiveSelf());
    ASSERT_TRUE(Tap(std::string(kOneBox) + "freeLootery_bt"));
    EXPECT_TRUE(panel->isOpenUnderway);
    // The restarted timer and the drawn prize are on disk as the opening starts.
    const SaveSystemData system = SystemOnDisk();
    // At least `now` and not equal to it, since the clock may have advanced since SetUp. The other
    // box was not touched and has to match exactly.
    EXPECT_GE(std::stoll(system.equipmentMySteryBoxSecond), now);
    EXPECT_EQ(system.weaponMySteryBoxSecond, std::to_string(now - 2000));
    ASSERT_EQ(OnDisk().mysteryBoxPrizeList.size(), 1u);
    // Remembered here because taking the prize empties the list.
    const PropID prize = OnDisk().mysteryBoxPrizeList[0];
    EXPECT_TRUE(KnapsackModule::IsEquipment(prize)) << "an armour piece from the equipment table";

    // Long enough for the opening to finish; the reward window appears only at its end.
    RunFor(3.3f);
    EXPECT_FALSE(panel->isOpenUnderway);
    RewardPanel* reward = ShownReward();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->propIDArr, std::vector<PropID>{prize});
    ASSERT_TRUE(engine::UITestDriver::Tap(reward->single_bt.Get()));
    // The prize leaves the pending list and enters the pocket, both read from the file.
    EXPECT_TRUE(OnDisk().mysteryBoxPrizeList.empty());
    EXPECT_EQ(KnapsackManager::GetPropCount(Named(OnDisk(), "背包"), prize), 1);

    RunFor(0.5f);
    // The box was restarted by the first opening, so the same button now has to refuse and draw
    // nothing.
    ASSERT_TRUE(Tap(std::string(kOneBox) + "freeLootery_bt"));
    EXPECT_TRUE(Toasted(MysteryBoxPanel::kNotYetToast));
    EXPECT_FALSE(panel->isOpenUnderway);
    EXPECT_TRUE(OnDisk().mysteryBoxPrizeList.empty());
    EXPECT_FALSE(panel->redPointDic.at("freeLootery_bt")->ActiveSelf());
    EXPECT_TRUE(panel->redPointDic.at("weaponBox_bt")->ActiveSelf()) << "the other box is still free";
}

TEST_F(MysteryBoxPanelTest, TwoQuickTapsForGoldGiveOneOpeningAndOneChargeAndBackWaitsForIt) {
    // One opening costs 300 and leaves 350. That would pay for a second one too, so it is the
    // running opening that stops the second tap and not a lack of gold.
    SetGold(650);
    MysteryBoxPanel* panel = Open(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Tap(std::string(kOneBox) + "coinLootery_bt"));
    ASSERT_TRUE(Tap(std::string(kOneBox) + "coinLootery_bt"));
    EXPECT_EQ(OnDisk().gold, 350);
    // Charge and prizes are written together, so a session that ends during the animation loses
    // neither the gold nor what it bought.
    ASSERT_EQ(OnDisk().mysteryBoxPrizeList.size(), 3u) << "the charge and the prizes in the same file";
    ASSERT_TRUE(Tap("MysteryBoxPanel/window/back_bt"));
    EXPECT_TRUE(panel->lotteryDataPanel->ActiveSelf()) << "back is ignored while the box opens";
    RunFor(3.3f);
    RewardPanel* reward = ShownReward();
    ASSERT_NE(reward, nullptr);
    // The window shows the prizes already in the file; nothing is drawn anew when the animation
    // ends.
    EXPECT_EQ(reward->propIDArr, OnDisk().mysteryBoxPrizeList);
    EXPECT_EQ(reward->countArr, (std::vector<int>{1, 1, 1}));
    // Hiding also resets the view, so the next opening of the screen starts at the choice of
    // boxes.
    panel->Hide();
    EXPECT_FALSE(panel->lotteryDataPanel->ActiveSelf());
    EXPECT_TRUE(panel->enterPanel->ActiveSelf());
}

TEST_F(MysteryBoxPanelTest, ShortGoldOrAFailedVideoOpensNothing) {
    // One gold short of the price of 300.
    SetGold(299);
    MysteryBoxPanel* panel = Open(true);
    ASSERT_NE(panel, nullptr);
    // Kept to show that neither the refusal nor the failed video restarts the free timer.
    const std::string stamp = SystemOnDisk().weaponMySteryBoxSecond;
    ASSERT_TRUE(Tap(std::string(kOneBox) + "coinLootery_bt"));
    EXPECT_TRUE(Toasted("金币不足！"));
    StartAds(1, VideoResult::Fail);
    ASSERT_TRUE(Tap(std::string(kOneBox) + "videoLootery_bt"));
    // Gives the failed answer time to arrive before the checks that nothing happened.
    Frames(10);
    EXPECT_FALSE(panel->isOpenUnderway);
    EXPECT_EQ(OnDisk().gold, 299);
    EXPECT_TRUE(OnDisk().mysteryBoxPrizeList.empty());
    EXPECT_EQ(SystemOnDisk().weaponMySteryBoxSecond, stamp);
    // A watched video opens three, for nothing.
    StartAds(0, VideoResult::Complete);
    ASSERT_TRUE(Tap(std::string(kOneBox) + "videoLootery_bt"));
    Frames(2);
    EXPECT_TRUE(panel->isOpenUnderway);
    EXPECT_EQ(OnDisk().mysteryBoxPrizeList.size(), 3u);
    EXPECT_EQ(OnDisk().gold, 299);
}

TEST_F(MysteryBoxPanelTest, PrizesDrawnButNotTakenAreMailedAtTheNextStart) {
    SetGold(300);
    Open(true);
    ASSERT_TRUE(Tap(std::string(kOneBox) + "coinLootery_bt"));
    // Copied before the mailing, which empties the list in the file.
    const auto drawn = OnDisk().mysteryBoxPrizeList;
    ASSERT_EQ(drawn.size(), 3u);
    // The session ends before the prizes are taken; the next one mails them.
    MysteryBox::MailPendingPrizes();
    const SaveModuleData saved = OnDisk();
    EXPECT_TRUE(saved.mysteryBoxPrizeList.empty());
    std::vector<PropID> mailed;
    for (const auto& entry : Named(saved, "邮箱").propDataList)
        mailed.push_back(entry.propID);
    // Whole lists are compared, so the order must hold and a prize drawn twice needs two entries.
    EXPECT_EQ(mailed, drawn);
}

TEST_F(MysteryBoxPanelTest, EmptyStampsWaitForTheFirstRealClockValue) {
    // Cleared in memory only. The file still has the stamps from SetUp, so finding `now` there
    // later proves that StampEmptyBoxes saved them.
    dataManager->saveSystemData.weaponMySteryBoxSecond.clear();
    dataManager->saveSystemData.equipmentMySteryBoxSecond.clear();
    clock->currentTimeToSeconds = 0; // the web clock has not answered
    MysteryBox::StampEmptyBoxes();
    // A stamp of 0 would lie so far in the past that the box would be free as soon as a real time
    // came in, so the stamp stays empty until then.
    EXPECT_TRUE(dataManager->saveSystemData.weaponMySteryBoxSecond.empty());
    EXPECT_FALSE(MysteryBox::IsFree(true));
    clock->currentTimeToSeconds = now;
    MysteryBox::StampEmptyBoxes();
    EXPECT_EQ(SystemOnDisk().weaponMySteryBoxSecond, std::to_string(now));
    EXPECT_EQ(SystemOnDisk().equipmentMySteryBoxSecond, std::to_string(now));
    EXPECT_FALSE(MysteryBox::IsFree(true));
    // Nothing has elapsed since the stamp, so the full wait of 900 seconds is left.
    EXPECT_EQ(MysteryBox::TimeLeft(false), 900);
}

TEST_F(MysteryBoxPanelTest, InTheSystemFramesTabBackFromTheBoxesClosesTheFrame) {
    // Shown inside the shared system frame here, where back has two steps: from one box to the
    // choice, and from the choice out of the frame.
    engine::GameObject* screen = UIManager::ShowCoreSystemPanel(PathData::UIPanel_MysteryBoxPanel, "");
    Frames(2);
    ASSERT_NE(screen, nullptr);
    engine::GameObject* frame = UIManager::GetExistUIPanel(PathData::UIPanel_CoreSystemPanel);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetComponent<CoreSystemPanel>()->HostedPanel(), screen);
    ASSERT_TRUE(Tap(std::string(kEnter) + "equipmentCard/equipmentBox_bt"));
    ASSERT_TRUE(Tap("MysteryBoxPanel/window/back_bt"));
    EXPECT_TRUE(frame->ActiveSelf()) << "back from one box goes to both";
    ASSERT_TRUE(Tap("MysteryBoxPanel/window/back_bt"));
    EXPECT_FALSE(frame->ActiveSelf());
}

TEST_F(MysteryBoxPanelTest, TheTimersReadClearlyOnWhatLiesUnderThem) {
    // One box waiting and one free brings up both forms of the timer text.
    Stamp(true, now);
    // Expects a backing object with the same path plus "Plate". An ASSERT in here leaves only the
    // lambda, so the remaining paths are still checked.
    auto expectReadable = [](const std::string& path) {
        engine::GameObject* hint = engine::GameObject::Find(path);
        ASSERT_NE(hint, nullptr) << path;
        engine::GameObject* plate = engine::GameObject::Find(path + "Plate");
        ASSERT_NE(plate, nullptr) << path;
        const engine::Rect under = ScreenLayout::ScreenRect(plate);
        const engine::Rect text = ScreenLayout::ScreenRect(hint);
        // The plate must enclose the text on all four sides, with one unit of tolerance for each
        // edge.
        EXPECT_TRUE(under.x <= text.x + 1 && under.x + under.width >= text.x + text.width - 1 &&
                    under.y <= text.y + 1 && under.y + under.height >= text.y + text.height - 1)
            << path;
        const std::string& shown = hint->GetComponent<engine::Text>()->text;
        const size_t tag = shown.find("<color=#");
        ASSERT_NE(tag, std::string::npos) << shown;
        // The tag opening is 8 characters long, so the six hex digits start at tag + 8. For
        // "<color=#5EEE00>" they give 94, 238 and 0 as red, green and blue.
        const long rgb = std::strtol(shown.substr(tag + 8, 6).c_str(), nullptr, 16);
        // The shift binds tighter than the mask, so rgb >> 16 & 255 takes the top byte. Dividing
        // by 255 brings each part into the range 0 to 1.
        const engine::Color ink((rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f);
        EXPECT_GE(ScreenLayout::ContrastRatio(ink, plate->GetComponent<engine::Image>()->color), 4.5f)
            << path << " " << shown;
    };
    // The weapon box counts down, the equipment box is free.
    UIManager::ShowUIPanel(PathData::UIPanel_MysteryBoxPanel);
    Frames(2);
    expectReadable(std::string(kEnter) + "weaponCard/weaponBox_hint");
    expectReadable(std::string(kEnter) + "equipmentCard/equipmentBox_hint");
    // Both boxes use the same view, so the test goes back to the choice before it opens the second
    // one.
    for (const char* box : {"weaponCard/weaponBox_bt", "equipmentCard/equipmentBox_bt"}) {
        ASSERT_TRUE(Tap(std::string(kEnter) + box));
        Frames(1);
        expectReadable(std::string(kOneBox) + "freeLootery_bt/freeBt_hint");
        ASSERT_TRUE(Tap("MysteryBoxPanel/window/back_bt"));
        Frames(1);
    }
}

// Empties the weapon prize table in the configuration and leaves the equipment table as it is.
class MysteryBoxEmptyTableTest : public MysteryBoxPanelTest {
protected:
    void Tweak(nlohmann::json& configs) override {
        configs["LotteryWeaponDataConfigs"] = nlohmann::json::array();
    }
};

TEST_F(MysteryBoxEmptyTableTest, AnEmptyPrizeTableIsRefusedWithNothingCharged) {
    // Exactly the price of one opening, and the box is free as well, so only the empty table can
    // be the reason for a refusal.
    SetGold(300);
    MysteryBoxPanel* panel = Open(true);
    ASSERT_NE(panel, nullptr);
    const std::string stamp = SystemOnDisk().weaponMySteryBoxSecond;
    // All three ways to open are tried, because each has something of its own to lose: the gold,
    // the free turn or a watched video.
    for (const char* button : {"coinLootery_bt", "freeLootery_bt", "videoLootery_bt"})
        ASSERT_TRUE(Tap(std::string(kOneBox) + button));
    Frames(2);
    EXPECT_TRUE(engine::Log::Contains("数据不存在"));
    EXPECT_FALSE(panel->isOpenUnderway);
    EXPECT_EQ(OnDisk().gold, 300);
    EXPECT_EQ(VideosWatched(), 0);
    EXPECT_EQ(SystemOnDisk().weaponMySteryBoxSecond, stamp);
    // Longer than the 3.3 seconds an opening takes in the other tests, so a reward that came late
    // would be seen.
    RunFor(3.5f);
    EXPECT_EQ(ShownReward(), nullptr);
}

} // namespace
