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
    static engine::Transform* ShopTab(const std::string& page) {
        return UIManager::GetExistUIPanel(PathData::UIPanel_CoreSystemPanel)
            ->GetTransform()
            ->Find("selection_system/toggles/" + page);
    }
    static std::string TabText(const std::string& page) {
        return ShopTab(page)->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text;
    }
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
    ASSERT_NE(TabIcon("firstGiftBag"), TabIcon("goldShop"));

    ASSERT_TRUE(Tap(ShopTab("goldShop")->GetGameObject()->GetComponent<engine::Toggle>()));
    Frames(2);
    EXPECT_EQ(shop->title->text, TabText("goldShop"));
    EXPECT_EQ(shop->shopIcon->sprite.get(), TabIcon("goldShop"));
    engine::Transform* pages = screen->GetTransform();
    EXPECT_EQ(pages->GetChild(pages->ChildCount() - 1)->GetGameObject()->name, "goldShop");
    EXPECT_TRUE(pages->Find("goldShop")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(pages->Find("firstGiftBag")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(pages->Find("header")->GetGameObject()->ActiveSelf());
}

} // namespace
