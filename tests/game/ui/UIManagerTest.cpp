/*
 * Tests the panel manager's static calls: opening and hiding panels, delaying rewards, queueing
 * toasts and showing speech bubbles. Panels and toasts are built from builders registered under
 * resource names, so a test decides what can be opened by what it registers. Timing is checked by
 * stepping whole frames to just before and just after the expected moment. Results are read from
 * the canvas children and from the log, which is where a missing resource or a dropped toast shows
 * up.
 */
#include "game/ui/UIFixture.h"

#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/ui/Toast.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using engine::GameObject;

namespace {

// Raised by the builder in SetUp, which shows whether a panel was built again or reused. It
// outlives a test, so SetUp puts it back to 0.
int countedPanelBuilds = 0;

GameObject* MakeUI(const std::string& name, engine::Transform* parent = nullptr) {
    return GameObject::CreateWith<engine::RectTransform>(name, parent);
}

// A toast like the authored one: a Toast with its text in the child "Text".
GameObject* BuildTestToast() {
    GameObject* root = MakeUI("toast");
    root->AddComponent<Toast>();
    MakeUI("Text", root->GetTransform())->AddComponent<engine::Text>();
    return root;
}

} // namespace

class UIManagerTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        countedPanelBuilds = 0;
        // Registered after the base SetUp, which clears all builders and would remove these too.
        engine::Resources::Register("UIPanel/CountedPanel", [] {
            ++countedPanelBuilds;
            return MakeUI("CountedPanel");
        });
        engine::Resources::Register("UI/toast", BuildTestToast);
    }

    // Texts of the toasts on screen, bottom to top.
    std::vector<std::string> VisibleToasts() const {
        std::vector<std::string> texts;
        // Finds toasts under the current canvas, so after replacing the canvas a test must also
        // update the member.
        for (Toast* toast : canvas->GetComponentsInChildren<Toast>())
            texts.push_back(
                toast->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text);
        return texts;
    }

    // Steps frame by frame until `until`, noting the time each toast text first appears.
    std::map<std::string, float> WatchToasts(float until) {
        std::map<std::string, float> firstSeen;
        for (;;) {
            for (const std::string& text : VisibleToasts())
                firstSeen.emplace(text, engine::Time::time);
            // Checked after looking at the toasts, so those present at the last moment are noted
            // too, and the screen is read at least once.
            if (engine::Time::time >= until) return firstSeen;
            engine::Engine::Frame();
        }
    }
};

TEST_F(UIManagerTest, PanelOpenedTwiceIsCreatedOnceUnderTheCanvas) {
    GameObject* first = UIManager::ShowUIPanel("CountedPanel");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "CountedPanel");
    EXPECT_EQ(first->GetTransform()->Parent(), canvas->GetTransform());

    // Hiding returns the panel and only deactivates it. That is why the second opening yields the
    // same object, with one build and one canvas child.
    EXPECT_EQ(UIManager::HidePnael("CountedPanel"), first);
    EXPECT_FALSE(first->ActiveSelf());
    GameObject* second = UIManager::ShowUIPanel("CountedPanel");
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_EQ(countedPanelBuilds, 1);
    EXPECT_EQ(canvas->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(UIManager::GetExistUIPanel("CountedPanel"), first);
}

TEST_F(UIManagerTest, HidingAMissingPanelLogsAndReturnsNone) {
    EXPECT_EQ(UIManager::HidePnael("GhostPanel"), nullptr);
    EXPECT_EQ(CountLines("未找到：GhostPanel面板"), 1);
    EXPECT_EQ(UIManager::GetExistUIPanel("GhostPanel"), nullptr);
}

// Registers one of the panels the next test needs missing, as the content of an earlier test does.
TEST_F(UIManagerTest, APanelRegisteredInOneTestOpens) {
    // Uses a name that the next test needs to be missing. If the fixture didn't clear the
    // builders, that test would find this one and a panel would open.
    engine::Resources::Register("UIPanel/UpgradeBuildPanel", [] { return MakeUI("UpgradeBuildPanel"); });
    UIManager::ShowUpgradePanel();
    RunUntil(0.1f);
    EXPECT_EQ(canvas->GetTransform()->ChildCount(), 1);
}

