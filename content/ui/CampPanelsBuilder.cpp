/*
 * Builds the camp's panels for water, bed rest and upgrades from code and registers each under
 * "UIPanel/" plus its name. Install registers the sprites and builders; a builder then creates a
 * full-screen root, the widgets below it and the panel component, and fills that component's
 * fields with the widgets it drives. Three of the panels share CampWindow for their frame, while
 * the upgrade progress panel is a bare overlay. Some widgets are not passed on, so their names are
 * the way to find them and should stay as they are.
 */
#include "content/ui/CampPanelsBuilder.h"

#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/ui/AutoYieldPanel.h"
#include "game/ui/BedRestPanel.h"
#include "game/ui/UpgradeBuildPanel.h"
#include "game/ui/UpgradeProgressPanel.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using namespace UIBuilder;

namespace {

constexpr Color kCampCell{0.55f, 0.44f, 0.32f, 1};
constexpr Color kCampClose{0.80f, 0.30f, 0.25f, 1};
constexpr Color kWaterBlue{0.25f, 0.55f, 0.90f, 0.55f};
constexpr const char* kCampAddSprite = "UI/camp_add";
constexpr const char* kWaterRingSprite = "UI/camp_water_ring";
constexpr const char* kMaxLevelSprite = "UI/upgrade_max";
constexpr const char* kRingSprite = "UI/upgrade_ring";
// Number of material cells built up front. Four cells of 200 with three gaps of 20 take 860 of the
// row's 1000; a fifth would need 1080.
constexpr int kUpgradeMaterialRows = 4;

// The screen root with its backdrop image (`panel`) and the window that scales in (`scaleImg`).
engine::Image* CampWindow(GameObject* root, engine::Vector2 size, const std::string& caption) {
    engine::Image* window = MakeImage("scaleImg", root->GetTransform(), {0, 0}, size, kWindow);
    // Placed from the window's size: in a window of 1100 x 600 the title spans x from -450 to 450
    // at y = 240, and the close button starts right at 450, so they do not overlap.
    MakeText("title", window->GetTransform(), {0, size.y * 0.5f - 60}, {size.x - 200, 70}, caption, 44);
    MakeButton("close_bt", window->GetTransform(), {size.x * 0.5f - 60, size.y * 0.5f - 60}, {80, 80},
               kCampClose, "X");
    return window;
}

// One water slot: progress ring, icon and add button stacked on one centre, with the time and the
// collect button below.
void MakeWaterRow(Transform* items, int i) {
    // Steps of 250 from -375 centre a row of four (-375, -125, 125, 375), with gaps of 20 between
    // cells of 230. Another slot count needs another start value.
    engine::Image* row = MakeImage("item" + std::to_string(i), items, {-375 + 250 * static_cast<float>(i), 0},
                                   {230, 330}, kCampCell);
    Transform* r = row->GetTransform();
    engine::Image* progress = MakeImage("progress", r, {0, 60}, {170, 170}, Color::white());
    progress->SetSprite(kWaterRingSprite);
    // Fills around the centre, so that a partial fill amount reads as a progress ring.
    progress->fillMethod = engine::Image::FillMethod::Radial360;
    // Purely visual, so it must not take pointer hits meant for the controls around it.
    progress->raycastTarget = false;
    engine::Image* icon = MakeImage("icon", r, {0, 60}, {130, 130}, Color::white());
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    engine::Button* add = MakeButton("add", r, {0, 60}, {170, 170}, kCampCell, "");
    add->GetGameObject()->GetComponent<engine::Image>()->SetSprite(kCampAddSprite);
    MakeText("time", r, {0, -80}, {210, 50}, "0分00秒", 32);
    // Covers y from -140 to -60 and so overlaps the time text (-105 to -55); shown together, the
    // two would collide.
    MakeButton("get_bt", r, {0, -100}, {190, 80}, kOkGreen, "领 取");
}

} // namespace

// The builders are passed as functions and run when a panel is instantiated, so the sprites need
// to be registered by then, not before the Register calls here.
void CampPanelsBuilder::Install() {
    RegisterSprite(kCampAddSprite, engine::SpriteShape::RoundedRect, kCampCell, "+ ▶", {170, 170});
    RegisterSprite(kWaterRingSprite, engine::SpriteShape::Circle, kWaterBlue, "", {170, 170});
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_AutoYieldPanel, BuildAutoYieldPanel);
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_BedRestPanel, BuildBedRestPanel);
    RegisterSprite(kMaxLevelSprite, engine::SpriteShape::RoundedRect, Color(0.98f, 0.78f, 0.33f, 1), "已满级",
                   {320, 120}, kInk);
    RegisterSprite(kRingSprite, engine::SpriteShape::Circle, Color(0.98f, 0.78f, 0.33f, 1), "↻", {260, 260},
                   kInk);
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_UpgradeBuildPanel, BuildUpgradeBuildPanel);
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_UpgradeProgressPanel,
                                BuildUpgradeProgressPanel);
}

