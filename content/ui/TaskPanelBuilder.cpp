/*
 * Builds the task board and one of its rows as object trees, and registers both builders under the
 * resource paths that make them. Install has to run before the board is built, because each list
 * instantiates its first row through the registered row path while the board is being put
 * together. The builders settle layout, colours and what is visible at first, and leave the row's
 * title, message and counts empty. The board's parts reach the TaskPanel component through its
 * pointer fields, and several child names come from TaskPanel's constants, so the two must change
 * together.
 */
#include "content/ui/TaskPanelBuilder.h"

#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/PathData.h"
#include "game/ui/TaskPanel.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using namespace UIBuilder;

namespace {

constexpr engine::Vector2 kTaskWindow{1720, 940};
constexpr engine::Vector2 kTaskList{1380, 800};
constexpr engine::Vector2 kTaskRow{1340, 180};
constexpr Color kTaskRowBack{0.90f, 0.83f, 0.68f, 1};
constexpr Color kTaskBarBack{0.45f, 0.36f, 0.26f, 1};
constexpr Color kTaskBarFill{0.40f, 0.75f, 0.30f, 1};
constexpr Color kTaskVideo{0.93f, 0.55f, 0.18f, 1};
constexpr Color kTaskGo{0.27f, 0.55f, 0.80f, 1};
constexpr Color kTaskTabOff{0.45f, 0.33f, 0.22f, 1};
constexpr Color kTaskTabOn{0.98f, 0.78f, 0.33f, 1};

// The checkmark plate has the same 220 x 120 size as the back, so when it shows it covers the dull
// plate completely. The toggle is switched off before it joins the group, so no tab enters the
// group already on; the caller picks the one to turn on.
engine::Toggle* MakeTaskTab(const char* name, Transform* parent, float y, const char* label,
                            engine::ToggleGroup* group) {
    engine::Image* back = MakeImage(name, parent, {0, y}, {220, 120}, kTaskTabOff);
    auto* toggle = back->GetGameObject()->AddComponent<engine::Toggle>();
    engine::Image* check = MakeImage("checkmark", back->GetTransform(), {0, 0}, {220, 120}, kTaskTabOn);
    // With the checkmark, the label and the badge all taken out of pointer hits, touches on a tab
    // land on the back image, which carries the toggle.
    check->raycastTarget = false;
    toggle->graphic = check;
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(group);
    MakeText("Text", back->GetTransform(), {0, 0}, {200, 80}, label, 38, TextAnchor::MiddleCenter, kInk);
    // The badge straddles the tab's top right corner: its centre lies 14 px in from the right edge
    // (110 - 96) and 12 px below the top (60 - 48), so with a radius of 22 it sticks out by 8 and
    // 10 px.
    engine::Image* badge = MakeImage("redPoint", back->GetTransform(), {96, 48}, {44, 44}, Color::white());
    badge->SetSprite("UI/redPoint");
    badge->raycastTarget = false;
    MakeText("Text", badge->GetTransform(), {0, 0}, {44, 44}, "", 26, TextAnchor::MiddleCenter,
             Color::white());
    badge->GetGameObject()->SetActive(false);
    return toggle;
}

// A scrolling list whose first child "content" stacks the rows from the top.
Transform* MakeTaskList(const char* name, Transform* parent) {
    // MakeScrollList returns the content, but the panel wants the list around it, hence the step
    // up to the parent at the end.
    GameObject* content = MakeScrollList(name, "content", parent, {0, 0}, kTaskList, 14);
    engine::Resources::Instantiate(TaskPanel::kRowResource, content->GetTransform());
    return content->GetTransform()->Parent();
}

} // namespace

void TaskPanelBuilder::Install() {
    engine::Resources::Register(TaskPanel::kRowResource, BuildTaskRow);
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_TaskPanel, BuildTaskPanel);
}

