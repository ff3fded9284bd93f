/*
 * Goes through the HUD and the screens behind its buttons in a single game and checks that their
 * texts fit. Each step's taps begin on the screen the step before left open, so most lists start
 * with a close button, and moving a step means changing its neighbours' taps.
 */
#include "game/items/KnapsackManager.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <string>
#include <vector>

namespace {

class TextFitTest : public ScreenSizeFixture {
protected:
    // Taps each button in turn and checks the texts of the screen named last.
    void OpenAndCheck(const std::vector<std::string>& taps, const std::string& screen) {
        for (const std::string& tap : taps) {
            // A failed tap leaves only this helper. The test goes on, and later steps may then
            // fail because they start from the wrong screen.
            ASSERT_TRUE(harness->Tap(tap)) << tap;
            harness->Frames(40);
        }
        // Adds the screen's name to failures reported from inside ExpectTextsFit.
        SCOPED_TRACE(screen);
        ASSERT_NE(harness->Find(screen), nullptr) << screen;
        ScreenLayout::ExpectTextsFit(harness->Find(screen));
    }
};

// Every text on the HUD and on the screens its buttons open fits its box at both widths.
TEST_P(TextFitTest, EveryScreenKeepsItsTextsInsideTheirBoxes) {
    UseScreenSize();
    Boot();
    EnterGameWith("newGameBt");
    KnapsackModule::KnapsackManager::AddPropInEail(KnapsackModule::PropID::C_Water, 5);
    harness->Frames(30);
    // With no taps, the loop does nothing and the HUD is checked as it stands.
    OpenAndCheck({}, "GamePanel");
    const std::vector<std::string> tabs = {"KnapsackPanel", "MakePanel",        "MountPanel",
                                           "MailPanel",     "ZooItemBookPanel", "ShopPanel"};
    OpenAndCheck({"GamePanel/make_bt"}, "CoreSystemPanel");
    for (const std::string& tab : tabs)
        OpenAndCheck({"CoreSystemPanel/selection_game/toggles/" + tab}, "CoreSystemPanel");
    OpenAndCheck({"CoreSystemPanel/close_bt", "GamePanel/pay_bt"}, "CoreSystemPanel");
    OpenAndCheck({"CoreSystemPanel/selection_system/toggles/goldShop"}, "CoreSystemPanel");
    OpenAndCheck({"CoreSystemPanel/close_bt", "GamePanel/setting_bt"}, "SettingPanel");
    OpenAndCheck({"SettingPanel/scaleImg/close_bt", "GamePanel/task_bt"}, "TaskPanel");
    OpenAndCheck({"TaskPanel/scaleImg/toggles/achievementToggle"}, "TaskPanel");
    OpenAndCheck({"TaskPanel/scaleImg/close_bt", "GamePanel/signin_bt"}, "SigninPanel");
    OpenAndCheck({"SigninPanel/scaleImg/close_bt", "GamePanel/map_bt"}, "MapPanel");
    // Three taps: close the map, open the gift tray, then press the weapon button inside it.
    OpenAndCheck({"MapPanel/scaleImg/close_bt", "GamePanel/gift_tg", "GamePanel/giftTray/weapon_bt"},
                 "GiftBagPanel");
    OpenAndCheck({"GiftBagPanel/WeaponGiftBag/close_bt", "GamePanel/lottery_bt"}, "MysteryBoxPanel");
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFitTest, ScreenSizes(), ScreenSizeName);

} // namespace
