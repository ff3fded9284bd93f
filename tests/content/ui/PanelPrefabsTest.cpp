/*
 * Builds the UI panels from their registered prefabs and uses them as a player would: panels are
 * shown through UIManager, tapped through the test driver and then judged by what is visible,
 * hosted or called back. The base fixture supplies the canvas and the manager, and the UI content
 * is installed on top of it for each test. Panels are reused between calls, so many cases show one
 * several times to see that nothing is left over from before. Opening and closing take time, and a
 * test that depends on the end state first lets them settle.
 */
#include "content/ui/UIContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/platform/Network.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITestDriver.h"
#include "game/creatures/AssetsManager.h"
#include "game/items/ConsumablesProp.h"
#include "game/items/EquipmentProp.h"
#include "game/items/KnapsackManager.h"
#include "game/items/MaterialProp.h"
#include "game/items/WeaponProp.h"
#include "game/ui/CoreSystemPanel.h"
#include "game/ui/DescriptionPanel.h"
#include "game/ui/DialogPanel.h"
#include "game/ui/PopUpPanel.h"
#include "game/ui/Toast.h"
#include "game/ui/UIFixture.h"
#include "tests/support/ScreenLayout.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::GameObject;
using engine::UITestDriver;
using engine::Vector2;
using KnapsackModule::PropID;

namespace {

// Creates the object with a RectTransform from the start, which RectOf and the layout code rely
// on.
GameObject* MakeUI(const std::string& name, engine::Transform* parent = nullptr) {
    return GameObject::CreateWith<engine::RectTransform>(name, parent);
}

// Gives null for an object that has a plain transform.
engine::RectTransform* RectOf(GameObject* object) {
    return dynamic_cast<engine::RectTransform*>(object->GetTransform());
}

// False both when nothing is found at the path and when the object or one of its parents is
// switched off, so the result does not tell these apart.
bool Visible(const char* path) {
    GameObject* object = GameObject::Find(path);
    return object && object->ActiveInHierarchy();
}

} // namespace

// Adds the installed panels and an AssetsManager to the base UI fixture.
class PanelPrefabsTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // The base fixture is set up first, so the panels are installed into an engine and UI that
        // are ready.
        InstallUIContent();
        assets = GameObject::Create("AssetsManager")->AddComponent<AssetsManager>();
    }
    void TearDown() override {
        // Connection failures reported by a test are global state and would otherwise reach the
        // next one.
        engine::Network::Reset();
        UIFixture::TearDown();
    }

    // Lets open and close animations finish.
    static void Settle() { RunUntil(engine::Time::time + 0.4f); }

    AssetsManager* assets = nullptr;
};

TEST_F(PanelPrefabsTest, EveryPanelIsRegisteredAndCarriesItsComponent) {
    for (const char* path :
         {"UI/toast", "UIPanel/PopUpPanel", "UIPanel/DescriptionPanel", "UIPanel/DialogPanel",
          "UIPanel/KeepOutPanel", "UIPanel/NotNetworkPanel", "UIPanel/CoreSystemPanel"})
        EXPECT_TRUE(engine::Resources::Exists(path)) << path;
    auto* popUp = UIManager::ShowUIPanel("PopUpPanel")->GetComponent<PopUpPanel>();
    ASSERT_NE(popUp, nullptr);
    // These references are wired by the prefab, and one that was left out shows up here as null.
    EXPECT_TRUE(popUp->bg && popUp->target && popUp->hint && popUp->cancelButton && popUp->okButton &&
                popUp->icon && popUp->count && popUp->nativeAd);
    auto* description = UIManager::ShowUIPanel("DescriptionPanel")->GetComponent<DescriptionPanel>();
    ASSERT_NE(description, nullptr);
    EXPECT_TRUE(description->propName && description->propMsg && description->getMsg && description->hpMsg &&
                description->foodFullMsg && description->moistureMsg && description->propImg);
    auto* frame = UIManager::ShowUIPanel("CoreSystemPanel")->GetComponent<CoreSystemPanel>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->selection_game && frame->selection_system && frame->panels);
}

