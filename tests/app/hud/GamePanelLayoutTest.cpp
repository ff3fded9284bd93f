/*
 * Puts the HUD's controls on each of the screen sizes that ScreenSizes() supplies and checks that
 * they keep apart, stay on screen and leave the middle free. One test works from the names in
 * kControls; the other collects each Button and Toggle found under the HUD, so it also meets
 * controls that are not in the list. Both follow one order: write a save, boot, enter the game,
 * set the screen size, switch everything on, run two frames, then measure. The rectangles go to
 * ExpectApartAndOnScreen in a single call, so that they can be compared with one another.
 */
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ui/GamePanel.h"
#include "tests/app/start/ScreenSizeFixture.h"
#include "tests/support/ScreenLayout.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::GameObject;
using namespace ScreenLayout;

namespace {

// The controls a player sees and touches, each with its own place. Pairs that take turns on one place
// (the attack and put buttons, the bag and leave-building buttons) are never shown together.
const std::vector<std::string> kControls = {"Joystick",
                                            "hpProgress",
                                            "foodProgress",
                                            "moistrueProgress",
                                            "goldText",
                                            "mountPanel",
                                            "missionLines",
                                            "map_bt",
                                            "setting_bt",
                                            "mail_bt",
                                            "task_bt",
                                            "signin_bt",
                                            "lottery_bt",
                                            "shop_bt",
                                            "pay_bt",
                                            "zooItemBook_bt",
                                            "debug_bt",
                                            "mount_bt",
                                            "make_bt",
                                            "weapon_bt",
                                            "food_bt",
                                            "material_bt",
                                            "atk_bt",
                                            "pickup_bt",
                                            "switchView_bt",
                                            "consumable_bt",
                                            "viceWeapon_bt",
                                            "knapsack_bt",
                                            "flyRise_bt",
                                            "flyFall_bt",
                                            "ride_bt",
                                            "follow_bt",
                                            "exitFollow_bt",
                                            "tame_bt",
                                            "interactive_bt",
                                            "moveBuilding_bt",
                                            "rotateBuilding_bt",
                                            "deleteBuilding_bt",
                                            "deleteModel_bt",
                                            "buildingModel_bt",
                                            "buildingPanel",
                                            "dialog"};
// The first name of a pair stands for the place and is measured with the rest; the second would
// overlap it by design. One test compares the centres of the two, the other drops the second name
// from its list. A new pair belongs here, with only its first name in kControls.
const std::vector<std::pair<std::string, std::string>> kTakingTurns = {{"atk_bt", "put_bt"},
                                                                       {"knapsack_bt", "exitBuild_bt"}};

// The first object of that name under the HUD, shown or not.
engine::Transform* Named(GameObject* hud, const std::string& name) {
    // The true argument takes in inactive children, which is needed because some controls stay
    // hidden until their context comes. When several objects share a name the first one found
    // wins, and an absent name gives null.
    for (auto* child : hud->GetComponentsInChildren<engine::RectTransform>(true))
        if (child->GetGameObject()->name == name) return child;
    return nullptr;
}

using GamePanelLayoutTest = ScreenSizeFixture;

TEST_P(GamePanelLayoutTest, NoTwoControlsOverlapAndAllAreOnScreen) {
    WriteProgress({{"gold", 120}});
    Boot();
    EnterGameWith("continueBt");
    const auto [width, height] = GetParam();
    UseScreenSize();
    GameObject* hud = harness->Find("GamePanel");
    ASSERT_NE(hud, nullptr);
    // Everything shown at once, as if every context came together.
    std::vector<std::pair<std::string, engine::Rect>> rects;
    // Showing a control means switching on its parents too, because a hidden parent hides whatever
    // is below it. The walk stops short of the HUD's own transform. Measuring waits for a second
    // loop, so that no rectangle is read while a later control is still hidden.
    for (const std::string& name : kControls) {
        engine::Transform* found = Named(hud, name);
        ASSERT_NE(found, nullptr) << name;
        for (engine::Transform* t = found; t && t != hud->GetTransform(); t = t->Parent())
            t->GetGameObject()->SetActive(true);
    }
    harness->Frames(2);
    for (const std::string& name : kControls) {
        rects.emplace_back(name, ScreenRect(Named(hud, name)->GetGameObject()));
    }
    ExpectApartAndOnScreen(rects, width, height);
    // Places taken in turns are the same place.
    for (const auto& [a, b] : kTakingTurns) {
        const engine::Rect ra = ScreenRect(Named(hud, a)->GetGameObject());
        const engine::Rect rb = ScreenRect(Named(hud, b)->GetGameObject());
        // The horizontal centres are compared, to within half a unit, so the two buttons may
        // differ in width. For example, x 1700 with width 100 and x 1710 with width 80 both have
        // their centre at 1750.
        EXPECT_NEAR(ra.x + ra.width / 2, rb.x + rb.width / 2, 0.5f) << a << " " << b;
    }
}

// The middle of the screen, where the castaway and what it faces are: no button lies there.
engine::Rect Centre(int width, int height) {
    // Runs from 30% to 70% of the width and from 25% to 75% of the height. At 1920 by 1080 that is
    // x 576 to 1344 and y 270 to 810.
    return {0.3f * static_cast<float>(width), 0.25f * static_cast<float>(height),
            0.4f * static_cast<float>(width), 0.5f * static_cast<float>(height)};
}

TEST_P(GamePanelLayoutTest, EveryButtonIsApartOnScreenAndClearOfTheCentre) {
    WriteProgress({{"gold", 120}});
    Boot();
    EnterGameWith("continueBt");
    const auto [width, height] = GetParam();
    UseScreenSize();
    GameObject* hud = harness->Find("GamePanel");
    ASSERT_NE(hud, nullptr);
    // Every button and toggle the HUD has, shown at once; of a pair taking turns on one place, the first.
    std::vector<GameObject*> controls;
    for (auto* button : hud->GetComponentsInChildren<engine::Button>(true))
        controls.push_back(button->GetGameObject());
    for (auto* toggle : hud->GetComponentsInChildren<engine::Toggle>(true))
        controls.push_back(toggle->GetGameObject());
    // Matching is by name, so put_bt and exitBuild_bt go out while atk_bt and knapsack_bt stay.
    // Left in, they would overlap their partners and fail the check.
    std::erase_if(controls, [](GameObject* control) {
        return std::any_of(kTakingTurns.begin(), kTakingTurns.end(),
                           [control](const auto& pair) { return control->name == pair.second; });
    });
    // Guards against a search that finds too little: with an empty list the loops below would
    // check nothing and the test would still pass. The count is taken after the second names of
    // the pairs are gone.
    ASSERT_GE(controls.size(), 45u);
    for (GameObject* control : controls)
        for (engine::Transform* t = control->GetTransform(); t && t != hud->GetTransform(); t = t->Parent())
            t->GetGameObject()->SetActive(true);
    harness->Frames(2);
    std::vector<std::pair<std::string, engine::Rect>> rects;
    const engine::Rect centre = Centre(width, height);
    for (GameObject* control : controls) {
        const engine::Rect rect = ScreenRect(control);
        // The sibling index tells apart controls that share an object name, so that a failure
        // points to one of them.
        const std::string name =
            control->name + "#" + std::to_string(control->GetTransform()->GetSiblingIndex());
        EXPECT_FALSE(Overlap(rect, centre)) << name << " lies in the middle of the screen";
        rects.emplace_back(name, rect);
    }
    ExpectApartAndOnScreen(rects, width, height);
}

INSTANTIATE_TEST_SUITE_P(Screens, GamePanelLayoutTest, ScreenSizes(), ScreenSizeName);

} // namespace
