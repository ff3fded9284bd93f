/*
 * Builds the mailbox screen and the row that shows one mail. Install registers both builders, so
 * the panel and its rows can be created by resource name. BuildMailPanel leaves the list without
 * rows and gives the MailPanel component the list, the two counters and the no-mail text to work
 * with. Rows come from BuildMailRow with blank name and count, to be filled in after they are
 * created.
 */
#include "content/ui/MailPanelBuilder.h"

#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/ui/MailPanel.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using namespace UIBuilder;

namespace {

// The sizes nest: the list leaves 40 free on each side of the window, and a row leaves 20 on each
// side of the list. The right button of a row ends at 570 + 140 = 710, just inside the row's half
// width of 720.
constexpr engine::Vector2 kMailWindow{1560, 860};
constexpr engine::Vector2 kMailList{1480, 660};
constexpr engine::Vector2 kMailRow{1440, 150};
constexpr Color kMailRowBack{0.90f, 0.83f, 0.68f, 1};
constexpr Color kMailVideo{0.93f, 0.55f, 0.18f, 1};
constexpr Color kMailCoin{0.98f, 0.78f, 0.2f, 1};

} // namespace

void MailPanelBuilder::Install() {
    engine::Resources::Register(MailPanel::kRowResource, BuildMailRow);
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_MailPanel, BuildMailPanel);
}

GameObject* MailPanelBuilder::BuildMailRow() {
    // Made without a parent, since it is a resource to be placed by whoever instantiates it.
    engine::Image* back = MakeImage("0", nullptr, {0, 0}, kMailRow, kMailRowBack);
    Transform* row = back->GetTransform();
    // The slot comes first so that the icon is drawn on top; at 126 against 104 it shows as a
    // frame 11 wide.
    MakeImage("slot", row, {-630, 0}, {126, 126}, Color(0.80f, 0.71f, 0.55f, 1))->raycastTarget = false;
    MakeImage("icon", row, {-630, 0}, {104, 104}, Color::white())->raycastTarget = false;
    MakeText("name", row, {-300, 28}, {500, 56}, "", 40, TextAnchor::MiddleLeft);
    MakeText("count", row, {-300, -30}, {500, 44}, "", 30, TextAnchor::MiddleLeft,
             Color(0.45f, 0.33f, 0.22f, 1));
    MakeButton("get_bt", row, {260, 0}, {280, 96}, kOkGreen, "领 取");
    // The leading spaces push the label to the right, which leaves room for the play mark added at
    // x -100.
    engine::Button* twice = MakeButton("doubleGet_bt", row, {570, 0}, {280, 96}, kMailVideo, "  双倍领取");
    MakeText("video", twice->GetTransform(), {-100, 0}, {40, 40}, "▶", 30, TextAnchor::MiddleCenter,
             Color::white());
    return back->GetGameObject();
}

GameObject* MailPanelBuilder::BuildMailPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_MailPanel);
    auto* panel = root->AddComponent<MailPanel>();
    engine::Image* window = MakeImage("window", root->GetTransform(), {0, 0}, kMailWindow, kWindow);
    Transform* w = window->GetTransform();
    MakeText("title", w, {-560, 375}, {300, 70}, "邮 件", 48, TextAnchor::MiddleLeft);
    MakeText("countLabel", w, {-250, 375}, {220, 60}, "邮件数量：", 32, TextAnchor::MiddleRight);
    panel->count = MakeText("count", w, {-90, 375}, {100, 60}, "0", 32, TextAnchor::MiddleLeft);

    GameObject* gold = MakeRect("gold", w, {560, 375}, {360, 70});
    engine::Image* coin = MakeImage("goldIcon", gold->GetTransform(), {-140, 0}, {56, 56}, kMailCoin);
    coin->SetSprite("UI/hud_coin");
    coin->raycastTarget = false;
    panel->goldText = MakeText("goldText", gold->GetTransform(), {0, 0}, {200, 60}, "0", 36);
    panel->goldSizeFitter = panel->goldText->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    // Lets the text's width follow the number instead of staying at 200.
    panel->goldSizeFitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    MakeButton(MailPanel::kAddButton, gold->GetTransform(), {140, 0}, {60, 60}, kOkGreen, "+");

    GameObject* items = MakeScrollList("list", "items", w, {0, -60}, kMailList, 14);
    // One level above the rows. The no-mail text is attached here so that it is not itself an
    // entry among the items.
    Transform* list = items->GetTransform()->Parent();
    panel->items = items->GetTransform();
    panel->zwwp = MakeText("zwwp", list, {0, 0}, {600, 80}, "暂无邮件", 40, TextAnchor::MiddleCenter,
                           Color(0.45f, 0.33f, 0.22f, 1))
                      ->GetGameObject();
    return root;
}
