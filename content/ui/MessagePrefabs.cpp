// The toast, the pop-up, the item description and the story dialog.
#include "content/ui/UIBuilder.h"
#include "content/ui/UIPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/DescriptionPanel.h"
#include "game/ui/DialogPanel.h"
#include "game/ui/PopUpPanel.h"
#include "game/ui/Toast.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using namespace UIBuilder;

namespace {

// Three quarters opaque black. The toast and the description panel both use it, so a change here
// alters both.
constexpr Color kShade{0, 0, 0, 0.75f};

// A value line of the description: the number with its two meaning icons (child 0 consumable, 1 other).
engine::Text* MakeValue(const std::string& name, engine::Transform* parent, float x, const char* consumable,
                        Color consumableColor, const char* other, Color otherColor) {
    // Starts at "0" and is aligned right, so the digits stay clear of the icons. With a width of
    // 170, an icon 44 wide centred at -60 covers -82 to -38, and a short number ends near +85.
    engine::Text* value =
        MakeText(name, parent, {x, -150}, {170, 50}, "0", 32, TextAnchor::MiddleRight, Color::white());
    // Both icons share the same spot, so one at a time may be active. The consumable icon is made
    // first and starts visible, the other starts hidden. Keep this order of creation, because the
    // child index tells the two apart.
    MakeImage(consumable, value->GetTransform(), {-60, 0}, {44, 44}, consumableColor);
    MakeImage(other, value->GetTransform(), {-60, 0}, {44, 44}, otherColor)
        ->GetGameObject()
        ->SetActive(false);
    return value;
}

} // namespace