TEST_F(PanelPrefabsTest, PopUpShowsThePartsOfEachForm) {
    // One way of asking for the pop-up and the parts that must then be visible; iconForm picks the
    // overload that takes an item and a count instead of a hint.
    struct Case {
        PopUpType type;
        bool iconForm;
        bool hint, ok, cancel, mark, icon;
    };
    // Type and overload count together: IMG asked for with a hint, or HINT asked for with an item,
    // shows none of the five parts.
    const Case cases[] = {
        {PopUpType::HINT, false, true, true, true, false, false},
        {PopUpType::RADIO, false, true, true, true, true, false},
        {PopUpType::IMG, false, false, false, false, false, false},
        {PopUpType::IMG, true, false, true, false, false, true},
        {PopUpType::HINT, true, false, false, false, false, false},
    };
    // The same panel serves every case, so a part switched on by one must be switched off by the
    // next. The mark shown for RADIO, for example, has to be gone for the IMG case after it.
    for (const Case& c : cases) {
        if (c.iconForm) {
            UIManager::ShowPopUpPanel(c.type, "W_Rock_Axe", 3, {}, {});
        } else {
            UIManager::ShowPopUpPanel(c.type, "是否删除该道具？", {}, {});
        }
        const std::string label = std::to_string(static_cast<int>(c.type)) + (c.iconForm ? " icon" : " hint");
        EXPECT_EQ(Visible("PopUpPanel/target/hint"), c.hint) << label;
        EXPECT_EQ(Visible("PopUpPanel/target/okButton"), c.ok) << label;
        EXPECT_EQ(Visible("PopUpPanel/target/cancelButton"), c.cancel) << label;
        EXPECT_EQ(Visible("PopUpPanel/target/okButton/mark"), c.mark) << label;
        EXPECT_EQ(Visible("PopUpPanel/target/icon"), c.icon) << label;
    }
    auto* popUp = UIManager::GetExistUIPanel("PopUpPanel")->GetComponent<PopUpPanel>();
    // The icon forms that end the list must leave the text set by the earlier hint forms in place.
    EXPECT_EQ(popUp->hint->text, "是否删除该道具？");
}

// The OK button alone sits in the window's middle; beside the cancel button, the pair is centred and
// apart. The icon form goes last so the pair's place is not carried over.
TEST_F(PanelPrefabsTest, PopUpButtonsAreCentredInTheWindow) {
    using ScreenLayout::ScreenRect;
    // Horizontal centre of a screen rectangle.
    auto middle = [](const engine::Rect& r) { return r.x + r.width / 2; };
    for (bool iconForm : {true, false, true}) {
        if (iconForm) {
            UIManager::ShowPopUpPanel(PopUpType::IMG, "W_Rock_Axe", 3, {}, {});
        } else {
            UIManager::ShowPopUpPanel(PopUpType::HINT, "是否删除该道具？", {}, {});
        }
        // Measured after the opening animation, so the rectangles are the final ones.
        Settle();
        const float window = middle(ScreenRect(GameObject::Find("PopUpPanel/target")));
        const engine::Rect ok = ScreenRect(GameObject::Find("PopUpPanel/target/okButton"));
        if (iconForm) {
            EXPECT_NEAR(middle(ok), window, 1);
            continue;
        }
        const engine::Rect cancel = ScreenRect(GameObject::Find("PopUpPanel/target/cancelButton"));
        // The midpoint between the two buttons has to match the window: centres at 860 and 1060,
        // for instance, fit a window centred at 960.
        EXPECT_NEAR((middle(ok) + middle(cancel)) / 2, window, 1);
        EXPECT_FALSE(ScreenLayout::Overlap(ok, cancel));
    }
}

