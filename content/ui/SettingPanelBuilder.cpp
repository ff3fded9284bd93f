/*
 * Builds the settings window: four on/off switches, a frame rate button, a way back to the main
 * menu and a hidden row over the title bar. Install registers the switch pictures and the panel's
 * builder by name, and it has to run before the panel is built, because the switches refer to
 * those pictures. The builder stores toggles, buttons and the frame meter in SettingPanel's
 * fields. The states set here are just starting values.
 */
#include "content/ui/SettingPanelBuilder.h"

#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataManager.h"
#include "game/core/PathData.h"
#include "game/ui/settings/SettingPanel.h"
#include "game/ui/settings/UpdateFrame.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using namespace UIBuilder;

namespace {

constexpr engine::Vector2 kSettingWindow{1100, 760};
// Used for both the sprites and the images that show them, so the pictures with their words are
// not stretched.
constexpr engine::Vector2 kSwitch{220, 86};
// Rows go down from here in steps of 100: 190, 90, -10 and -110. A switch is 86 high, so 14 stays
// free between two rows.
constexpr float kSettingRowTop = 190;
constexpr float kSettingRowStep = 100;
constexpr Color kSwitchOff{0.62f, 0.60f, 0.56f, 1};
constexpr Color kSettingRed{0.8f, 0.3f, 0.25f, 1};
constexpr Color kSettingBlue{0.29f, 0.53f, 0.78f, 1};

constexpr const char* kSwitchOnSprite = "UI/switch_on";
constexpr const char* kSwitchOffSprite = "UI/switch_off";

// One row: the label on the left, an on/off switch (named `name`) on the right. The switch is the
// "off" picture with the "on" picture over it as the check mark.
engine::Toggle* MakeSwitchRow(const std::string& name, Transform* window, int row, const std::string& label) {
    const float y = kSettingRowTop - kSettingRowStep * static_cast<float>(row);
    MakeText(name + "Label", window, {-200, y}, {420, 80}, label, 42, TextAnchor::MiddleLeft);
    engine::Image* back = MakeImage(name, window, {230, y}, kSwitch, Color::white());
    back->SetSprite(kSwitchOffSprite);
    auto* toggle = back->GetGameObject()->AddComponent<engine::Toggle>();
    engine::Image* check = MakeImage("checkmark", back->GetTransform(), {0, 0}, kSwitch, Color::white());
    check->SetSprite(kSwitchOnSprite);
    // The check mark covers the whole switch, so it must let taps through to the image below,
    // which carries the Toggle.
    check->raycastTarget = false;
    // The toggle shows and hides this picture: on, it covers the "off" picture; off, the picture
    // underneath appears.
    toggle->graphic = check;
    // Sets the starting state without telling listeners, so building the window does not count as
    // the player flipping a switch.
    toggle->SetIsOnWithoutNotify(true);
    return toggle;
}

// Four see-through buttons numbered 1 to 4 across the title bar, and the picture they reveal.
void MakeHiddenRow(Transform* window) {
    // As large as the window but a bare rect with no image of its own, so it does not cover the
    // controls below it.
    GameObject* row = MakeRect("bts_panel", window, {0, 0}, kSettingWindow);
    for (int number = 1; number <= 4; ++number) {
        // Gives -330, -110, 110 and 330. At 160 wide the buttons span -410 to 410 and stay clear
        // of the close buttons, which begin 440 from the centre.
        const float x = -330 + 220 * static_cast<float>(number - 1);
        // The clear image draws nothing but gives the button an area to be hit. The object's name
        // is its number, which tells the four apart.
        MakeImage(std::to_string(number), row->GetTransform(), {x, 310}, {160, 100}, Color::clear())
            ->GetGameObject()
            ->AddComponent<engine::Button>();
    }
    // Tapping the picture puts it away again.
    engine::Image* image = MakeImage("img", row->GetTransform(), {0, 0}, {760, 300}, kInk);
    image->GetGameObject()->AddComponent<engine::Button>();
    // Both texts give up raycasts, so a tap on the words still reaches the picture's button.
    MakeText("Text", image->GetTransform(), {0, 40}, {700, 80}, "感谢你来到这座荒岛", 44,
             TextAnchor::MiddleCenter, kLightInk)
        ->raycastTarget = false;
    // The explicit std::string makes the plus sign join text; a bare literal would not offer that
    // for a plain C string.
    MakeText("version", image->GetTransform(), {0, -50}, {700, 60},
             std::string("存档版本 ") + DataManager::kSaveVersion, 32, TextAnchor::MiddleCenter, kLightInk)
        ->raycastTarget = false;
    image->GetGameObject()->SetActive(false);
}

} // namespace

void SettingPanelBuilder::Install() {
    RegisterSprite(kSwitchOnSprite, engine::SpriteShape::RoundedRect, kOkGreen, "开", kSwitch);
    RegisterSprite(kSwitchOffSprite, engine::SpriteShape::RoundedRect, kSwitchOff, "关", kSwitch);
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_SettingPanel, BuildSettingPanel);
}

GameObject* SettingPanelBuilder::BuildSettingPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_SettingPanel);
    auto* panel = root->AddComponent<SettingPanel>();
    panel->panel = root->AddComponent<engine::Image>();
    panel->panel->color = Color(0, 0, 0, 0.6f);
    engine::Image* window = MakeImage("scaleImg", root->GetTransform(), {0, 0}, kSettingWindow, kWindow);
    panel->scaleImg = window;
    Transform* w = window->GetTransform();
    MakeText("title", w, {0, 310}, {400, 80}, "设 置", 52);
    panel->music = MakeSwitchRow("music", w, 0, "背景音乐");
    panel->sound = MakeSwitchRow("sound", w, 1, "音效");
    panel->vibrate = MakeSwitchRow("vibrate", w, 2, "震动");
    panel->shadow = MakeSwitchRow("shadow", w, 3, "阴影");

    engine::Button* fps =
        MakeButton(SettingPanel::kFrameButton, w, {-230, -270}, {380, 100}, kSettingBlue, "");
    // The meter sits on the button's own object and writes to the button's label. The button is
    // therefore made with an empty label, and the first wording is set through the meter's text.
    auto* meter = fps->GetGameObject()->AddComponent<UpdateFrame>();
    meter->m_Text = fps->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>();
    meter->m_Text->text = "流畅模式";
    panel->frame = meter;
    MakeText("fpsHint", w, {0, -345}, {1000, 40},
             "画面卡顿时，点击帧率按钮切换流畅模式（降低分辨率并关闭阴影）", 26);
    panel->backHome_bt =
        MakeButton(SettingPanel::kBackHomeButton, w, {230, -270}, {380, 100}, kSettingRed, "返回主菜单")
            ->GetGameObject();

    // The usual close button, visible from the start. Its twin on the left has another name and
    // starts hidden.
    GameObject* close =
        MakeButton(SettingPanel::kCloseButton, w, {490, 320}, {100, 100}, kSettingRed, "X")->GetGameObject();
    panel->vivoCloseBtn = close;
    GameObject* oppoClose =
        MakeButton(SettingPanel::kOppoCloseButton, w, {-490, 320}, {100, 100}, kSettingRed, "X")
            ->GetGameObject();
    panel->oppoCloseBtn = oppoClose;
    oppoClose->SetActive(false);
    // Comes last so that the see-through buttons lie over the title, which was added earlier.
    MakeHiddenRow(w);
    return root;
}
