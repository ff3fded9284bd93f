/*
 * Tests the shop screen from the tap on an offer to what is saved. Open shows a page, Pack finds
 * an offer on it by number, and Claim taps its button; the outcome of the video is set beforehand
 * with StartAds. A pack counts finished videos towards its price, and when the price is met it
 * sends its items to the mailbox, marks itself as taken and hides its button on the game panel.
 * The other tests cover the description shown while an item is held and the axe given for a video.
 */
#include "game/ui/TopUpPanel.h"

#include "content/ui/GamePanelBuilder.h"
#include "engine/core/Transform.h"
#include "engine/platform/SafeFile.h"
#include "engine/ui/Text.h"
#include "game/core/SaveSystemData.h"
#include "game/ui/PaySingleData.h"
#include "game/ui/RewardsFixture.h"

#include <fstream>
#include <string>

namespace {

class TopUpPanelTest : public RewardsFixture {
protected:
    // Pack 23 needs two videos.
    void Tweak(nlohmann::json& configs) override {
        // Raises the price of pack 23 alone, so that one finished video isn't enough and the 1/2
        // state can be seen. The other rows keep their prices.
        for (auto& row : configs["PayDataConfigs"])
            if (row["id"] == 23) row["price"] = 2.0;
    }

    engine::GameObject* Open(const std::string& page) {
        engine::GameObject* screen = UIManager::ShowCoreSystemPanel(PathData::TopUpPanel, page);
        Frames(2);
        return screen;
    }

    static PaySingleData* Pack(engine::GameObject* screen, int id) {
        // Pack 23 is found at "firstGiftBag/window/23". The result is null if the page has no such
        // child.
        engine::Transform* pack = screen->GetTransform()->Find("firstGiftBag/window/" + std::to_string(id));
        return pack ? pack->GetGameObject()->GetComponent<PaySingleData>() : nullptr;
    }

    static bool Claim(PaySingleData& pack) {
        // The price text sits inside the button, so the tap goes to its parent.
        return engine::UITestDriver::Tap(pack.price->GetTransform()->Parent()->GetGameObject());
    }

    SaveSystemData SystemOnDisk() {
        SaveSystemData saved;
        JsonMapping::FromJson(
            nlohmann::json::parse(
                engine::SafeFile::Read(data / (PathData::json_saveSystemData + ".json")).value_or("")),
            saved);
        return saved;
    }
};

TEST_F(TopUpPanelTest, APackOfTwoVideosCountsOnlyWatchedOnesAndThenDeliversAndHidesItsButton) {
    // The game panel is opened before the shop, because the test also checks that the pack's
    // button on it disappears.
    InstallGamePanelContent();
    engine::GameObject* hud = UIManager::ShowUIPanel(PathData::UIPanel_GamePanel);
    ASSERT_NE(hud, nullptr);
    Frames(2);
    engine::Transform* packButtons = hud->GetTransform()->Find("giftTray/giftBag_bts");
    ASSERT_NE(packButtons, nullptr);
    ASSERT_TRUE(packButtons->GetChild(0)->GetGameObject()->ActiveSelf());
    engine::GameObject* screen = Open("firstGiftBag");
    ASSERT_NE(screen, nullptr);
    PaySingleData* pack = Pack(screen, 23);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->price->text, "领取(0/2)");

    // A failed video leaves the count at 0/2. The finished one after it is the first that counts.
    StartAds(1, VideoResult::Fail);
    ASSERT_TRUE(Claim(*pack));
    Frames(5);
    EXPECT_EQ(pack->price->text, "领取(0/2)");
    StartAds(1, VideoResult::Complete);
    ASSERT_TRUE(Claim(*pack));
    Frames(5);
    EXPECT_EQ(pack->price->text, "领取(1/2)");
    EXPECT_TRUE(Named(OnDisk(), "邮箱").propDataList.empty());
    // Pack 23 has index 1 in payGiftBag, while its button on the game panel is child 0, so the two
    // indices can't be used for each other.
    EXPECT_FALSE(SystemOnDisk().payGiftBag[1]);

    // The second finished video: the count reaches 2 of 2 and the pack is delivered.
    ASSERT_TRUE(Claim(*pack));
    Frames(5);
    EXPECT_EQ(pack->price->text, PaySingleData::kTaken);
    EXPECT_FALSE(pack->rawPrice->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(SystemOnDisk().payGiftBag[1]);
    // Held in a local so that it outlives mail, which refers to data inside it.
    const SaveModuleData saved = OnDisk();
    const auto& mail = Named(saved, "邮箱").propDataList;
    ASSERT_EQ(mail.size(), pack->payData->propIDArr.size());
    EXPECT_EQ(mail[0].propID, pack->payData->propIDArr[0]);
    EXPECT_EQ(mail[0].count, pack->payData->countArr[0]);
    // Only the button of the taken pack goes; its neighbour must stay.
    EXPECT_FALSE(packButtons->GetChild(0)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(packButtons->GetChild(1)->GetGameObject()->ActiveSelf());
    const int videos = VideosWatched();
    // Calls the handler itself, so the refusal must come from the pack's state and not from a
    // button that can no longer be tapped.
    pack->topUpPanel->GetButtonClick(*pack);
    Frames(5);
    EXPECT_EQ(VideosWatched(), videos) << "a taken pack offers no video";
}

TEST_F(TopUpPanelTest, HoldingAPackItemShowsItsDescriptionUntilReleased) {
    engine::GameObject* screen = Open("firstGiftBag");
    ASSERT_NE(screen, nullptr);
    PaySingleData* pack = Pack(screen, 21);
    ASSERT_NE(pack, nullptr);
    engine::GameObject* icon = pack->propList->GetChild(1)->Find("icon")->GetGameObject();
    const auto centre = engine::UITestDriver::CenterOf(icon);
    auto description = [] {
        engine::GameObject* panel = UIManager::GetExistUIPanel(PathData::UIPanel_DescriptionPanel);
        return panel && panel->ActiveSelf();
    };
    // The press is held over both waits: after 0.3 seconds nothing shows, and after 0.7 in all,
    // past the half second, the description is up. Releasing closes it within a frame.
    engine::UITestDriver::Press(centre);
    RunFor(0.3f);
    EXPECT_FALSE(description()) << "not before half a second";
    RunFor(0.4f);
    EXPECT_TRUE(description());
    engine::UITestDriver::Release(centre);
    Frames(1);
    EXPECT_FALSE(description());
}

TEST_F(TopUpPanelTest, TheVideoOfferGivesAnIronAxe) {
    engine::GameObject* screen = Open("goldShop");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Tap(TopUpPanel::kVideoButton));
    Frames(2);
    // Adds up slots that hold an axe, not the number of axes in them. The check on the pocket
    // after it covers the number, and the live state as well as the saved one.
    int axes = 0;
    const SaveModuleData saved = OnDisk();
    for (const auto& slot : Named(saved, "背包").propDataList)
        axes += slot.propID == PropID::W_Iron_Axe;
    EXPECT_EQ(axes, 1);
    EXPECT_EQ(KnapsackManager::GetPropCount(*pocket, PropID::W_Iron_Axe), 1);
}

} // namespace
