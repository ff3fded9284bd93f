/*
 * Opens gift-bag windows through UIManager, taps their get buttons with the UI test driver, and
 * checks what the player ends up with: gold, pocket slots, mail entries, hidden HUD buttons and
 * window positions. One panel holds a child window per reward type, named by
 * GiftBagPanel::TypeName, so the helpers find and identify windows by that name. Rewards are read
 * back from the progress file with OnDisk(), after a few frames have run, so a reward that reached
 * only memory would fail. The last test opens and closes a window without claiming and checks only
 * the layout.
 */
#include "game/ui/GiftBagPanel.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/RewardsFixture.h"

#include <string>
#include <vector>

namespace {

class GiftBagPanelTest : public RewardsFixture {
protected:
    // Gives null when UIManager refuses the request, so callers assert on the result before using
    // it. The wait comes before the return so that a following Claim taps a button at its final
    // size and place.
    GiftBagPanel* Open(RewardType type) {
        engine::GameObject* bag = UIManager::ShowGiftBag(type);
        RunFor(1.0f); // the window has scaled in
        return bag ? bag->GetComponent<GiftBagPanel>() : nullptr;
    }

    // The button is looked up by path below the panel, for example "GoldGiftBag/getButton". The
    // result is false when that path does not exist; otherwise it is the driver's own answer about
    // the tap.
    static bool Claim(GiftBagPanel& panel, RewardType type) {
        engine::Transform* button = panel.GetTransform()->Find(GiftBagPanel::TypeName(type) + "/getButton");
        return button && engine::UITestDriver::Tap(button->GetGameObject());
    }

    // Collects the names of the direct children whose own active flag is set, in child order.
    // Comparing the result with a one-element list therefore proves two things at once: the wanted
    // window is on and its siblings are off.
    static std::vector<std::string> ShownWindows(const GiftBagPanel& panel) {
        std::vector<std::string> shown;
        for (int i = 0; i < panel.GetTransform()->ChildCount(); ++i)
            if (panel.GetTransform()->GetChild(i)->GetGameObject()->ActiveSelf())
                shown.push_back(panel.GetTransform()->GetChild(i)->GetGameObject()->name);
        return shown;
    }

    // The HUD's bundle buttons and, at the same positions, its goods-pack buttons.
    void PlaceHudButtons() {
        // The object must carry the panel's PathData name, because the bundle test later fetches
        // it with GetExistUIPanel under that same name.
        engine::GameObject* hud =
            engine::GameObject::CreateWith<engine::RectTransform>(PathData::UIPanel_GamePanel);
        hud->GetTransform()->SetParent(canvas->GetTransform(), false);
        // The bundles and the goods packs sit in the gift toggle's tray, as on the HUD.
        engine::GameObject* tray = engine::GameObject::CreateWith<engine::RectTransform>("giftTray");
        tray->GetTransform()->SetParent(hud->GetTransform(), false);
        for (const char* name : {"weapon_bt", "food_bt", "material_bt"})
            engine::GameObject::CreateWith<engine::RectTransform>(name)->GetTransform()->SetParent(
                tray->GetTransform(), false);
        engine::GameObject* packs = engine::GameObject::CreateWith<engine::RectTransform>("giftBag_bts");
        packs->GetTransform()->SetParent(tray->GetTransform(), false);
        // The four pack buttons share one name, so they can only be told apart by child index.
        for (int i = 0; i < 4; ++i)
            engine::GameObject::CreateWith<engine::RectTransform>("topUp_bt")
                ->GetTransform()
                ->SetParent(packs->GetTransform(), false);
    }
};

// A failed video must pay nothing and leave the window open, so that the same panel can be claimed
// again. The second attempt completes its video, pays 500 and closes the window.
TEST_F(GiftBagPanelTest, TheGoldBagPaysFiveHundredAfterTheVideoOnly) {
    // Taken before any claim, so both disk checks compare with the same starting amount.
    const int gold = dataManager->saveModuleData.gold;
    StartAds(1, VideoResult::Fail);
    GiftBagPanel* panel = Open(RewardType::GoldGiftBag);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ShownWindows(*panel), std::vector<std::string>{"GoldGiftBag"});
    ASSERT_TRUE(Claim(*panel, RewardType::GoldGiftBag));
    Frames(5);
    EXPECT_EQ(OnDisk().gold, gold);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    StartAds(1, VideoResult::Complete);
    ASSERT_TRUE(Claim(*panel, RewardType::GoldGiftBag));
    Frames(5);
    EXPECT_EQ(OnDisk().gold, gold + 500);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
}

