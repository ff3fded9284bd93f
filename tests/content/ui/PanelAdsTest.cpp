/*
 * Opens panels with an ad manager running and counts the calls that reach the native side. The
 * fixture brings up the ads, the canvas and the UI manager, and the tests then step time frame by
 * frame to see when ads are asked for, hidden or allowed again.
 */
#include "content/ui/UIContent.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITestDriver.h"
#include "game/ads/AdsFixture.h"
#include "game/core/EventListener.h"
#include "game/ui/PopUpPanel.h"
#include "game/ui/UIManager.h"

using engine::GameObject;

// The generic panels against the ad service on the desktop native side.
class PanelAdsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        InstallUIContent();
        GameObject::CreateWith<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
        GameObject::Create("UIManager")->AddComponent<UIManager>();
        ads = Start(1);
        // Gives the interstitial timing a known starting point.
        ads->insertTimeCount = 0;
    }
    // Steps whole frames until the engine clock reaches the target; the small margin keeps float
    // rounding from adding one frame too many.
    static void RunFor(float seconds) {
        const float until = engine::Time::time + seconds;
        while (engine::Time::time < until - 1e-4f)
            engine::Engine::Frame();
    }
    ADManager* ads = nullptr;
};

TEST_F(PanelAdsTest, PopUpAsksForAnInterstitialAndRestoresAutomaticOnesWhenHidden) {
    UIManager::ShowPopUpPanel(PopUpType::HINT, "是否删除该道具？", {}, {});
    EXPECT_FALSE(GameObject::Find("PopUpPanel/nativeAd"));
    RunFor(0.4f);
    // Cleared by hand, so the true value read after closing can only come from the panel being
    // hidden.
    ads->autoInsert = false;
    ASSERT_TRUE(engine::UITestDriver::Tap("PopUpPanel/target/cancelButton"));
    RunFor(0.35f);
    EXPECT_FALSE(GameObject::Find("PopUpPanel"));
    EXPECT_TRUE(ads->autoInsert);
    EXPECT_TRUE(engine::Log::Contains("=hideNativeAd="));
    // Only 0.4 + 0.35 = 0.75 s have passed since opening, so the request must still be waiting.
    EXPECT_EQ(side->Count("showInsert"), 0);
    RunFor(0.1f); // 0.8 s after opening
    EXPECT_EQ(side->Count("showInsert"), 1);
}

TEST_F(PanelAdsTest, OppoBuildShowsTheNativeAreaAndHidesTheNativeAdBeforeAnItemPopUp) {
    ads->isOPPO = true;
    UIManager::ShowPopUpPanel(PopUpType::IMG, "W_Rock_Axe", 1, {}, {});
    EXPECT_EQ(side->Count("hideNative"), 1);
    EXPECT_TRUE(GameObject::Find("PopUpPanel/nativeAd"));
    EventListener::Dispatch(PathData::Event_PopUpPanelNativeAd, false);
    EXPECT_FALSE(GameObject::Find("PopUpPanel/nativeAd"));
}

TEST_F(PanelAdsTest, SystemFrameHidesTheBannerAndResetsItsIntervalWhenClosed) {
    // A bare screen is enough here, since the frame only needs something to host.
    engine::Resources::Register("UIPanel/MailPanel",
                                [] { return GameObject::CreateWith<engine::RectTransform>("MailPanel"); });
    UIManager::ShowCoreSystemPanel("MailPanel", "");
    EXPECT_EQ(side->Count("hideBanner"), 1);
    // Differs from the 50 expected below, so the reset on closing is visible.
    ads->bannertimejg = 30;
    ads->autoInsert = false;
    UIManager::HideCoreSystemPanel();
    EXPECT_EQ(ads->bannertimejg, 50);
    EXPECT_TRUE(ads->autoInsert);
}