TEST_F(PanelPrefabsTest, IconPopUpShowsTheCachedIconAndCount) {
    engine::Sprite axe;
    axe.name = "Sprite2D/W_Rock_Axe";
    // Registered under its full name while the panel is given the bare "W_Rock_Axe", so the panel
    // has to find it with the "Sprite2D/" prefix.
    engine::SpriteRegistry::Register(axe);
    UIManager::ShowPopUpPanel(PopUpType::IMG, "W_Rock_Axe", 3, {}, {});
    auto* popUp = UIManager::GetExistUIPanel("PopUpPanel")->GetComponent<PopUpPanel>();
    ASSERT_NE(popUp->icon->sprite, nullptr);
    EXPECT_EQ(popUp->icon->sprite->name, "Sprite2D/W_Rock_Axe");
    EXPECT_EQ(popUp->count->text, "x3");
}

TEST_F(PanelPrefabsTest, PopUpButtonsRunTheirCallbackOnceAndClose) {
    int ok = 0;
    int cancel = 0;
    // The cancel callback comes first and the OK callback second; swapping them would raise the
    // wrong counter.
    UIManager::ShowPopUpPanel(
        PopUpType::HINT, "是否删除该道具？", [&] { ++cancel; }, [&] { ++ok; });
    Settle();
    ASSERT_TRUE(UITestDriver::Tap("PopUpPanel/target/okButton"));
    UITestDriver::Tap("PopUpPanel/target/okButton"); // a second tap while it closes
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0);
    Settle();
    EXPECT_FALSE(Visible("PopUpPanel"));

    // The same panel asks again with new callbacks. OK must stay at 1, which shows that the first
    // question's answer is not run a second time.
    UIManager::ShowPopUpPanel(
        PopUpType::HINT, "再问一次", [&] { ++cancel; }, [&] { ++ok; });
    Settle();
    ASSERT_TRUE(UITestDriver::Tap("PopUpPanel/target/cancelButton"));
    Settle();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
    EXPECT_FALSE(Visible("PopUpPanel"));
}

TEST_F(PanelPrefabsTest, PopUpOpenedFromItsOwnCallbackStaysOpen) {
    // The OK callback shows the same panel again while the first question is being closed, so that
    // closing must not hide the new one.
    UIManager::ShowPopUpPanel(PopUpType::RADIO, "是否观看视频，解锁制造栏", {},
                              [] { UIManager::ShowPopUpPanel(PopUpType::IMG, "W_Rock_Axe", 1, {}, {}); });
    Settle();
    ASSERT_TRUE(UITestDriver::Tap("PopUpPanel/target/okButton"));
    // Waits past the time the first closing needs, so that a late hide would be noticed.
    Settle();
    EXPECT_TRUE(Visible("PopUpPanel"));
    EXPECT_TRUE(Visible("PopUpPanel/target/icon"));
    // Full scale shows that no closing animation was left halfway on the window.
    EXPECT_EQ(GameObject::Find("PopUpPanel/target")->GetTransform()->LocalScale(), engine::Vector3::one());
}

TEST_F(PanelPrefabsTest, DescriptionOpensTowardTheMiddleOfTheScreen) {
    KnapsackModule::MaterialProp wood(PropID::M_Wood);
    // A tap point and the side of it on which the panel must open.
    struct Case {
        Vector2 tap;
        bool right, up;
    };
    for (const Case& c : {Case{{300, 200}, true, true}, Case{{1600, 200}, false, true},
                          Case{{300, 900}, true, false}, Case{{1600, 900}, false, false}}) {
        UIManager::ShowDescriptionPanel(wood, c.tap);
        auto* rect = RectOf(UIManager::GetExistUIPanel("DescriptionPanel"));
        const auto corners = rect->WorldCorners(); // bottom-left, top-left, top-right, bottom-right
        // The corner nearest the tap has to lie on it. For a tap at (300, 200) the panel opens
        // right and up, so its left and bottom edges are compared; for (1600, 900) it is the right
        // and top edges.
        const float x = c.right ? corners[0].x : corners[2].x;
        const float y = c.up ? corners[0].y : corners[2].y;
        EXPECT_NEAR(x, c.tap.x, 0.01f) << c.tap.x << "," << c.tap.y;
        EXPECT_NEAR(y, c.tap.y, 0.01f) << c.tap.x << "," << c.tap.y;
    }
}

