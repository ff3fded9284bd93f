/*
 * Checks what panels inherit or borrow from UI_Ctrl: the open and close animations, button
 * dimming, the red point lookup and the mark that tells the manager a panel is open. The fixture
 * puts one panel with a backdrop and a window under the canvas, and running frames moves the
 * animations along. Only the last test enters the game scene, since the mark depends on it.
 */
#include "game/ui/UIFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UI_Ctrl.h"

using engine::Color;
using engine::GameObject;

namespace {

// A panel that runs the common set-up whenever it is shown.
class PlainPanel : public UI_Ctrl {
public:
    void OnEnable() override { Init(); }
};

GameObject* MakeUI(const std::string& name, engine::Transform* parent) {
    return GameObject::CreateWith<engine::RectTransform>(name, parent);
}

// The tolerance absorbs float rounding from values such as 180 / 255 and from the animation steps.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

} // namespace

class UI_CtrlTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        GameObject* root = MakeUI("SomePanel", canvas->GetTransform());
        backdrop = root->AddComponent<engine::Image>();
        window = MakeUI("window", root->GetTransform())->AddComponent<engine::Image>();
        panel = root->AddComponent<PlainPanel>();
    }

    // Moves into the game scene, keeping the canvas and the manager.
    void EnterGameScene() {
        engine::SceneManager::RegisterScene("GameScene", [] {});
        // Both objects have to be marked before the load, which would otherwise destroy them and
        // leave the fixture's pointers dangling. The scene itself is registered with an empty
        // builder and adds nothing.
        engine::Object::DontDestroyOnLoad(canvas);
        engine::Object::DontDestroyOnLoad(manager->GetGameObject());
        engine::SceneManager::LoadScene("GameScene");
    }

    engine::Image* backdrop = nullptr;
    engine::Image* window = nullptr;
    PlainPanel* panel = nullptr;
};

TEST_F(UI_CtrlTest, OpenAnimationFadesTheBackdropInAndScalesTheWindowUp) {
    int done = 0;
    panel->PlayUIStartAnim(backdrop, window, [&] { ++done; });
    // The starting state is set by the call itself, before any frame runs: a fully transparent
    // backdrop and a window scaled to zero.
    ExpectColor(backdrop->color, Color(1, 1, 1, 0));
    EXPECT_EQ(window->GetTransform()->LocalScale(), engine::Vector3::zero());
    RunUntil(0.35f);
    // The backdrop ends as black at about 71% opacity (180 / 255), and the callback has run
    // exactly once by then.
    ExpectColor(backdrop->color, Color(0, 0, 0, 180.0f / 255));
    EXPECT_EQ(window->GetTransform()->LocalScale(), engine::Vector3::one());
    EXPECT_EQ(done, 1);
}

TEST_F(UI_CtrlTest, CloseAnimationDeactivatesAfterItAndReopeningCancelsIt) {
    panel->PlayUICloseAnim(backdrop, window);
    RunUntil(0.25f);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    RunUntil(0.35f);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    ExpectColor(backdrop->color, Color::clear());

    // The second close starts at 0.35 s and would switch the panel off at about 0.65 s. Reopening
    // at 0.5 s must cancel that, so the panel is still up at 1.0 s. Nothing here calls Show, so
    // PlayUIStartAnim has to activate the panel itself.
    panel->PlayUIStartAnim(backdrop, window);
    panel->PlayUICloseAnim(backdrop, window);
    RunUntil(0.5f);
    panel->PlayUIStartAnim(backdrop, window);
    RunUntil(1.0f);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(window->GetTransform()->LocalScale(), engine::Vector3::one());
}

