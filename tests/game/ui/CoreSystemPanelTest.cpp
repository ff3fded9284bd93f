/*
 * Tests the frame that hosts other screens and shows one of two tab strips, one for the shop and
 * one for the game screens. ShowCoreSystemPanel opens the frame and returns the hosted screen, and
 * taps on the tabs then change the page or swap the screen. Tabs are found by name, the game ones
 * by the path of the screen they open and the shop ones by the page. Frames run after each tap so
 * that the change has taken effect before it is checked.
 */
#include "game/ui/CoreSystemPanel.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/RewardsFixture.h"
#include "game/ui/TopUpPanel.h"

#include <string>

namespace {

class CoreSystemPanelTest : public RewardsFixture {
protected:
    // Works only once a test has shown the frame, because the existing panel is dereferenced
    // unchecked.
    static CoreSystemPanel* Frame() {
        return UIManager::GetExistUIPanel(PathData::UIPanel_CoreSystemPanel)->GetComponent<CoreSystemPanel>();
    }
    static engine::Transform* GameTab(const std::string& screen) {
        return Frame()->selection_game->GetTransform()->Find("toggles/" + screen);
    }
    static engine::Transform* ShopTab(const std::string& page) {
        return UIManager::GetExistUIPanel(PathData::UIPanel_CoreSystemPanel)
            ->GetTransform()
            ->Find("selection_system/toggles/" + page);
    }
    // The tab's own label serves as the expected heading, so the tests hold when the wording
    // changes.
    static std::string TabText(const std::string& page) {
        return ShopTab(page)->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text;
    }
    // Returns the raw pointer, so icons are compared by identity and not by their picture.
    static const engine::Sprite* TabIcon(const std::string& page) {
        return ShopTab(page)->Find("icon")->GetGameObject()->GetComponent<engine::Image>()->sprite.get();
    }
};

// The shop opens on its own strip, and its heading follows the page chosen, first by the caller, then
// by a tap on the other tab.
TEST_F(CoreSystemPanelTest, TheShopShowsOnlyItsStripAndTheHeadingOfThePageOnShow) {
    engine::GameObject* screen = UIManager::ShowCoreSystemPanel(PathData::TopUpPanel, "firstGiftBag");
    ASSERT_NE(screen, nullptr);
    Frames(2);
    auto* frame =
        UIManager::GetExistUIPanel(PathData::UIPanel_CoreSystemPanel)->GetComponent<CoreSystemPanel>();
    EXPECT_TRUE(frame->selection_system->ActiveSelf());
    EXPECT_FALSE(frame->selection_game->ActiveSelf());
    auto* shop = screen->GetComponent<TopUpPanel>();
    EXPECT_EQ(shop->title->text, TabText("firstGiftBag"));
    EXPECT_EQ(shop->shopIcon->sprite.get(), TabIcon("firstGiftBag"));
    // The icon checks prove something only if the two tabs have different sprites, so that is
    // asserted first.
    ASSERT_NE(TabIcon("firstGiftBag"), TabIcon("goldShop"));

    ASSERT_TRUE(Tap(ShopTab("goldShop")->GetGameObject()->GetComponent<engine::Toggle>()));
    Frames(2);
    EXPECT_EQ(shop->title->text, TabText("goldShop"));
    EXPECT_EQ(shop->shopIcon->sprite.get(), TabIcon("goldShop"));
    // The chosen page is expected as the last child of the shop, active while the other page is
    // hidden. The header stays active beside them.
    engine::Transform* pages = screen->GetTransform();
    EXPECT_EQ(pages->GetChild(pages->ChildCount() - 1)->GetGameObject()->name, "goldShop");
    EXPECT_TRUE(pages->Find("goldShop")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(pages->Find("firstGiftBag")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(pages->Find("header")->GetGameObject()->ActiveSelf());
}

// A tab swaps the hosted screen and hands the previous one back beside the frame; the tab of the
// screen on show keeps it; closing hands it back too.
TEST_F(CoreSystemPanelTest, TabsSwapTheHostedScreenAndClosingHandsItBack) {
    engine::GameObject* inventory = UIManager::ShowCoreSystemPanel(PathData::UIPanel_KnapsackPanel, "");
    ASSERT_NE(inventory, nullptr);
    Frames(2);
    CoreSystemPanel* frame = Frame();
    EXPECT_TRUE(frame->selection_game->ActiveSelf());
    EXPECT_FALSE(frame->selection_system->ActiveSelf());
    EXPECT_EQ(frame->HostedPanel(), inventory);

    ASSERT_TRUE(Tap(GameTab(PathData::UIPanel_MakePanel)->GetGameObject()->GetComponent<engine::Toggle>()));
    Frames(2);
    engine::GameObject* crafting = frame->HostedPanel();
    ASSERT_NE(crafting, nullptr);
    EXPECT_EQ(crafting->name, PathData::UIPanel_MakePanel);
    EXPECT_TRUE(crafting->ActiveSelf());
    EXPECT_FALSE(inventory->ActiveSelf());
    // Sharing the frame's parent means the inventory is a sibling of the frame again and no longer
    // sits inside it.
    EXPECT_EQ(inventory->GetTransform()->Parent(), frame->GetTransform()->Parent());

    // Taps the tab that is already chosen. The same object must stay hosted and active, neither
    // handed back nor replaced.
    ASSERT_TRUE(Tap(GameTab(PathData::UIPanel_MakePanel)->GetGameObject()->GetComponent<engine::Toggle>()));
    Frames(2);
    EXPECT_EQ(frame->HostedPanel(), crafting);
    EXPECT_TRUE(crafting->ActiveSelf());

    ASSERT_TRUE(Tap(CoreSystemPanel::kCloseButton));
    Frames(2);
    // Closing hides the frame without destroying it, which is why its pointer can still be used
    // here.
    EXPECT_FALSE(frame->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(crafting->ActiveSelf());
    EXPECT_EQ(crafting->GetTransform()->Parent(), frame->GetTransform()->Parent());
}

// Two mail entries of five items each: the mail tab's badge reads 2.
TEST_F(CoreSystemPanelTest, TheMailBadgeCountsEntriesNotItems) {
    // The badge sits on a tab inside the frame, so the frame has to be open before it can be
    // looked up.
    UIManager::ShowCoreSystemPanel(PathData::UIPanel_KnapsackPanel, "");
    Frames(2);
    engine::Transform* badge = GameTab(PathData::UIPanel_MailPanel)->Find("redPoint");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->GetGameObject()->ActiveSelf());
    // Two adds of the same prop must stay two entries. Merging them would make the badge read 1,
    // and counting items would make it read 10.
    KnapsackModule::KnapsackManager::AddPropInEail(KnapsackModule::PropID::M_Wood, 5);
    KnapsackModule::KnapsackManager::AddPropInEail(KnapsackModule::PropID::M_Wood, 5);
    Frames(1);
    EXPECT_TRUE(badge->GetGameObject()->ActiveSelf());
    EXPECT_EQ(badge->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text, "2");
}

} // namespace