TEST_F(PanelPrefabsTest, DescriptionShowsTheValuesOfTheItemsKind) {
    KnapsackModule::ConsumablesProp honey(PropID::C_Honey);
    honey.name = "蜂蜜";
    honey.hpValue = 5;
    honey.foodFullValue = 10;
    honey.moistureValue = 2;
    // Just the attack is set, and the values left alone are expected to read 0.
    KnapsackModule::WeaponProp axe(PropID::W_Rock_Axe);
    axe.atkValue = 12;
    KnapsackModule::EquipmentProp pants(PropID::E_Cloth_Pants);
    pants.defense = 4;
    pants.moveSpeed = 1;
    KnapsackModule::MaterialProp wood(PropID::M_Wood);
    struct Case {
        // Points at the props above, which stay alive for the whole loop.
        const KnapsackModule::Prop* prop;
        std::vector<std::string> values;
        bool consumableIcons;
    };
    // The same three texts serve every kind. Honey shows health, food and moisture as 5, 10, 2;
    // the pants show 0 for attack, then defence 4 and speed 1; wood has no values and shows zeros.
    for (const Case& c : {Case{&honey, {"5", "10", "2"}, true}, Case{&axe, {"12", "0", "0"}, false},
                          Case{&pants, {"0", "4", "1"}, false}, Case{&wood, {"0", "0", "0"}, true}}) {
        UIManager::ShowDescriptionPanel(*c.prop, {960, 540});
        auto* panel = UIManager::GetExistUIPanel("DescriptionPanel")->GetComponent<DescriptionPanel>();
        const std::vector<engine::Text*> texts = {panel->hpMsg.Get(), panel->foodFullMsg.Get(),
                                                  panel->moistureMsg.Get()};
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i]->text, c.values[i]) << c.prop->name << " value " << i;
            // Each text carries two icons as children, the first for consumables and materials,
            // the second for weapons and equipment, and exactly one of them may be on.
            EXPECT_EQ(texts[i]->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf(),
                      c.consumableIcons);
            EXPECT_EQ(texts[i]->GetTransform()->GetChild(1)->GetGameObject()->ActiveSelf(),
                      !c.consumableIcons);
        }
    }
    // Wood was shown last, so honey is shown again before its name is read.
    UIManager::ShowDescriptionPanel(honey, {960, 540});
    EXPECT_EQ(GameObject::Find("DescriptionPanel/propName")->GetComponent<engine::Text>()->text, "蜂蜜");
}

TEST_F(PanelPrefabsTest, DescriptionLetsTouchesThroughAndCanBeSwitchedOff) {
    GameObject* slot = MakeUI("slot", canvas->GetTransform());
    slot->AddComponent<engine::Image>();
    int taps = 0;
    slot->AddComponent<engine::Button>()->onClick.AddListener([&] { ++taps; });
    KnapsackModule::MaterialProp wood(PropID::M_Wood);
    UIManager::ShowDescriptionPanel(wood, {900, 500});
    // The description is still up during this tap, and the slot must get it all the same.
    EXPECT_TRUE(UITestDriver::Tap("slot"));
    EXPECT_EQ(taps, 1);

    // Hidden first, so that the check below sees whether the switched-off setting keeps it from
    // opening and not a panel left over from before.
    UIManager::HidePnael("DescriptionPanel");
    manager->isShowMsgPanel = false;
    UIManager::ShowDescriptionPanel(wood, {900, 500});
    EXPECT_FALSE(Visible("DescriptionPanel"));
}