TEST_F(UI_CtrlTest, ButtonDimmingSetsTheAlphaOfDirectChildrenOnly) {
    GameObject* object = MakeUI("buy_bt", canvas->GetTransform());
    auto* image = object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    auto* icon = MakeUI("icon", object->GetTransform())->AddComponent<engine::Image>();
    icon->color = Color(0.2f, 0.4f, 0.6f, 1);
    auto* label = MakeUI("Text", object->GetTransform())->AddComponent<engine::Text>();
    auto* deep = MakeUI("deep", icon->GetTransform())->AddComponent<engine::Image>();

    UI_Ctrl::SetButtonInteractable(button, false);
    EXPECT_FALSE(button->Interactable());
    // Only the alpha changes, to 60 / 255 for an image and 130 / 255 for a text; the icon keeps
    // its own red, green and blue.
    ExpectColor(icon->color, Color(0.2f, 0.4f, 0.6f, 60.0f / 255));
    EXPECT_NEAR(label->color.a, 130.0f / 255, 1e-6f);
    // This image is a grandchild of the button, so it stays opaque.
    EXPECT_EQ(deep->color.a, 1.0f);
    UI_Ctrl::SetButtonInteractable(button, true);
    EXPECT_TRUE(button->Interactable());
    ExpectColor(icon->color, Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(label->color.a, 1.0f);

    // Unlike SetButtonInteractable, this one takes the button's image and recolours that too, then
    // dims the children by the same two alphas. Switching it off sets the image to white, whatever
    // colour it had before.
    UI_Ctrl::SetButtonLucency(image, true);
    ExpectColor(image->color, Color(58.0f / 255, 58.0f / 255, 58.0f / 255, 68.0f / 255));
    EXPECT_NEAR(icon->color.a, 60.0f / 255, 1e-6f);
    EXPECT_NEAR(label->color.a, 130.0f / 255, 1e-6f);
    UI_Ctrl::SetButtonLucency(image, false);
    ExpectColor(image->color, Color::white());
    EXPECT_EQ(icon->color.a, 1.0f);
}

TEST_F(UI_CtrlTest, RedPointsAreGatheredOnceByTheirButtonsName) {
    engine::Transform* root = panel->GetTransform();
    GameObject* mail = MakeUI("mail_bt", root);
    GameObject* badge = MakeUI("redPoint", mail->GetTransform());
    auto* count = MakeUI("Text", badge->GetTransform())->AddComponent<engine::Text>();
    // A hidden badge has to be gathered as well, since the lookup is what later turns it on.
    badge->SetActive(false);
    GameObject* deepRow = MakeUI("row", root);
    GameObject* book = MakeUI("book_bt", deepRow->GetTransform());
    GameObject* bookBadge = MakeUI("redPoint", book->GetTransform());

    panel->GetherAllRedPoint(root);
    EXPECT_EQ(panel->redPointDic.size(), 2u);
    EXPECT_EQ(panel->GetRedPointInDic(mail->GetTransform()), badge);
    EXPECT_EQ(panel->GetRedPointInDic(book->GetTransform()), bookBadge);
    // The row holds a badge only further down, under book_bt; entries belong to the badge's direct
    // parent.
    EXPECT_EQ(panel->GetRedPointInDic(deepRow->GetTransform()), nullptr);

    MakeUI("redPoint", MakeUI("late_bt", root)->GetTransform());
    // The second call leaves the filled dictionary alone, so a button added after the first
    // gathering is not picked up.
    panel->GetherAllRedPoint(root);
    EXPECT_EQ(panel->redPointDic.size(), 2u);

    UI_Ctrl::SetRedPointText(badge, 7);
    EXPECT_EQ(count->text, "7");
    UI_Ctrl::SetRedPointText(bookBadge, 3); // no text: nothing to write
}

TEST_F(UI_CtrlTest, InTheGameSceneAnOpenPanelIsMarkedUntilAnyPanelHides) {
    // The panel is already active, so it must be hidden first for Show to trigger OnEnable, and
    // with it Init, again.
    panel->Hide();
    panel->Show();
    EXPECT_FALSE(manager->otherPanelShow); // not in the game scene

    EnterGameScene();
    GameObject* hud = MakeUI("GamePanel", canvas->GetTransform());
    // The HUD runs the same Init under the name GamePanel and must not count as another open
    // panel.
    hud->AddComponent<PlainPanel>();
    EXPECT_FALSE(manager->otherPanelShow);
    panel->Hide();
    panel->Show();
    EXPECT_TRUE(manager->otherPanelShow);
    // SomePanel was added before GamePanel, so it moves from index 0 to 1, the last of two, and is
    // drawn on top.
    EXPECT_EQ(panel->GetTransform()->GetSiblingIndex(), canvas->GetTransform()->ChildCount() - 1);
    EXPECT_EQ(panel->uiManager, manager);
    UIManager::HidePnael("SomePanel");
    EXPECT_FALSE(manager->otherPanelShow);
}
