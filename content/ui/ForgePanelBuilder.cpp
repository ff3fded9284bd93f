/*
 * Builds the forge screen as an object tree and registers it with its sprites. BuildForgePanel
 * lays out three columns in one window: the recipe list, the details above the materials, and the
 * slot rows. The list, the details and the materials are then linked to each other through their
 * fields, and ForgePanel gets the list, the forge button's image and the rows' parent. MakeSlotRow
 * also adds its video marks to the panel, so the panel component has to exist before the rows are
 * made, and the rows must be made in order.
 */
#include "content/ui/ForgePanelBuilder.h"

#include "content/ui/InventoryPrefabs.h"
#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/core/records/KnapsackType.h"
#include "game/ui/ForgePanel.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/MaterialPanel.h"
#include "game/ui/PropMsgPanel.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using namespace UIBuilder;

namespace {

constexpr Color kForgeBack{0.30f, 0.22f, 0.15f, 1};
constexpr Color kForgeCell{0.20f, 0.15f, 0.11f, 1};
constexpr Color kForgeGold{0.98f, 0.78f, 0.33f, 1};
constexpr float kRowHeight = 190;
constexpr const char* kVideoSprite = "UI/forge_video";
constexpr const char* kAddSprite = "UI/forge_add";
// A drawn face, so that the button keeps its colour when it is tinted white.
constexpr const char* kForgeButtonSprite = "UI/forge_button";

// Slot row i: the frame "kuang" with "add" and "icon", the time and the finish/collect button.
GameObject* MakeSlotRow(Transform* items, int i, ForgePanel* panel) {
    // Centres the rows on their parent: 285, 95, -95 and -285 for i = 0 to 3. The 1.5 holds for
    // four rows only, so another slot count needs a new factor and a taller parent.
    const float y = 1.5f * kRowHeight - static_cast<float>(i) * kRowHeight;
    engine::Image* row =
        MakeImage("item" + std::to_string(i), items, {0, y}, {400, kRowHeight - 16}, kForgeBack);
    Transform* r = row->GetTransform();
    engine::Image* frame = MakeImage("kuang", r, {-110, 0}, {150, 150}, kForgeCell);
    engine::Button* add = MakeButton("add", frame->GetTransform(), {0, 0}, {150, 150}, kForgeCell, "");
    add->GetGameObject()->GetComponent<engine::Image>()->SetSprite(kAddSprite);
    engine::Image* addVideo = MakeImage("video", add->GetTransform(), {50, -50}, {50, 50}, Color::white());
    addVideo->SetSprite(kVideoSprite);
    addVideo->raycastTarget = false;
    // Each row adds two marks, this one first and the one on "done_bt" second, so row i owns
    // entries 2 * i and 2 * i + 1 of video_Bt.
    panel->video_Bt.push_back(addVideo->GetGameObject());
    engine::Image* icon = MakeImage("icon", frame->GetTransform(), {0, 0}, {130, 130}, Color::white());
    icon->preserveAspect = true;
    // The icon is made after "add" and lies over it; without this it would take the touches meant
    // for that button.
    icon->raycastTarget = false;
    MakeText("time", r, {85, 40}, {220, 50}, "0分00秒", 32, TextAnchor::MiddleCenter, kLightInk);
    engine::Button* done = MakeButton("done_bt", r, {85, -30}, {200, 80}, kOkGreen, ForgePanel::kFinishLabel);
    engine::Image* video = MakeImage("video", done->GetTransform(), {85, 28}, {44, 44}, Color::white());
    video->SetSprite(kVideoSprite);
    video->raycastTarget = false;
    panel->video_Bt.push_back(video->GetGameObject());
    return row->GetGameObject();
}

} // namespace

void ForgePanelBuilder::Install() {
    RegisterSprite(kVideoSprite, engine::SpriteShape::Circle, Color(0.93f, 0.35f, 0.25f, 1), "▶", {44, 44});
    RegisterSprite(kAddSprite, engine::SpriteShape::RoundedRect, kForgeCell, "+", {150, 150}, kForgeGold);
    RegisterSprite(kForgeButtonSprite, engine::SpriteShape::RoundedRect, kOkGreen, "", {260, 90});
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_ForgePanel, BuildForgePanel);
}

GameObject* ForgePanelBuilder::BuildForgePanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_ForgePanel);
    root->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0.6f);
    Transform* t = root->GetTransform();
    engine::Image* window = MakeImage("window", t, {0, 0}, {1800, 960}, kForgeBack);
    Transform* w = window->GetTransform();
    auto* panel = root->AddComponent<ForgePanel>();
    panel->title_1 =
        MakeText("title_1", w, {0, 440}, {600, 64}, "制 造", 44, TextAnchor::MiddleCenter, kLightInk);
    MakeButton(ForgePanel::kCloseButton, w, {840, 430}, {80, 80}, Color(0.80f, 0.30f, 0.25f, 1), "X");

    // The width is that of five slots with four gaps of 14, plus 30 to spare.
    KnapsackList* recipes = InventoryPrefabs::MakeList(
        "forgeList", w, {-470, -40}, {5 * InventoryPrefabs::kSlotSize + 4 * 14 + 30, 820}, true);
    recipes->knapsackType = KnapsackModule::KnapsackType::ForgeList;
    recipes->isDrag = false;
    recipes->isSelectFirst = true;
    recipes->parentPanel = t;
    // One details panel serves both lists: the materials get the same pointer below, so a recipe
    // and a material are described in the same place.
    recipes->propMsgPanel = InventoryPrefabs::MakePropMsgPanel(w, {210, 160}, {460, 440});

    // Covers -450 to -90 in height, which leaves 30 below the details panel, whose lower edge is
    // at 160 - 220 = -60.
    engine::Image* materialsBack = MakeImage("materialPanel", w, {210, -270}, {460, 360}, kWindow);
    auto* materials = materialsBack->GetGameObject()->AddComponent<MaterialPanel>();
    Transform* m = materialsBack->GetTransform();
    MakeText("title", m, {0, 150}, {420, 50}, "所需材料", 32);
    InventoryPrefabs::MakeMaterialCells(materials, {0, 45}, 440, {100, 150}, 110, 84, 26, kForgeCell);
    // The link runs both ways: the materials know the recipe list's object, and the list knows the
    // materials. Both must exist before either field can be set.
    materials->groupList = recipes->GetGameObject();
    materials->propMsgPanel = recipes->propMsgPanel;
    recipes->materialPanel = materials;
    engine::Button* forge = MakeButton(ForgePanel::kForgeButton, m, {0, -115}, {260, 90}, kOkGreen, "制 造");
    // The panel keeps the button's image, not the button, so it can tint it; the sprite set next
    // carries the green.
    panel->okBtn = forge->GetGameObject()->GetComponent<engine::Image>();
    panel->okBtn->SetSprite(kForgeButtonSprite);

    // Four rows of 190 make 760, which matches the centring in MakeSlotRow.
    GameObject* items = MakeRect("items", w, {670, -40}, {400, 4 * kRowHeight});
    for (int i = 0; i < ForgePanel::kSlots; ++i)
        MakeSlotRow(items->GetTransform(), i, panel);
    panel->items = items->GetTransform();
    panel->forgeList = recipes;
    return root;
}