TEST_F(PanelPrefabsTest, StoryDialogShowsOneTextPerTapThenCloses) {
    UIManager::ShowDialogPanel({"第一句", "第二句", "第三句"});
    auto* dialog = UIManager::GetExistUIPanel("DialogPanel")->GetComponent<DialogPanel>();
    // Read before the dialog has settled: the backdrop is black and nearly clear from the start,
    // 20 of 255 or about 0.08.
    EXPECT_NEAR(dialog->panel->color.a, 20.0f / 255, 1e-6f);
    EXPECT_EQ(dialog->panel->color.r, 0.0f);
    Settle();
    EXPECT_EQ(dialog->scaleImg->GetTransform()->LocalScale(), engine::Vector3::one());
    EXPECT_EQ(dialog->msg->text, "第一句");
    for (const char* next : {"第二句", "第三句"}) {
        ASSERT_TRUE(UITestDriver::Tap("DialogPanel/scaleImg"));
        EXPECT_EQ(dialog->msg->text, next);
    }
    // The last text is up by now, so a tap on the backdrop has nothing to advance to and closes
    // the dialog.
    ASSERT_TRUE(UITestDriver::Tap("DialogPanel"));
    // Closing is animated, so the panel stays visible until it has settled.
    EXPECT_TRUE(Visible("DialogPanel"));
    Settle();
    EXPECT_FALSE(Visible("DialogPanel"));

    UIManager::ShowDialogPanel({"再来"});
    // The dialog pointer from before still serves, because the panel was hidden and not destroyed;
    // its index has to start again from 0.
    EXPECT_EQ(dialog->msg->text, "再来");
    EXPECT_EQ(dialog->currentIndex, 0);
}

TEST_F(PanelPrefabsTest, BlockerTakesEveryTouchWhileShown) {
    GameObject* button = MakeUI("attack_bt", canvas->GetTransform());
    button->AddComponent<engine::Image>();
    int taps = 0;
    button->AddComponent<engine::Button>()->onClick.AddListener([&] { ++taps; });
    UIManager::KeepOutAllPanel(true);
    // The tap reports false, because the blocker lies over the button and takes the hit.
    EXPECT_FALSE(UITestDriver::Tap("attack_bt"));
    // The same tap by screen position instead of by name; the counter shows that it did not get
    // through either.
    UITestDriver::Tap(UITestDriver::CenterOf(button));
    EXPECT_EQ(taps, 0);
    UIManager::KeepOutAllPanel(false);
    EXPECT_TRUE(UITestDriver::Tap("attack_bt"));
    EXPECT_EQ(taps, 1);
}

TEST_F(PanelPrefabsTest, NoNetworkPanelSpinsUntilTheNetworkIsBack) {
    // Reported before the panel is shown, since the panel goes away once the network is back.
    engine::Network::ReportConnectionFailure();
    UIManager::ShowUIPanel("NotNetworkPanel");
    for (int i = 0; i < 10; ++i)
        engine::Engine::Frame();
    GameObject* spinner = GameObject::Find("NotNetworkPanel/window/load");
    ASSERT_NE(spinner, nullptr);
    // Ten frames of one degree clockwise add up to -10, which reads back as 350.
    EXPECT_NEAR(spinner->GetTransform()->LocalEulerAngles().z, 350.0f, 0.01f);

    engine::Network::ReportResponse();
    engine::Engine::Frame();
    // The panel is gone from the manager, not just hidden, and after another failure it must be
    // possible to show it again.
    EXPECT_EQ(UIManager::GetExistUIPanel("NotNetworkPanel"), nullptr);
    engine::Network::ReportConnectionFailure();
    EXPECT_NE(UIManager::ShowUIPanel("NotNetworkPanel"), nullptr);
}

