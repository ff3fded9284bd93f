/*
 * Registers and builds the reward window and the row that shows one won item. Install puts the
 * title sprites, the row and the panel into the registries under their names, without building
 * anything yet. Building the panel then instantiates a row by its resource name, so Install has to
 * run first. The window holds a title picture, a centred line of rows and two alternative sets of
 * buttons.
 */
#include "content/ui/RewardPanelBuilder.h"

#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/ui/RewardPanel.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using namespace UIBuilder;

namespace {

constexpr engine::Vector2 kRewardRowSize{190, 240};
constexpr Color kRewardGold{0.98f, 0.78f, 0.33f, 1};
constexpr Color kRewardVideo{0.93f, 0.55f, 0.18f, 1};
constexpr Color kRewardSlot{0.86f, 0.78f, 0.63f, 1};

} // namespace

void RewardPanelBuilder::Install() {
    // Both titles are made at 520 by 100, the size of the panel's title image, so one can replace
    // the other without being stretched.
    RegisterSprite(RewardPanel::kMissionTitle, engine::SpriteShape::RoundedRect, kRewardGold, "任务奖励",
                   {520, 100}, kInk);
    RegisterSprite(RewardPanel::kPropTitle, engine::SpriteShape::RoundedRect, kRewardGold, "获得物品",
                   {520, 100}, kInk);
    // The functions themselves are handed over, not their results, so row and panel are built when
    // someone asks for them by name.
    engine::Resources::Register(RewardPanel::kRowResource, BuildRewardRow);
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_RewardPanel, BuildRewardPanel);
}

// Builds one row without a parent: slot, icon above it and a blank text below. The slot is made
// first, so the icon lies on top. Neither picture takes raycasts.
GameObject* RewardPanelBuilder::BuildRewardRow() {
    GameObject* row = MakeRect("item", nullptr, {0, 0}, kRewardRowSize);
    MakeImage("slot", row->GetTransform(), {0, 30}, {170, 170}, kRewardSlot)->raycastTarget = false;
    MakeImage("icon", row->GetTransform(), {0, 30}, {140, 140}, Color::white())->raycastTarget = false;
    MakeText("Text", row->GetTransform(), {0, -90}, {190, 56}, "", 38);
    return row;
}

GameObject* RewardPanelBuilder::BuildRewardPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_RewardPanel);
    auto* panel = root->AddComponent<RewardPanel>();
    panel->panel = root->AddComponent<engine::Image>();
    engine::Image* window = MakeImage("scaleImg", root->GetTransform(), {0, 20}, {1100, 700}, kWindow);
    panel->scaleImg = window;
    engine::Transform* w = window->GetTransform();
    GameObject* bg = MakeRect("bg", w, {0, 0}, {1100, 700});
    engine::Image* star =
        MakeImage("star_2", bg->GetTransform(), {0, 80}, {1000, 320}, Color(1, 0.95f, 0.7f, 1));
    star->raycastTarget = false;
    panel->star_2 = star->GetGameObject();
    panel->title = MakeImage("title", w, {0, 300}, {520, 100}, Color::white());
    // Starts with the mission title; the picture is kept in a field so that it can be swapped for
    // the item title.
    panel->title->SetSprite(RewardPanel::kMissionTitle);

    GameObject* items = MakeRect("items", w, {0, 80}, {1000, 260});
    auto* layout = items->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // With size control and forced expansion both off, the rows keep their own 190 by 240 and stay
    // together in the centre. Four rows take 4 * 190 + 3 * 20 = 820 of the 1000 available; a fifth
    // would need 1030.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    panel->items = items->GetTransform();
    // The line begins with one row already in it, so code that fills "items" must allow for that
    // child.
    engine::Resources::Instantiate(RewardPanel::kRowResource, items->GetTransform());

    panel->single_bt = MakeButton(RewardPanel::kSingleButton, w, {-230, -220}, {360, 120}, kOkGreen, "领 取")
                           ->GetGameObject();
    // The spaces at the front of the label push the words to the right, which makes room for the
    // video sign placed at -120.
    engine::Button* twice =
        MakeButton(RewardPanel::kDoubleButton, w, {230, -220}, {360, 120}, kRewardVideo, "  双倍领取");
    MakeText("video", twice->GetTransform(), {-120, 0}, {60, 60}, "▶", 40, TextAnchor::MiddleCenter,
             Color::white());
    panel->double_bt = twice->GetGameObject();
    // The single confirm button stands in the middle and spans -180 to 180. It would cover parts
    // of the other two, which span -410 to -50 and 50 to 410, so it starts hidden and is meant to
    // replace them.
    panel->ok_bt =
        MakeButton(RewardPanel::kOkButton, w, {0, -220}, {360, 120}, kOkGreen, "确 定")->GetGameObject();
    panel->ok_bt->SetActive(false);

    GameObject* oppoClose =
        MakeButton(RewardPanel::kOppoCloseButton, w, {520, 320}, {80, 80}, kCancelGrey, "X")->GetGameObject();
    oppoClose->SetActive(false);
    panel->oppoCloseBtn = oppoClose;
    // A child of the root, below the window's lower edge at -330, so it stays put when the window
    // is scaled. It starts hidden.
    GameObject* nativeAd =
        MakeImage("nativeAD", root->GetTransform(), {0, -440}, {960, 160}, kWindow)->GetGameObject();
    nativeAd->SetActive(false);
    panel->nativeAD = nativeAd;
    return root;
}