TEST_F(UIManagerTest, PanelsOfLaterScreensOpenNothingWhileTheirResourceIsMissing) {
    struct Case {
        const char* resource;
        std::function<void()> open;
    };
    // The reward case passes false as its fourth argument, so it is tried at once. With true it
    // would wait a second and miss the 0.1 seconds allowed below.
    const Case cases[] = {
        {"UIPanel/RewardPanel",
         [] { UIManager::ShowRewardPanel({KnapsackModule::PropID::W_Iron_Axe}, {1}, {}, false, true); }},
        {"UIPanel/UpgradeBuildPanel", [] { UIManager::ShowUpgradePanel(); }},
        {"UIPanel/UpgradeProgressPanel",
         [] { UIManager::ShowUpgradeProgressPanel(KnapsackModule::PropID::B_Rail, "升级中", {}); }},
        {"UIPanel/JackpotPanel", [] { UIManager::ShowJackpotPanel({}); }},
        {"UIPanel/ZooMsgPanel", [] { UIManager::ShowZooMsgPanel(KnapsackModule::PropID::Z_Sheep, true); }},
        {"UIPanel/PickupAssetsPanel",
         [] { UIManager::ShowPickupAssetsPanel(KnapsackModule::PropID::D_Berry_Tree); }},
    };
    for (const Case& c : cases) {
        engine::Log::ClearCapture();
        c.open();
        // Counted from the present time, because the clock runs on from one case to the next.
        RunUntil(engine::Time::time + 0.1f);
        // The log is cleared before each case, so one line means the missing resource was reported
        // once, with nothing added to the canvas.
        EXPECT_EQ(CountLines(c.resource), 1) << c.resource;
        EXPECT_EQ(canvas->GetTransform()->ChildCount(), 0) << c.resource;
    }
}

TEST_F(UIManagerTest, MissionRewardWaitsASecondOutsideTheTutorialSteps) {
    UIManager::ShowRewardPanel({KnapsackModule::PropID::W_Iron_Axe}, {1}, {}, true, true);
    // The request is logged at once, as the item's number followed by "x1"; only the opening is
    // delayed.
    EXPECT_TRUE(engine::Log::Contains(
        "reward panel: " + std::to_string(static_cast<int>(KnapsackModule::PropID::W_Iron_Axe)) + "x1"));
    // Looks just before and just after one second. The missing panel is reported only with the
    // delayed call, so the resource isn't asked for earlier.
    RunUntil(0.95f);
    EXPECT_EQ(CountLines("延迟调用"), 0);
    RunUntil(1.05f);
    EXPECT_EQ(CountLines("延迟调用"), 1);
    EXPECT_EQ(CountLines("UIPanel/RewardPanel"), 1);
}

TEST_F(UIManagerTest, WaitingToastsComeOutNewestFirstOneGapApart) {
    UIManager::ShowToast("A", false);
    UIManager::ShowToast("B", false);
    UIManager::ShowToast("C", false);
    const auto firstSeen = WatchToasts(1.0f);
    ASSERT_EQ(firstSeen.size(), 3u);
    // Toasts are seen only at frame ends, so a time may be off by one frame, with a little added
    // for rounding.
    const float frame = engine::Engine::headlessFrameTime + 1e-4f;
    // A finds nothing waiting and appears at 0. B and C wait, and the newer one goes first: C at
    // 0.3, then B at 0.6.
    EXPECT_NEAR(firstSeen.at("A"), 0.0f, frame);
    EXPECT_NEAR(firstSeen.at("C"), 0.3f, frame);
    EXPECT_NEAR(firstSeen.at("B"), 0.6f, frame);
    EXPECT_LT(firstSeen.at("C"), firstSeen.at("B"));
    // All three are still up, each new one drawn over the last.
    EXPECT_EQ(VisibleToasts(), (std::vector<std::string>{"A", "C", "B"}));
}

TEST_F(UIManagerTest, StrictToastDuringTheGapIsDroppedAndAfterItShown) {
    UIManager::ShowToast("first", true);
    // A strict toast 0.5 seconds after the first is refused, although queued ones above follow
    // each other after 0.3. At 0.9 one is accepted.
    RunUntil(0.5f);
    UIManager::ShowToast("too soon", true);
    RunUntil(0.9f);
    UIManager::ShowToast("later", true);
    const auto firstSeen = WatchToasts(2.0f);
    EXPECT_EQ(firstSeen.count("too soon"), 0u);
    EXPECT_EQ(firstSeen.count("later"), 1u);
    EXPECT_EQ(CountLines("toast dropped: too soon"), 1);
    // The refused toast was dropped, not put in the queue, where it would have appeared later.
    EXPECT_TRUE(manager->toastCallList.empty());
}