// The backdrop, the window and the slot container go to the component; the parts inside a slot are
// not passed, so they are reached through `items` by name or position.
GameObject* CampPanelsBuilder::BuildAutoYieldPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_AutoYieldPanel);
    engine::Image* backdrop = root->AddComponent<engine::Image>();
    engine::Image* window = CampWindow(root, {1100, 600}, "净水器");
    GameObject* items = MakeRect("items", window->GetTransform(), {0, -30}, {1000, 330});
    // The slot count belongs to AutoYieldPanel, so the cells built here match the number the panel
    // works with.
    for (int i = 0; i < AutoYieldPanel::kSlots; ++i)
        MakeWaterRow(items->GetTransform(), i);
    // Fixed text, one bottle every 180 seconds: it does not follow the game's rule by itself and
    // has to be edited along with it.
    MakeText("hint", window->GetTransform(), {0, -250}, {1000, 50}, "每180秒产出一瓶水", 28);
    auto* panel = root->AddComponent<AutoYieldPanel>();
    panel->panel = backdrop;
    panel->scaleImg = window;
    panel->items = items->GetTransform();
    return root;
}

GameObject* CampPanelsBuilder::BuildBedRestPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_BedRestPanel);
    engine::Image* backdrop = root->AddComponent<engine::Image>();
    engine::Image* window = CampWindow(root, {800, 500}, "床");
    // The 100 points of health are written into the text and not read from a value; a change to
    // the healing needs a change here.
    MakeText("Text", window->GetTransform(), {0, 30}, {680, 150}, "躺下休息一会儿\n恢复100点生命", 36,
             TextAnchor::MiddleCenter);
    // The name comes from BedRestPanel's constant, so builder and panel cannot drift apart on it.
    MakeButton(BedRestPanel::kRestButton, window->GetTransform(), {0, -150}, {300, 100}, kOkGreen, "休 息");
    auto* panel = root->AddComponent<BedRestPanel>();
    panel->panel = backdrop;
    panel->scaleImg = window;
    return root;
}

// Lays out two states on the same spot: the row of materials, and the max-level badge, which
// starts hidden.
GameObject* CampPanelsBuilder::BuildUpgradeBuildPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_UpgradeBuildPanel);
    engine::Image* backdrop = root->AddComponent<engine::Image>();
    engine::Image* window = CampWindow(root, {1100, 660}, "");
    Transform* w = window->GetTransform();
    // CampWindow returns just the window, so its title is fetched by name; renaming it there would
    // make this lookup fail. The caption starts out empty and the text is handed to the panel.
    engine::Text* title = w->Find("title")->GetGameObject()->GetComponent<engine::Text>();
    MakeText("caption", w, {0, 170}, {900, 50}, "升级所需材料", 32);
    // The materials the step needs in a centred row (unused cells are hidden).
    GameObject* items = MakeRect("items", w, {0, 20}, {1000, 220});
    // The group places the cells, so their own position of 0, 0 does not matter. With two cells
    // active the row is 420 wide and centred, from -210 to 210.
    auto* layout = items->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // Control and expansion are both off, so the cells keep their 200 x 220 and are not stretched
    // to fill the row when fewer are shown.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    for (int k = 0; k < kUpgradeMaterialRows; ++k) {
        engine::Image* row =
            MakeImage("item" + std::to_string(k), items->GetTransform(), {0, 0}, {200, 220}, kCampCell);
        engine::Image* icon = MakeImage("icon", row->GetTransform(), {0, 25}, {130, 130}, Color::white());
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        MakeText("progress", row->GetTransform(), {0, -80}, {190, 50}, "", 32, TextAnchor::MiddleCenter,
                 Color::white());
    }
    engine::Image* ymj = MakeImage("ymj", w, {0, 20}, {320, 120}, Color::white());
    ymj->SetSprite(kMaxLevelSprite);
    ymj->GetGameObject()->SetActive(false);
    // Tells that a pen level adds room for 3 mounts. The object goes to the panel, which can thus
    // hide the line where it does not apply.
    engine::Text* hint = MakeText("hint", w, {0, -140}, {900, 50}, "兽栏每升一级，可多饲养3只坐骑", 28);
    engine::Button* upgrade =
        MakeButton(UpgradeBuildPanel::kUpgradeButton, w, {0, -240}, {300, 100}, kOkGreen, "升 级");
    auto* panel = root->AddComponent<UpgradeBuildPanel>();
    panel->panel = backdrop;
    panel->scaleImg = window;
    panel->items = items->GetTransform();
    panel->title = title;
    panel->ymj = ymj->GetGameObject();
    panel->upgrade_bt = upgrade->GetGameObject();
    panel->hint = hint->GetGameObject();
    return root;
}

// An overlay without window or close button: a ring of 260 around an icon of 150 on the same
// centre, which leaves 55 on either side, and a text line below.
GameObject* CampPanelsBuilder::BuildUpgradeProgressPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_UpgradeProgressPanel);
    // Black at 60 percent opacity dims the scene behind while leaving it visible.
    root->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0.6f);
    Transform* t = root->GetTransform();
    engine::Image* circle = MakeImage("circle", t, {0, 60}, {260, 260}, Color::white());
    circle->SetSprite(kRingSprite);
    circle->raycastTarget = false;
    engine::Image* icon = MakeImage("icon", t, {0, 60}, {150, 150}, Color::white());
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    engine::Text* text =
        MakeText("Text", t, {0, -220}, {800, 70}, "", 44, TextAnchor::MiddleCenter, kLightInk);
    auto* panel = root->AddComponent<UpgradeProgressPanel>();
    // The ring is passed as a transform, not as an image, so the panel can move or turn it; icon
    // and text are passed as components whose content it can set.
    panel->circle = circle->GetTransform();
    panel->icon = icon;
    panel->text = text;
    return root;
}
