/*
 * Checks on several screen sizes that stacked toasts leave the buttons beneath them uncovered. The
 * test shows all HUD buttons, opens a pop-up, raises four toasts and then compares each toast's
 * rectangle with that of each visible button on both screens.
 */
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PopUpType.h"
#include "game/ui/Toast.h"
#include "game/ui/UIManager.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <string>
#include <vector>

using engine::GameObject;
using namespace ScreenLayout;

namespace {

using ToastPlacementLayoutTest = ScreenSizeFixture;

// Searches from the canvas and without the flag for inactive children, so only toasts on show are
// returned.
std::vector<GameObject*> ShownToasts() {
    std::vector<GameObject*> toasts;
    for (auto* toast : GameObject::Find("Canvas")->GetComponentsInChildren<Toast>())
        toasts.push_back(toast->GetGameObject());
    return toasts;
}

// A toast covers no HUD button, even with every control of every mode shown at once, and no button of
// a pop-up under it.
TEST_P(ToastPlacementLayoutTest, AToastCoversNoHudButtonAndNoPopUpButton) {
    WriteProgress({{"gold", 120}});
    Boot();
    EnterGameWith("continueBt");
    UseScreenSize();
    GameObject* hud = harness->Find("GamePanel");
    ASSERT_NE(hud, nullptr);
    // Buttons that take turns on one place are both switched on here; they may overlap each other,
    // since only toasts are compared with buttons.
    for (auto* button : hud->GetComponentsInChildren<engine::Button>(true))
        for (engine::Transform* t = button->GetTransform(); t && t != hud->GetTransform(); t = t->Parent())
            t->GetGameObject()->SetActive(true);
    UIManager::ShowPopUpPanel(PopUpType::HINT, "是否删除该道具？", {}, {});
    // Four at once, stacked.
    for (const char* text : {"背包已满", "金币 x20", "木材数量不足，无法进行搭建", "武器已损坏"})
        UIManager::ShowToast(text, false);
    harness->Wait(1.1f);
    const std::vector<GameObject*> toasts = ShownToasts();
    ASSERT_EQ(toasts.size(), 4u);
    int checked = 0;
    for (GameObject* toast : toasts) {
        const engine::Rect covered = ScreenRect(toast);
        for (GameObject* screen : {hud, harness->Find("PopUpPanel")}) {
            ASSERT_NE(screen, nullptr);
            for (auto* button : screen->GetComponentsInChildren<engine::Button>()) {
                EXPECT_FALSE(Overlap(covered, ScreenRect(button->GetGameObject())))
                    << button->GetGameObject()->name;
                ++checked;
            }
        }
    }
    // Proves that the loops really compared something. With four toasts, more than 80 checks means
    // at least 21 visible buttons, since 4 * 20 is just 80.
    EXPECT_GT(checked, 80);
}

INSTANTIATE_TEST_SUITE_P(Screens, ToastPlacementLayoutTest, ScreenSizes(), ScreenSizeName);

} // namespace
