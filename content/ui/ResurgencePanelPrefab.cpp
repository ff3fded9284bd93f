/*
 * Builds the window shown after the player falls: a dark full-screen backdrop with the
 * ResurgencePanel component and a window with three choices. The buttons get their names from the
 * panel's constants and are not stored in fields.
 */
#include "content/ui/ResurgencePanelPrefab.h"

#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Variable.h"
#include "game/ui/ResurgencePanel.h"

#include <string>

using engine::Color;
using engine::GameObject;
using namespace UIBuilder;

namespace {
constexpr Color kGold{0.93f, 0.68f, 0.20f, 1};
constexpr Color kVideo{0.25f, 0.55f, 0.85f, 1};
} // namespace

GameObject* BuildResurgencePanel() {
    GameObject* root = MakeFullScreen(ResurgencePanel::kPanelName);
    root->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0.7f);
    auto* panel = root->AddComponent<ResurgencePanel>();
    engine::Image* window = MakeImage("window", root->GetTransform(), {0, 0}, {1000, 620}, kWindow);
    engine::Transform* w = window->GetTransform();
    MakeText("title", w, {0, 230}, {900, 90}, "你倒下了", 56);
    // The one text the panel keeps a reference to; it starts empty, while the others are final
    // here.
    panel->time_text = MakeText("time_text", w, {0, 120}, {900, 70}, "", 40);
    MakeText("hint", w, {0, 30}, {900, 60}, "复活后保留身上所有物品", 32, engine::TextAnchor::MiddleCenter,
             Color(0.45f, 0.38f, 0.30f, 1));
    // The price is turned into text once, while building. A value of 50 gives "50金币复活", and a
    // later change of the variable does not alter a window already built.
    MakeButton(ResurgencePanel::kCoinButton, w, {-220, -110}, {380, 120}, kGold,
               std::to_string(Variable::resurgenceCoin) + "金币复活");
    MakeButton(ResurgencePanel::kVideoButton, w, {220, -110}, {380, 120}, kVideo, "看视频复活");
    MakeButton(ResurgencePanel::kCloseButton, w, {0, -240}, {300, 90}, kCancelGrey, "放弃");
    return root;
}