// Starts one row short of the limit, so a single claim covers both the growth and the refusal that
// follows it.
TEST_F(GiftBagPanelTest, TheExpansionAddsFiveSlotsAndIsRefusedAtTheLastRow) {
    ASSERT_LT(pocket->row, pocket->maxRow);
    pocket->row = pocket->maxRow - 1;
    // The entry list has to match the row count, at lineNum entries per row, because the test
    // changes row by hand.
    pocket->propDataList.resize(static_cast<std::size_t>(pocket->row * pocket->lineNum));
    // Saved now because the slot count below is read from disk and must already reflect the
    // shortened pocket.
    dataManager->SaveGameData(SaveType::SaveModuleData);
    const std::size_t slots = Named(OnDisk(), "背包").propDataList.size();
    GiftBagPanel* panel = Open(RewardType::AddKnapsackGiftBag);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ShownWindows(*panel), std::vector<std::string>{"AddKnapsackGiftBag"});
    ASSERT_TRUE(Claim(*panel, RewardType::AddKnapsackGiftBag));
    Frames(2);
    EXPECT_EQ(Named(OnDisk(), "背包").propDataList.size(), slots + 5);
    // One claim moves row from maxRow - 1 to maxRow, which goes with the five added slots.
    EXPECT_EQ(Named(OnDisk(), "背包").row, pocket->maxRow);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    // The pocket has just reached its last row, so the same request now yields no window, only the
    // toast.
    EXPECT_EQ(UIManager::ShowGiftBag(RewardType::AddKnapsackGiftBag), nullptr);
    EXPECT_TRUE(engine::Log::Contains("toast: 背包已满"));
}

TEST_F(GiftBagPanelTest, ABundleGoesToTheMailboxAndHidesItsOwnHudButton) {
    PlaceHudButtons();
    for (const auto& bundle : GiftBagPanel::Bundles()) {
        SCOPED_TRACE(bundle.hint);
        // Read again on each pass: the bundles share one mailbox, which still holds the mail of
        // the earlier passes.
        const std::size_t mailBefore = KnapsackManager::Knapsack_Mail->propDataList.size();
        GiftBagPanel* panel = Open(bundle.type);
        ASSERT_NE(panel, nullptr);
        const std::string name = GiftBagPanel::TypeName(bundle.type);
        EXPECT_EQ(ShownWindows(*panel), std::vector<std::string>{name});
        engine::Transform* window = panel->GetTransform()->Find(name);
        EXPECT_EQ(window->Find("hint/value")->GetGameObject()->GetComponent<engine::Text>()->text,
                  bundle.hint);
        EXPECT_EQ(window->Find("grid/0/count")->GetGameObject()->GetComponent<engine::Text>()->text,
                  "x" + std::to_string(bundle.countArr[0]));
        ASSERT_TRUE(Claim(*panel, bundle.type));
        Frames(2);
        // Kept in a local because the mail reference below points into this record.
        const SaveModuleData saved = OnDisk();
        const auto& mail = Named(saved, "邮箱").propDataList;
        // A bundle adds one mail entry per prop ID, at the end of the list, so the last entry must
        // match the last ID and count of the bundle.
        ASSERT_EQ(mail.size(), mailBefore + bundle.propIDArr.size());
        EXPECT_EQ(mail.back().propID, bundle.propIDArr.back());
        EXPECT_EQ(mail.back().count, bundle.countArr.back());
        engine::GameObject* hud = UIManager::GetExistUIPanel(PathData::UIPanel_GamePanel);
        EXPECT_FALSE(hud->GetTransform()->Find(bundle.hudButton)->GetGameObject()->ActiveSelf());
        // The packs occupy the same positions as the bundle buttons. Hiding by child index in the
        // wrong parent would switch one of them off, which this loop would catch.
        engine::Transform* packs = hud->GetTransform()->Find("giftTray/giftBag_bts");
        for (int i = 0; i < packs->ChildCount(); ++i)
            EXPECT_TRUE(packs->GetChild(i)->GetGameObject()->ActiveSelf()) << "goods-pack button " << i;
    }
}

TEST_F(GiftBagPanelTest, NativeAdBuildsMoveTheBundleWindowAsideAndCloseNativeADPutsItBack) {
    // Set before the window opens, because the panel places its windows while starting and
    // opening.
    ADManager::instance->isOPPO = true;
    GiftBagPanel* panel = Open(RewardType::FoodGiftBag);
    ASSERT_NE(panel, nullptr);
    // Paths are relative to the panel and must name an existing child with a RectTransform, since
    // the result is used without a null check.
    auto position = [panel](const std::string& path) {
        return dynamic_cast<engine::RectTransform*>(panel->GetTransform()->Find(path))->AnchoredPosition();
    };
    EXPECT_TRUE(panel->assetsNativeAD->ActiveSelf());
    EXPECT_EQ(position("FoodGiftBag").x, -260);
    EXPECT_EQ(position("FoodGiftBag/getButton").x, -60);
    EXPECT_EQ(position("GoldGiftBag").x, -250) << "placed when the panel first started";
    panel->CloseNativeAD();
    // Closing the ad brings the opened window from -260 back to 0 and its button from -60 to 24.
    EXPECT_EQ(position("FoodGiftBag").x, 0);
    EXPECT_EQ(position("FoodGiftBag/getButton").x, 24);
}

} // namespace