TEST_F(PanelPrefabsTest, ToastPrefabShowsTheTextWithoutTakingTouches) {
    GameObject* button = MakeUI("under", canvas->GetTransform());
    engine::RectTransform* rect = RectOf(button);
    // Large enough that the toast's centre lies over the button wherever the toast appears.
    rect->SetSizeDelta({1920, 1080});
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    UIManager::ShowToast("背包已满", true);
    GameObject* toast = GameObject::Find("Canvas/toast(Clone)");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text,
              "背包已满");
    // The last sibling is drawn over the others, so the toast is on top of the button and still
    // must not take its touches.
    EXPECT_EQ(toast->GetTransform()->GetSiblingIndex(), canvas->GetTransform()->ChildCount() - 1);
    EXPECT_TRUE(UITestDriver::IsHitAt(button, UITestDriver::CenterOf(toast)));
}

TEST_F(PanelPrefabsTest, ToastsUpTogetherStandApartTheNewestAtTheAuthoredPlace) {
    UIManager::ShowToast("南瓜种子x1", false);
    UIManager::ShowToast("纤维x1", false);
    UIManager::ShowToast("树枝x3", false);
    for (int i = 0; i < 45; ++i)
        engine::Engine::Frame();
    // Each rectangle is kept with its toast's text, so that a toast can be told apart from the
    // others.
    std::vector<std::pair<std::string, engine::Rect>> shown;
    for (Toast* toast : canvas->GetComponentsInChildren<Toast>())
        shown.emplace_back(
            toast->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>()->text,
            ScreenLayout::ScreenRect(toast->GetGameObject()));
    ASSERT_EQ(shown.size(), 3u);
    ScreenLayout::ExpectApartAndOnScreen(shown, engine::Screen::width, engine::Screen::height);
    // The newest sits lowest, where a single toast appears.
    const auto lowest = std::min_element(
        shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.second.y < b.second.y; });
    EXPECT_EQ(lowest->first, "纤维x1");
    // Once they have hidden, the next one comes back to that place.
    for (int i = 0; i < 200; ++i)
        engine::Engine::Frame();
    UIManager::ShowToast("石头x3", false);
    GameObject* next = nullptr;
    for (Toast* toast : canvas->GetComponentsInChildren<Toast>())
        next = toast->GetGameObject();
    ASSERT_TRUE(next);
    EXPECT_FLOAT_EQ(ScreenLayout::ScreenRect(next).y, lowest->second.y);
}

// Tests the frame that hosts other screens. Small screens made here are registered under the real
// panel names, and counting how often they are built shows whether a screen is reused.
class SystemPanelTest : public PanelPrefabsTest {
protected:
    void SetUp() override {
        PanelPrefabsTest::SetUp();
        builds = 0;
        // The name is captured as a pointer, which stays valid after the loop because it points at
        // a string literal.
        for (const char* name : {"KnapsackPanel", "MakePanel"})
            engine::Resources::Register(std::string("UIPanel/") + name, [this, name] {
                // Runs when the screen is built and not when it is shown again, which the build
                // counts in the tests rely on.
                ++builds;
                return MakeUI(name);
            });
        // The shop starts out showing goldShop, with firstGiftBag before it and switched off.
        engine::Resources::Register("UIPanel/TopUpPanel", [] {
            GameObject* shop = MakeUI("TopUpPanel");
            // The page on show is the last child.
            MakeUI("firstGiftBag", shop->GetTransform())->SetActive(false);
            MakeUI("goldShop", shop->GetTransform());
            return shop;
        });
    }
    // The frame must have been shown once before this, as the result is dereferenced without a
    // check.
    CoreSystemPanel* Frame() {
        return UIManager::GetExistUIPanel("CoreSystemPanel")->GetComponent<CoreSystemPanel>();
    }
    static bool TabOn(const char* path) {
        return GameObject::Find(path)->GetComponent<engine::Toggle>()->IsOn();
    }
    int builds = 0;
};