TEST_F(UIManagerTest, ToastHidesAfterTwoAndAHalfSecondsAndIsReused) {
    UIManager::ShowToast("hello", true);
    // The two times lie on either side of 2.5 seconds.
    RunUntil(2.45f);
    EXPECT_EQ(VisibleToasts(), std::vector<std::string>{"hello"});
    RunUntil(2.55f);
    EXPECT_TRUE(VisibleToasts().empty());
    UIManager::ShowToast("again", true);
    EXPECT_EQ(VisibleToasts(), std::vector<std::string>{"again"});
    // One entry after two toasts: the hidden one was used again instead of building another.
    EXPECT_EQ(manager->toastList.size(), 1u);
}

TEST_F(UIManagerTest, ToastsSurviveTheirCanvasBeingReplaced) {
    UIManager::ShowToast("old scene", true);
    // The toast sits under the canvas and is destroyed with it, while the manager lives on another
    // object and still lists it.
    engine::Object::DestroyImmediate(canvas);
    canvas = MakeUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    RunUntil(1.0f);
    UIManager::ShowToast("new scene", true);
    EXPECT_EQ(VisibleToasts(), std::vector<std::string>{"new scene"});
    // The dead entry must be gone from the list, not kept beside the new toast.
    EXPECT_EQ(manager->toastList.size(), 1u);
}

TEST_F(UIManagerTest, WithoutAManagerMessagesAreOnlyLogged) {
    // With no instance left, the three calls must return without using it; the toast text still
    // reaches the log.
    engine::Object::DestroyImmediate(manager->GetGameObject());
    ASSERT_EQ(UIManager::instance, nullptr);
    UIManager::ShowToast("nobody", true);
    UIManager::TakeShowToast();
    UIManager::ShowDialog("nobody");
    EXPECT_TRUE(engine::Log::Contains("toast: nobody"));
    EXPECT_TRUE(VisibleToasts().empty());
}

class SpeechBubbleTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Builds the part of the game panel that the bubble needs. The bubble sits one level down,
        // under topRow, so it isn't a direct child of the panel.
        GameObject* hud = MakeUI("GamePanel", canvas->GetTransform());
        GameObject* row = MakeUI("topRow", hud->GetTransform());
        bubble = MakeUI("dialog", row->GetTransform());
        text = MakeUI("Text", bubble->GetTransform())->AddComponent<engine::Text>();
        bubble->SetActive(false);
    }
    GameObject* bubble = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(SpeechBubbleTest, TenCharacterBubbleHidesAfterFourSeconds) {
    // These ten characters take three bytes each in UTF-8, yet they last four seconds like the ten
    // plain letters in the next test, so the time doesn't follow the byte length.
    UIManager::ShowDialog("我要活下去我要活下去");
    EXPECT_TRUE(bubble->ActiveSelf());
    EXPECT_EQ(text->text, "我要活下去我要活下去");
    RunUntil(3.95f);
    EXPECT_TRUE(bubble->ActiveSelf());
    RunUntil(4.05f);
    EXPECT_FALSE(bubble->ActiveSelf());
}

TEST_F(SpeechBubbleTest, NewBubbleReplacesTheTextAndRestartsTheTimeout) {
    UIManager::ShowDialog("0123456789");
    // The first bubble would have ended at 4. The second, shown at 3, must last until 7, so the
    // old timeout may not hide it.
    RunUntil(3.0f);
    UIManager::ShowDialog("abcdefghij");
    EXPECT_EQ(text->text, "abcdefghij");
    RunUntil(6.95f);
    EXPECT_TRUE(bubble->ActiveSelf());
    RunUntil(7.05f);
    EXPECT_FALSE(bubble->ActiveSelf());
}

TEST_F(SpeechBubbleTest, RandomLineIsOneOfTheGivenAndNothingWithoutHud) {
    UIManager::ShowRamdonDialog({"受伤了", "真痛啊", "该死的"});
    EXPECT_TRUE(text->text == "受伤了" || text->text == "真痛啊" || text->text == "该死的");
    // An empty list has no line to pick from, and the call must simply return.
    UIManager::ShowRamdonDialog({});

    UIManager::HidePnael("GamePanel");
    // The random line left the bubble active, so it is switched off by hand. If it is on
    // afterwards, the call made with the panel hidden turned it on.
    bubble->SetActive(false);
    UIManager::ShowDialog("nobody sees this");
    EXPECT_FALSE(bubble->ActiveSelf());
    EXPECT_NE(text->text, "nobody sees this");
}
