/*
 * Walks through the task, mail, reward, creature, mystery box, sign-in, shop, top-up and gift
 * windows at each screen size and measures where their parts land. Each test sets the size, boots,
 * starts a new game and reaches its windows mostly by tapping, running some frames before it
 * measures. All layouts go through ExpectLaidOut, which takes a Screen naming a backdrop, a window
 * and its parts. The steps share one running game, so a window is closed before the next HUD
 * button is tapped.
 */
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "game/core/PathData.h"
#include "game/items/KnapsackManager.h"
#include "game/ui/UIManager.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using engine::GameObject;
using namespace ScreenLayout;

namespace {

// The three paths nest: window is looked up below root, and each part below root and window.
// Either may contain slashes, so a part such as "enterPanel/weaponCard" can sit several levels
// down.
struct Screen {
    const char* root;   // the full-screen backdrop the screen shows on
    const char* window; // the window (or row) under it holding the parts
    std::vector<std::string> parts;
    // Set to false for a row, card or detail pane, which needn't sit in the middle. Only the
    // centre check is skipped; the containment and overlap checks still run.
    bool centred = true;
};

// Each screen: its backdrop covers the screen, its window sits in the middle, and the parts a player
// reads and taps lie inside the window, apart from one another.
class RewardScreensLayoutTest : public ScreenSizeFixture {
protected:
    // An ASSERT in here returns from this helper alone, so the calling test carries on with its
    // next step after a missing object. The paths are streamed into the messages because many
    // screens share these checks.
    void ExpectLaidOut(const Screen& screen, int width, int height) {
        GameObject* root = harness->Find(screen.root);
        ASSERT_NE(root, nullptr) << screen.root;
        const engine::Rect backdrop = ScreenRect(root);
        // Positions are floats worked out from the layout, so the comparisons allow a difference
        // of one unit.
        EXPECT_NEAR(backdrop.x, 0, 1) << screen.root;
        EXPECT_NEAR(backdrop.width, static_cast<float>(width), 1) << screen.root;
        EXPECT_NEAR(backdrop.height, static_cast<float>(height), 1) << screen.root;
        GameObject* windowObject = harness->Find(std::string(screen.root) + "/" + screen.window);
        ASSERT_NE(windowObject, nullptr) << screen.window;
        const engine::Rect window = ScreenRect(windowObject);
        if (screen.centred) {
            // Only the horizontal centre is compared. On a 1920 wide screen a window at x 460 with
            // width 1000 has its centre at 460 + 500 = 960, which is half of 1920.
            EXPECT_NEAR(window.x + window.width / 2, static_cast<float>(width) / 2, 1) << screen.root;
        }
        EXPECT_TRUE(Inside(window, static_cast<float>(width), static_cast<float>(height))) << screen.root;
        std::vector<std::pair<std::string, engine::Rect>> rects;
        for (const std::string& name : screen.parts) {
            GameObject* part = harness->Find(std::string(screen.root) + "/" + screen.window + "/" + name);
            ASSERT_NE(part, nullptr) << name;
            const engine::Rect r = ScreenRect(part);
            // Each edge may stick out by one unit. For a window at x 100 with width 400, a part
            // may start at 99 and end at 501.
            EXPECT_TRUE(r.x >= window.x - 1 && r.y >= window.y - 1 &&
                        r.x + r.width <= window.x + window.width + 1 &&
                        r.y + r.height <= window.y + window.height + 1)
                << name << " leaves the window of " << screen.root;
            rects.emplace_back(name, r);
        }
        // Runs after the loop because the parts have to be compared with one another, so all the
        // rectangles must be collected first.
        ExpectApartAndOnScreen(rects, width, height);
    }
};

TEST_P(RewardScreensLayoutTest, BoardMailAndRewardWindowsAreCentredWithTheirPartsApart) {
    const auto [width, height] = GetParam();
    // The size is applied before Boot, so the game starts up at the width and height that the
    // checks below expect.
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");
    // Adds a mail before the mail panel is opened, so that the list has an entry for the row
    // items/0 measured below.
    KnapsackModule::KnapsackManager::AddPropInEail(KnapsackModule::PropID::C_Water, 5);

    ASSERT_TRUE(harness->Tap("GamePanel/task_bt"));
    harness->Frames(30);
    ExpectLaidOut({"TaskPanel", "scaleImg", {"title", "close_bt", "toggles", "scrollRectList"}}, width,
                  height);
    // The first daily task is measured as a window of its own, so its texts, icons and button must
    // stay inside the row and not just inside the panel.
    ExpectLaidOut({"TaskPanel",
                   "scaleImg/scrollRectList/everyDayItems/content/0",
                   {"title", "msg", "progress", "icons", "proceed_bt"},
                   false},
                  width, height);
    ASSERT_TRUE(harness->Tap("TaskPanel/scaleImg/close_bt"));
    harness->Frames(30);

    ASSERT_TRUE(harness->Tap("GamePanel/mail_bt"));
    harness->Frames(30);
    ExpectLaidOut(
        {"CoreSystemPanel", "panels/MailPanel/window", {"title", "countLabel", "count", "gold", "list"}},
        width, height);
    ExpectLaidOut({"CoreSystemPanel",
                   "panels/MailPanel/window/list/items/0",
                   {"icon", "name", "count", "get_bt", "doubleGet_bt"},
                   false},
                  width, height);
    ASSERT_TRUE(harness->Tap("CoreSystemPanel/close_bt"));
    harness->Frames(30);

    // The reward panel is opened by a direct call, not by a tap, with two props and two numbers,
    // so the items part has content when it is measured.
    UIManager::ShowRewardPanel({KnapsackModule::PropID::C_Gold, KnapsackModule::PropID::M_Wood}, {50, 5}, {},
                               true, true);
    harness->Frames(90);
    ExpectLaidOut({"RewardPanel", "scaleImg", {"title", "items", "single_bt", "double_bt"}}, width, height);
}

TEST_P(RewardScreensLayoutTest, CreatureBookAndItsPopUpAreCentredWithTheirPartsApart) {
    const auto [width, height] = GetParam();
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");

    UIManager::ShowZooMsgPanel(KnapsackModule::PropID::Z_Velociraptor, true);
    harness->Frames(60);
    ExpectLaidOut({"ZooMsgPanel", "scaleImg", {"title_image", "icon", "zooName", "examine_bt", "close_bt"}},
                  width, height);
    // The pop-up is closed first because the next tap is for a button on the HUD.
    ASSERT_TRUE(harness->Tap("ZooMsgPanel/scaleImg/close_bt"));
    harness->Frames(30);

    ASSERT_TRUE(harness->Tap("GamePanel/zooItemBook_bt"));
    harness->Frames(30);
    ExpectLaidOut({"CoreSystemPanel", "panels/ZooItemBookPanel/window", {"scrollRect", "detail"}}, width,
                  height);
    // The detail pane is a part in the check above and the window in this one, so it is tested
    // both against its neighbour and for its own contents.
    ExpectLaidOut({"CoreSystemPanel",
                   "panels/ZooItemBookPanel/window/detail",
                   {"zooMsgIcon", "zooName", "atkText", "hpText", "msgText", "reward", "get_bt"},
                   false},
                  width, height);
    ExpectLaidOut(
        {"CoreSystemPanel", "panels/ZooItemBookPanel/window/scrollRect/grid/0", {"icon", "Text"}, false},
        width, height);
}

TEST_P(RewardScreensLayoutTest, MysteryBoxesAndTheirPrizeListAreCentredWithTheirPartsApart) {
    const auto [width, height] = GetParam();
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");

    ASSERT_TRUE(harness->Tap("GamePanel/lottery_bt"));
    harness->Frames(30);
    // The two cards are compared with the back button and the gold here; what lies inside the
    // weapon card is checked separately below.
    ExpectLaidOut({"MysteryBoxPanel",
                   "window",
                   {"back_bt", "gold", "enterPanel/weaponCard", "enterPanel/equipmentCard"}},
                  width, height);
    ExpectLaidOut({"MysteryBoxPanel",
                   "window/enterPanel/weaponCard",
                   {"title", "picture", "weaponBox_hint", "weaponBox_bt", "weaponJackpot_bt"},
                   false},
                  width, height);
    ASSERT_TRUE(harness->Tap("MysteryBoxPanel/window/enterPanel/weaponCard/weaponBox_bt"));
    harness->Frames(30);
    // The same window is measured again after the tap, now with the parts under lotteryDataPanel
    // in place of the two cards.
    ExpectLaidOut({"MysteryBoxPanel",
                   "window",
                   {"back_bt", "gold", "lotteryDataPanel/stage", "lotteryDataPanel/jackpot_bt",
                    "lotteryDataPanel/freeLootery_bt", "lotteryDataPanel/videoLootery_bt",
                    "lotteryDataPanel/coinLootery_bt"}},
                  width, height);
    ASSERT_TRUE(harness->Tap("MysteryBoxPanel/window/lotteryDataPanel/jackpot_bt"));
    harness->Frames(30);
    // The prize list has a root of its own, so its backdrop is checked for covering the screen
    // too.
    ExpectLaidOut({"JackpotPanel",
                   "window",
                   {"title", "close_bt", "list", "preview", "propName", "propMsg", "propertyBg"}},
                  width, height);
    ExpectLaidOut({"JackpotPanel", "window/list/items/0", {"img", "name"}, false}, width, height);
}

TEST_P(RewardScreensLayoutTest, EconomyWindowsAreCentredWithTheirPartsApart) {
    const auto [width, height] = GetParam();
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");

    ASSERT_TRUE(harness->Tap("GamePanel/signin_bt"));
    harness->Frames(60);
    ExpectLaidOut({"SigninPanel", "scaleImg", {"title", "close_bt", "items", "signinButton", "doubleButton"}},
                  width, height);
    // The cells are checked against the items area that holds them, which must itself be centred
    // since centred keeps its default of true.
    ExpectLaidOut({"SigninPanel", "scaleImg/items", {"0", "1", "2", "3", "4", "5", "6"}}, width, height);
    // Cell names count from 0, so "6" is day 7. If cell 0 is 100 wide, cell 6 must be wider than
    // 150.
    EXPECT_GT(ScreenRect(harness->Find("SigninPanel/scaleImg/items/6")).width,
              1.5f * ScreenRect(harness->Find("SigninPanel/scaleImg/items/0")).width)
        << "day 7 is the wide cell";
    ASSERT_TRUE(harness->Tap("SigninPanel/scaleImg/close_bt"));
    harness->Frames(30);

    ASSERT_TRUE(harness->Tap("GamePanel/shop_bt"));
    harness->Frames(30);
    ExpectLaidOut({"CoreSystemPanel", "panels/ShopPanel/window", {"title", "gold", "list"}}, width, height);
    ExpectLaidOut({"CoreSystemPanel",
                   "panels/ShopPanel/window/list/group/0",
                   {"name", "icon", "count", "price"},
                   false},
                  width, height);
    ASSERT_TRUE(harness->Tap("CoreSystemPanel/close_bt"));
    harness->Frames(30);

    ASSERT_TRUE(harness->Tap("GamePanel/pay_bt"));
    harness->Frames(30);
    // The parts called 21 to 26 are object names under the window, not positions in a list.
    ExpectLaidOut({"CoreSystemPanel",
                   "panels/TopUpPanel/firstGiftBag/window",
                   {"title", "21", "22", "23", "24", "25", "26"}},
                  width, height);
    ExpectLaidOut({"CoreSystemPanel",
                   "panels/TopUpPanel/firstGiftBag/window/21",
                   {"payName", "dis_tag", "msg", "img", "propList", "original", "get_bt"},
                   false},
                  width, height);
    ASSERT_TRUE(harness->Tap("CoreSystemPanel/close_bt"));
    harness->Frames(30);

    // Opened from the HUD's tray, which puts the claim button where the panel wants it.
    ASSERT_TRUE(harness->Tap("GamePanel/gift_tg"));
    harness->Frames(30);
    ASSERT_TRUE(harness->Tap("GamePanel/giftTray/weapon_bt"));
    harness->Frames(60);
    ExpectLaidOut(
        {"GiftBagPanel", "WeaponGiftBag", {"imgs", "title", "close_bt", "hint", "grid", "getButton"}}, width,
        height);
    // The drawn window holds every part and ends just under the claim button.
    const engine::Rect drawn = ScreenRect(harness->Find("GiftBagPanel/WeaponGiftBag/bg"));
    // ExpectLaidOut measured these parts against the WeaponGiftBag object. This loop measures them
    // against its bg child, whose rectangle may differ from its parent's.
    for (const char* part : {"imgs", "title", "close_bt", "hint", "grid", "getButton"}) {
        const engine::Rect r = ScreenRect(harness->Find(std::string("GiftBagPanel/WeaponGiftBag/") + part));
        EXPECT_TRUE(r.x >= drawn.x - 1 && r.y >= drawn.y - 1 && r.x + r.width <= drawn.x + drawn.width + 1 &&
                    r.y + r.height <= drawn.y + drawn.height + 1)
            << part;
    }
    // Since y is the lower edge, the difference below is the gap between the bottom of the button
    // and the bottom of the window. With drawn.y at 100, a button at 140 leaves 40 and passes,
    // while one at 160 leaves 60 and fails.
    const engine::Rect claim = ScreenRect(harness->Find("GiftBagPanel/WeaponGiftBag/getButton"));
    // Screen y grows upwards.
    EXPECT_LE(claim.y - drawn.y, 50.0f) << "empty band under the claim button";
}

// The TEST_P bodies above run only through this line, once for each size that ScreenSizes gives.
INSTANTIATE_TEST_SUITE_P(Screens, RewardScreensLayoutTest, ScreenSizes(), ScreenSizeName);

} // namespace