// The right-hand end of a row has three alternatives at the same x of 500: the claim buttons in
// "bts", "proceed_bt" and "done". Just "proceed_bt" starts visible; whoever shows another one must
// hide it, or they overlap.
GameObject* TaskPanelBuilder::BuildTaskRow() {
    engine::Image* back = MakeImage("0", nullptr, {0, 0}, kTaskRow, kTaskRowBack);
    Transform* row = back->GetTransform();
    // Title and message have different widths but share a left edge: -330 - 320 and -325 - 325
    // both give -650, which is 20 px inside the row.
    MakeText("title", row, {-330, 50}, {640, 56}, "", 38, TextAnchor::MiddleLeft);
    MakeText("msg", row, {-325, 0}, {650, 44}, "", 25, TextAnchor::MiddleLeft);
    engine::Image* bar =
        MakeImage("progress", row, {-400, -52}, {TaskPanel::kProgressWidth, 28}, kTaskBarBack);
    engine::Image* fill = MakeImage("value", bar->GetTransform(), {0, 0}, {0, 28}, kTaskBarFill);
    // Anchor and pivot both sit at the middle of the left edge, so changing the fill's width makes
    // it grow rightwards from the start of the bar. It begins at width 0, and half of
    // kProgressWidth would cover the left half.
    Rect(fill->GetGameObject())->SetAnchors({0, 0.5f}, {0, 0.5f});
    Rect(fill->GetGameObject())->SetPivot({0, 0.5f});
    Rect(fill->GetGameObject())->SetAnchoredPosition({0, 0});
    fill->raycastTarget = false;
    MakeText("Text", bar->GetTransform(), {0, 0}, {TaskPanel::kProgressWidth, 28}, "", 24,
             TextAnchor::MiddleCenter, Color::white());
    GameObject* icons = MakeRect("icons", row, {170, 0}, {330, 150});
    for (int j = 0; j < 3; ++j) {
        // The icons land at x -110, 0 and 110; being 100 px wide, they leave 10 px between them.
        GameObject* icon =
            MakeRect("icon" + std::to_string(j), icons->GetTransform(), {-110.0f + 110 * j, 10}, {100, 130});
        MakeImage("slot", icon->GetTransform(), {0, 10}, {96, 96}, Color(0.80f, 0.71f, 0.55f, 1))
            ->raycastTarget = false;
        MakeImage("img", icon->GetTransform(), {0, 10}, {80, 80}, Color::white())->raycastTarget = false;
        MakeText("count", icon->GetTransform(), {0, -52}, {100, 32}, "", 26);
    }
    GameObject* bts = MakeRect("bts", row, {500, 0}, {320, 150});
    MakeButton("single_bt", bts->GetTransform(), {0, 38}, {260, 66}, kOkGreen, "领 取");
    // The leading spaces push the centred label to the right, clear of the play mark placed at x
    // -92.
    engine::Button* twice =
        MakeButton("double_bt", bts->GetTransform(), {0, -38}, {260, 66}, kTaskVideo, "  双倍领取");
    MakeText("video", twice->GetTransform(), {-92, 0}, {40, 40}, "▶", 30, TextAnchor::MiddleCenter,
             Color::white());
    bts->SetActive(false);
    MakeButton("proceed_bt", row, {500, 0}, {260, 80}, kTaskGo, "前 往");
    GameObject* done = MakeText("done", row, {500, 0}, {260, 80}, "已完成", 40, TextAnchor::MiddleCenter,
                                Color(0.40f, 0.60f, 0.25f, 1))
                           ->GetGameObject();
    done->SetActive(false);
    return back->GetGameObject();
}

GameObject* TaskPanelBuilder::BuildTaskPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_TaskPanel);
    auto* panel = root->AddComponent<TaskPanel>();
    panel->panel = root->AddComponent<engine::Image>();
    engine::Image* window = MakeImage("scaleImg", root->GetTransform(), {0, 0}, kTaskWindow, kWindow);
    panel->scaleImg = window;
    Transform* w = window->GetTransform();
    MakeText("title", w, {0, 430}, {600, 70}, "任 务", 48);
    MakeButton(TaskPanel::kCloseButton, w, {800, 410}, {90, 90}, kCancelGrey, "X");

    // The tabs end at x -610 (-720 + 110) and the list area starts at -570 (120 - 690), which
    // leaves a 40 px gutter.
    GameObject* toggles = MakeRect("toggles", w, {-720, 200}, {220, 300});
    auto* group = toggles->AddComponent<engine::ToggleGroup>();
    engine::Toggle* chain =
        MakeTaskTab(TaskPanel::kEveryDayToggle, toggles->GetTransform(), 70, "主线任务", group);
    MakeTaskTab(TaskPanel::kAchievementToggle, toggles->GetTransform(), -70, "成 就", group);
    // The tab turned on here has to match the list left active below. It is set without notifying,
    // so the build itself sets off no tab change.
    chain->SetIsOnWithoutNotify(true);
    panel->toggles = toggles->GetTransform();

    GameObject* lists = MakeRect("scrollRectList", w, {120, -40}, kTaskList);
    panel->scrollRectList = lists->GetTransform();
    panel->everyDayItems = MakeTaskList(TaskPanel::kEveryDayItems, lists->GetTransform());
    panel->achievementDayItems = MakeTaskList(TaskPanel::kAchievementItems, lists->GetTransform());
    // Both lists fill the same rectangle, so one of them must be hidden at any time.
    panel->achievementDayItems->GetGameObject()->SetActive(false);
    return root;
}