TEST_F(SystemPanelTest, HostsAScreenAndGivesItBackWhenClosed) {
    GameObject* knapsack = UIManager::ShowCoreSystemPanel("KnapsackPanel", "");
    ASSERT_NE(knapsack, nullptr);
    EXPECT_EQ(knapsack->name, "KnapsackPanel");
    EXPECT_EQ(Frame()->HostedPanel(), knapsack);
    // The hosted screen has to sit exactly at its parent's origin, without an offset from being
    // moved there.
    EXPECT_TRUE(engine::Vector3::Exact(knapsack->GetTransform()->LocalPosition(), engine::Vector3::zero()));
    EXPECT_TRUE(Visible("CoreSystemPanel/selection_game"));
    EXPECT_FALSE(Visible("CoreSystemPanel/selection_system"));
    EXPECT_TRUE(TabOn("CoreSystemPanel/selection_game/toggles/KnapsackPanel"));
    EXPECT_EQ(Frame()->currentPanel.Get(), Frame()->selection_game.Get());

    ASSERT_TRUE(UITestDriver::Tap("CoreSystemPanel/close_bt"));
    EXPECT_FALSE(UIManager::GetExistUIPanel("CoreSystemPanel")->ActiveSelf());
    // Closing the frame hands the screen back to the manager, hidden but still the same object.
    EXPECT_EQ(UIManager::GetExistUIPanel("KnapsackPanel"), knapsack);
    EXPECT_FALSE(knapsack->ActiveSelf());

    // The returned screen can be shown on its own, outside the frame, and hosted again afterwards.
    EXPECT_EQ(UIManager::ShowUIPanel("KnapsackPanel"), knapsack);
    UIManager::HidePnael("KnapsackPanel");
    EXPECT_EQ(UIManager::ShowCoreSystemPanel("KnapsackPanel", ""), knapsack);
    // Asking for the screen that is already hosted must neither lose it nor build another.
    EXPECT_EQ(UIManager::ShowCoreSystemPanel("KnapsackPanel", ""), knapsack);
    // Four requests in all, one of them outside the frame, from a single build.
    EXPECT_EQ(builds, 1);
}

TEST_F(SystemPanelTest, AnotherScreenReplacesTheHostedOne) {
    GameObject* knapsack = UIManager::ShowCoreSystemPanel("KnapsackPanel", "");
    GameObject* make = UIManager::ShowCoreSystemPanel("MakePanel", "");
    EXPECT_EQ(Frame()->HostedPanel(), make);
    // The earlier screen has to leave the frame, not just be hidden under the new one.
    EXPECT_EQ(Frame()->panels->ChildCount(), 1);
    // The replaced screen stays known to the manager, so it can be shown again later.
    EXPECT_EQ(UIManager::GetExistUIPanel("KnapsackPanel"), knapsack);
    EXPECT_FALSE(knapsack->ActiveSelf());
    EXPECT_TRUE(TabOn("CoreSystemPanel/selection_game/toggles/MakePanel"));
    EXPECT_FALSE(TabOn("CoreSystemPanel/selection_game/toggles/KnapsackPanel"));
    UIManager::HideCoreSystemPanel();
    EXPECT_EQ(UIManager::GetExistUIPanel("MakePanel"), make);
}

