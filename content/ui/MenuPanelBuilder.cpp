#include "content/ui/MenuPanelBuilder.h"

#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/scene/MenuPanel.h"

using engine::Color;
using engine::GameObject;
using namespace UIBuilder;

namespace {

constexpr Color kSky{0.98f, 0.62f, 0.36f, 1};
constexpr Color kSea{0.13f, 0.45f, 0.62f, 1};
constexpr Color kSand{0.93f, 0.82f, 0.56f, 1};
constexpr Color kPalm{0.20f, 0.48f, 0.22f, 1};
constexpr Color kMainButton{0.91f, 0.55f, 0.18f, 1};
constexpr Color kSmallButton{0.45f, 0.33f, 0.22f, 1};

struct CornerButton {
    const char* name;
    const char* label;
};

} // namespace

GameObject* BuildMenuPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_MenuPanel);
    root->AddComponent<engine::Image>()->color = kSky;
    auto* panel = root->AddComponent<MenuPanel>();
    engine::Transform* t = root->GetTransform();

    // The scenery: sea, an island and a palm, drawn behind everything and never hit.
    MakeImage("sea", t, {0, -340}, {1920, 400}, kSea)->raycastTarget = false;
    MakeImage("island", t, {-420, -300}, {760, 140}, kSand)->raycastTarget = false;
    MakeImage("palm", t, {-520, -120}, {40, 260}, kPalm)->raycastTarget = false;
    MakeImage("palm_top", t, {-520, 20}, {260, 70}, kPalm)->raycastTarget = false;

    MakeText("title", t, {0, 330}, {1400, 180}, "荒岛求生", 120, engine::TextAnchor::MiddleCenter,
             Color::white());
    MakeText("subtitle", t, {0, 220}, {1400, 80}, "在恐龙岛上活下去", 44, engine::TextAnchor::MiddleCenter,
             Color::white());

    MakeButton("newGameBt", t, {0, 40}, {520, 130}, kMainButton, "新游戏");
    panel->continueBt =
        MakeButton("continueBt", t, {0, -120}, {520, 130}, kMainButton, "继续游戏")->GetGameObject();
    MakeButton("quitGameBt", t, {0, -280}, {520, 110}, kSmallButton, "退出游戏");

    const CornerButton corner[] = {{"setting_bt", "设置"}, {"knapsack_bt", "背包"}, {"signin_bt", "签到"},
                                   {"help_bt", "帮助"},    {"more_bt", "更多"},     {"ys_bt", "隐私"}};
    float y = 420;
    for (const CornerButton& button : corner) {
        MakeButton(button.name, t, {820, y}, {180, 90}, kSmallButton, button.label);
        y -= 110;
    }
    return root;
}