namespace UIPrefabs {

// Builds the toast with no parent, so whoever asks for it has to attach it. The text starts empty,
// and at 720 wide it leaves a margin of 20 on either side of the 760 strip.
GameObject* BuildToast() {
    // In the middle of the screen, where no HUD control lies, just above a pop-up's buttons; toasts
    // stacking upwards stay clear of the HUD's top rows.
    GameObject* root = MakeRect("toast", nullptr, {0, -30}, {760, 96});
    root->AddComponent<engine::Image>()->color = kShade;
    MakeText("Text", root->GetTransform(), {0, 0}, {720, 96}, "", 36, TextAnchor::MiddleCenter,
             Color::white());
    root->AddComponent<Toast>();
    // The strip lies mid-screen, so touches have to pass through it to whatever is below.
    PassThrough(root);
    return root;
}

// Builds the pop-up as one full-screen object that carries both the PopUpPanel and its background
// image. The window and the ad box are separate children of the root. References that the panel
// needs are stored in its fields as the parts are made, while the title stays fixed and is not
// kept.
GameObject* BuildPopUpPanel() {
    GameObject* root = MakeFullScreen("PopUpPanel");
    auto* panel = root->AddComponent<PopUpPanel>();
    panel->bg = root->AddComponent<engine::Image>();
    engine::Image* window = MakeImage("target", root->GetTransform(), {0, 40}, {960, 600}, kWindow);
    panel->target = window;
    engine::Transform* w = window->GetTransform();
    MakeText("title", w, {0, 245}, {600, 70}, "提 示", 44);
    // The hint and the icon share the middle of the window. The hint spans -70 to 190 in height
    // and the icon -20 to 180, so text and icon would overlap if both were filled in.
    panel->hint = MakeText("hint", w, {0, 60}, {840, 260}, "", 40);
    engine::Image* icon = MakeImage("icon", w, {0, 80}, {200, 200}, Color::white());
    panel->icon = icon;
    // The count is a child of the icon, so hiding the icon's object hides the count too. Its
    // centre lies at 80 - 135 = -55 in the window, just under the icon's lower edge at -20.
    panel->count = MakeText("count", icon->GetTransform(), {0, -135}, {240, 60}, "", 38);
    panel->cancelButton =
        MakeButton(PopUpPanel::kCancelButton, w, {-190, -200}, {300, 110}, kCancelGrey, "取 消")
            ->GetGameObject();
    // The buttons are named by PopUpPanel's own constants, so the names here cannot drift from the
    // ones the panel class declares.
    engine::Button* ok = MakeButton(PopUpPanel::kOkButton, w, {190, -200}, {300, 110}, kOkGreen, "确 定");
    panel->okButton = ok->GetGameObject();
    // The RADIO form's mark: a small video sign on the OK button.
    engine::Image* mark =
        MakeImage(PopUpPanel::kOkMark, ok->GetTransform(), {-110, 0}, {56, 56}, Color::white());
    MakeText("Text", mark->GetTransform(), {0, 0}, {56, 56}, "▶", 30, TextAnchor::MiddleCenter, kOkGreen);
    // Hangs on the root and not on the window, so it does not follow the window if that is moved
    // or scaled. The window ends at -260 and this box starts at -310, which leaves a gap of 50. It
    // starts hidden.
    GameObject* nativeAd =
        MakeImage("nativeAd", root->GetTransform(), {0, -400}, {960, 180}, kWindow)->GetGameObject();
    MakeText("Text", nativeAd->GetTransform(), {0, 0}, {900, 160}, "广告", 32);
    nativeAd->SetActive(false);
    panel->nativeAd = nativeAd;
    return root;
}

// Builds the item description without a parent. Picture, name, source line and text start blank,
// and the three value lines along the bottom start at "0".
GameObject* BuildDescriptionPanel() {
    GameObject* root = MakeRect("DescriptionPanel", nullptr, {0, 0}, {620, 440});
    root->AddComponent<engine::Image>()->color = kShade;
    auto* panel = root->AddComponent<DescriptionPanel>();
    engine::Transform* t = root->GetTransform();
    panel->propImg = MakeImage("propImg", t, {-220, 130}, {130, 130}, Color::white());
    panel->propName =
        MakeText("propName", t, {70, 160}, {420, 60}, "", 40, TextAnchor::MiddleLeft, Color::white());
    panel->getMsg = MakeText("getMsg", t, {70, 100}, {420, 50}, "", 26, TextAnchor::MiddleLeft,
                             Color(0.98f, 0.84f, 0.42f, 1));
    panel->propMsg =
        MakeText("propMsg", t, {0, -10}, {570, 150}, "", 28, TextAnchor::UpperLeft, Color::white());
    // Each value line serves two meanings: hp or attack, fullness or defence, moisture or speed.
    // The fields are named after the consumable meaning, whose icon shows first. The lines are 170
    // wide and 190 apart, so 20 stays free between them.
    panel->hpMsg =
        MakeValue("hpMsg", t, -190, "hp", Color(0.89f, 0.27f, 0.25f, 1), "atk", Color(0.85f, 0.55f, 0.2f, 1));
    panel->foodFullMsg = MakeValue("foodFullMsg", t, 0, "foodFull", Color(0.93f, 0.66f, 0.25f, 1), "defense",
                                   Color(0.55f, 0.62f, 0.7f, 1));
    panel->moistureMsg = MakeValue("moistureMsg", t, 190, "moisture", Color(0.3f, 0.6f, 0.93f, 1),
                                   "moveSpeed", Color(0.45f, 0.8f, 0.45f, 1));
    // A description opens under the finger that holds a slot; the release must reach the slot.
    PassThrough(root);
    return root;
}

// The root itself is the click area. It carries the panel, a full-screen image and the Button
// together, so a tap is not limited to the text window. The name comes from
// DialogPanel::kClickArea and has to stay on the object that holds the Button.
GameObject* BuildDialogPanel() {
    GameObject* root = MakeFullScreen(DialogPanel::kClickArea);
    auto* panel = root->AddComponent<DialogPanel>();
    panel->panel = root->AddComponent<engine::Image>();
    root->AddComponent<engine::Button>();
    engine::Image* window = MakeImage("scaleImg", root->GetTransform(), {0, -330}, {1500, 330}, kWindow);
    panel->scaleImg = window;
    panel->title =
        MakeText("title", window->GetTransform(), {-520, 120}, {400, 60}, "", 40, TextAnchor::MiddleLeft);
    panel->msg =
        MakeText("msg", window->GetTransform(), {0, -20}, {1400, 200}, "", 38, TextAnchor::UpperLeft);
    // A fixed "go on" sign in the window's lower right corner. No field refers to it, so it shows
    // whenever the window does.
    MakeText("next", window->GetTransform(), {640, -130}, {160, 50}, "▼", 32);
    return root;
}

} // namespace UIPrefabs