TEST_F(SystemPanelTest, TopUpOpensOnTheAskedPageWithTheShopStrip) {
    GameObject* shop = UIManager::ShowCoreSystemPanel("TopUpPanel", "firstGiftBag");
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(Visible("CoreSystemPanel/selection_game"));
    EXPECT_TRUE(Visible("CoreSystemPanel/selection_system"));
    engine::Transform* pages = shop->GetTransform();
    // The shop marks the page on show by its place as last child, so firstGiftBag has to move
    // behind goldShop, which was created after it.
    EXPECT_EQ(pages->GetChild(pages->ChildCount() - 1)->GetGameObject()->name, "firstGiftBag");
    EXPECT_TRUE(pages->Find("firstGiftBag")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(pages->Find("goldShop")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(TabOn("CoreSystemPanel/selection_system/toggles/firstGiftBag"));
    EXPECT_EQ(Frame()->currentPanel.Get(), Frame()->selection_system.Get());
}

TEST_F(SystemPanelTest, TappingAGameTabSwapsTheHostedScreen) {
    GameObject* make = UIManager::ShowCoreSystemPanel("MakePanel", "");
    ASSERT_TRUE(UITestDriver::Tap("CoreSystemPanel/selection_game/toggles/KnapsackPanel"));
    GameObject* knapsack = Frame()->HostedPanel();
    ASSERT_NE(knapsack, nullptr);
    EXPECT_EQ(knapsack->name, "KnapsackPanel");
    EXPECT_EQ(Frame()->panels->ChildCount(), 1);
    EXPECT_TRUE(knapsack->ActiveSelf());
    EXPECT_FALSE(make->ActiveSelf());
    // Swapping by a tab must also take the old screen out of the frame.
    EXPECT_NE(make->GetTransform()->Parent(), Frame()->panels.Get());
    EXPECT_TRUE(TabOn("CoreSystemPanel/selection_game/toggles/KnapsackPanel"));
    EXPECT_FALSE(TabOn("CoreSystemPanel/selection_game/toggles/MakePanel"));
    // Back again: the crafting screen built before is reused.
    ASSERT_TRUE(UITestDriver::Tap("CoreSystemPanel/selection_game/toggles/MakePanel"));
    EXPECT_EQ(Frame()->HostedPanel(), make);
    EXPECT_FALSE(knapsack->ActiveSelf());
    // The screens were hosted three times but built once each.
    EXPECT_EQ(builds, 2);
}

TEST_F(SystemPanelTest, TappingAShopTabShowsItsPageLast) {
    GameObject* shop = UIManager::ShowCoreSystemPanel("TopUpPanel", "firstGiftBag");
    ASSERT_TRUE(UITestDriver::Tap("CoreSystemPanel/selection_system/toggles/goldShop"));
    engine::Transform* pages = shop->GetTransform();
    EXPECT_EQ(pages->GetChild(pages->ChildCount() - 1)->GetGameObject()->name, "goldShop");
    EXPECT_TRUE(pages->Find("goldShop")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(pages->Find("firstGiftBag")->GetGameObject()->ActiveSelf());
    // A shop tab changes the page inside the hosted screen, unlike a game tab, which swaps the
    // screen itself.
    EXPECT_EQ(Frame()->HostedPanel(), shop);
}

TEST_F(SystemPanelTest, TheMailTabCountsTheMailAndHidesItsBadgeWhenEmpty) {
    auto mail = std::make_shared<KnapsackModule::KnapsackData>();
    // Two entries without content are enough, as just their number is shown.
    mail->propDataList.resize(2);
    // The mail is a static shared by all tests, so the earlier value is kept and put back at the
    // end.
    const auto previous = KnapsackModule::KnapsackManager::Knapsack_Mail;
    KnapsackModule::KnapsackManager::Knapsack_Mail = mail;
    UIManager::ShowCoreSystemPanel("KnapsackPanel", "");
    // The badge is brought up to date as frames run, so one has to pass before it is read.
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(Visible("CoreSystemPanel/selection_game/toggles/MailPanel/redPoint"));
    EXPECT_EQ(GameObject::Find("CoreSystemPanel/selection_game/toggles/MailPanel/redPoint/Text")
                  ->GetComponent<engine::Text>()
                  ->text,
              "2");
    // Emptied in place without showing the panel again, so the badge must follow the list by
    // itself.
    mail->propDataList.clear();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(Visible("CoreSystemPanel/selection_game/toggles/MailPanel/redPoint"));
    KnapsackModule::KnapsackManager::Knapsack_Mail = previous;
}
