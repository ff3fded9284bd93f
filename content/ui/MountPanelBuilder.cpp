/*
 * Builds the mount screen as one object tree and connects its three parts: the MountPanel on the
 * root, the MountList on the roster window and the MaterialPanel beside it. The roster fills the
 * left, the details with the materials below them the middle, and the liked foods the right. The
 * list and the materials share a single details panel. The list has to exist before the materials
 * are made, because their state button's label is stored in it. Parts that depend on a selection
 * mostly start hidden or blank.
 */
#include "content/ui/MountPanelBuilder.h"

#include "content/ui/InventoryPrefabs.h"
#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/ui/MaterialPanel.h"
#include "game/ui/MounItemGrid.h"
#include "game/ui/MountList.h"
#include "game/ui/MountPanel.h"
#include "game/ui/PropMsgPanel.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using namespace UIBuilder;

namespace {

// The grid is three by three. MakeCell divides by 3 and the group's size is written with 3, so a
// different number of cells means changing those places as well.
constexpr int kCells = 9;
constexpr float kCell = 200;
constexpr float kCellGap = 24;
constexpr int kLikedFoodSlots = 3;
constexpr Color kSlotBack{0.55f, 0.44f, 0.32f, 1};
constexpr Color kPanelBack{0.90f, 0.83f, 0.68f, 1};
constexpr Color kRed{0.80f, 0.30f, 0.25f, 1};
constexpr Color kGold{0.98f, 0.78f, 0.33f, 1};

// Returns the text of a button's label. The button needs a child called "Text" with a Text
// component, since the lookup goes straight through both.
engine::Text* Label(engine::Button* button) {
    return button->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>();
}

// A cell: "img", "lv", "lock_img", the never-filled "hp"/"value" and the tag "di"/"stateTag".
void MakeCell(Transform* group, int i) {
    // Places cell i around the group's centre, with a step of 200 + 24 = 224. Cell 0 lands at
    // (-224, 224) in the upper left, cell 5 is column 2 of row 1 and lands at (224, 0), and cell 8
    // at (224, -224).
    const float x = (static_cast<float>(i % 3) - 1) * (kCell + kCellGap);
    const float y = (1 - static_cast<float>(i / 3)) * (kCell + kCellGap);
    engine::Image* back = MakeImage("cell" + std::to_string(i), group, {x, y}, {kCell, kCell}, kSlotBack);
    back->GetGameObject()->AddComponent<MounItemGrid>();
    Transform* t = back->GetTransform();
    MakeImage("img", t, {0, 8}, {160, 160}, Color::white())->preserveAspect = true;
    MakeText("lv", t, {-40, -78}, {110, 40}, "", 28, TextAnchor::MiddleLeft, Color::white());
    engine::Image* hp = MakeImage("hp", t, {0, -90}, {160, 10}, Color(0.1f, 0.08f, 0.06f, 1));
    MakeImage("value", hp->GetTransform(), {0, 0}, {160, 10}, Color(0.2f, 0.55f, 0.95f, 1));
    hp->GetGameObject()->SetActive(false);
    // The holder "di" stays active and just the tag picture in it starts hidden, so showing a
    // state means activating "stateTag" alone.
    GameObject* di = MakeRect("di", t, {60, 70}, {70, 70});
    MakeImage("stateTag", di->GetTransform(), {0, 0}, {70, 70}, Color::white())
        ->GetGameObject()
        ->SetActive(false);
    // Added after the other children and as large as the cell, so it lies over picture, level and
    // tag. It starts visible.
    engine::Image* lock = MakeImage("lock_img", t, {0, 0}, {kCell, kCell}, Color::white());
    // The sprite is looked up by name while the cell is being built, so it is expected to be
    // registered before the panel is.
    lock->sprite = engine::SpriteRegistry::Find(InventoryPrefabs::kLockSprite);
    lock->raycastTarget = false;
    // Taps must land on the cell's own image, where MounItemGrid sits. Passing true includes
    // inactive objects; without it the hidden bar and tag would be skipped and could catch taps
    // once shown. The search also returns the cell's own image, hence the comparison with back.
    for (engine::Image* image : back->GetGameObject()->GetComponentsInChildren<engine::Image>(true))
        if (image != back) image->raycastTarget = false;
}

// Builds the materials window with its three buttons and stores the state button's label in the
// list. The details reference is not set here: the caller fills in propMsgPanel on the returned
// object.
MaterialPanel* MakeMaterials(Transform* parent, MountList* list) {
    engine::Image* back = MakeImage("materialPanel", parent, {170, -260}, {600, 330}, kWindow);
    auto* materials = back->GetGameObject()->AddComponent<MaterialPanel>();
    Transform* m = back->GetTransform();
    MakeText("title", m, {0, 135}, {560, 50}, "升级所需材料", 30);
    InventoryPrefabs::MakeMaterialCells(materials, {0, 30}, 560, {120, 150}, 140, 100, 28, kPanelBack);
    // Starts with the deploy label. The list keeps the Text, so the wording can change without a
    // new button.
    engine::Button* state =
        MakeButton(MountList::kStateButton, m, {-190, -110}, {170, 80}, kOkGreen, MountList::kDeployLabel);
    list->stateButtonText = Label(state);
    MakeButton(MountList::kReleaseButton, m, {0, -110}, {170, 80}, kRed, "放 生");
    MakeButton(MountList::kUpgradeButton, m, {190, -110}, {170, 80}, kGold, "升 级");
    return materials;
}

// Builds the column of liked foods. The three slots exist from the start but are inactive, so a
// mount with fewer liked foods needs no slots removed.
void MakeLikedFoods(MountPanel* panel, Transform* parent) {
    Transform* side = MakeImage("foodPanel", parent, {720, -40}, {380, 860}, kWindow)->GetTransform();
    MakeText("title", side, {0, 380}, {340, 60}, "喜爱食物", 36);
    Transform* likes = MakeRect("likesFoods", side, {0, 60}, {340, 560})->GetTransform();
    for (int i = 0; i < kLikedFoodSlots; ++i) {
        // The name is the prefix plus the index, which is how a click on a slot can be told from
        // the others. Slots sit at y 180, 0 and -180; with a height of 160 that leaves 20 between
        // them.
        engine::Button* slot = MakeButton(MountPanel::kLikeFoodPrefix + std::to_string(i), likes,
                                          {0, 180 - 180 * static_cast<float>(i)}, {300, 160}, kPanelBack, "");
        Transform* t = slot->GetTransform();
        engine::Image* select = MakeImage("select", t, {0, 0}, {300, 160}, Color(0.98f, 0.78f, 0.33f, 0.55f));
        // Highlight, picture and count all give up raycasts, so a tap anywhere on the slot reaches
        // its button.
        select->raycastTarget = false;
        select->GetGameObject()->SetActive(false);
        engine::Image* img = MakeImage("img", t, {-70, 0}, {120, 120}, Color::white());
        img->preserveAspect = true;
        img->raycastTarget = false;
        MakeText("count", t, {70, 0}, {120, 60}, "", 34)->raycastTarget = false;
        slot->GetGameObject()->SetActive(false);
    }
    panel->likesFoods = likes;
    MakeText("hint", side, {0, -260}, {340, 80}, "喂食喜爱的食物\n恢复20点生命", 26);
    MakeButton(MountPanel::kFoodButton, side, {0, -360}, {260, 90}, Color(0.93f, 0.55f, 0.20f, 1), "喂 食");
}

} // namespace

GameObject* BuildMountPanel() {
    // Registers the two state pictures, a red circle and a green one, each time the panel is
    // built. At 70 by 70 they match the cells' "stateTag" image.
    UIBuilder::RegisterSprite(MounItemGrid::kInjuredSprite, engine::SpriteShape::Circle, kRed, "伤",
                              {70, 70});
    UIBuilder::RegisterSprite(MounItemGrid::kDeployedSprite, engine::SpriteShape::Circle, kOkGreen, "战",
                              {70, 70});
    GameObject* root = MakeFullScreen(PathData::UIPanel_MountPanel);
    auto* panel = root->AddComponent<MountPanel>();
    Transform* t = root->GetTransform();

    Transform* roster = MakeImage("mountList", t, {-540, -40}, {740, 860}, kWindow)->GetTransform();
    auto* list = roster->GetGameObject()->AddComponent<MountList>();
    list->zqsl = MakeText("zqsl", roster, {0, 380}, {600, 60}, "", 36);
    // Three cells and two gaps give 3 * 200 + 2 * 24 = 648 each way, which fits the roster's width
    // of 740.
    GameObject* group =
        MakeRect("group", roster, {0, -30}, {3 * kCell + 2 * kCellGap, 3 * kCell + 2 * kCellGap});
    for (int i = 0; i < kCells; ++i)
        MakeCell(group->GetTransform(), i);
    list->group = group->GetTransform();
    // The selection mark belongs to the roster and not to the group, so the group holds nothing
    // but cells. It is a little smaller than a cell, and without raycasts it does not block the
    // cell under it.
    engine::Image* checked =
        MakeImage("checked_img", roster, {0, 0}, {176, 176}, Color(0.98f, 0.78f, 0.33f, 0.45f));
    checked->raycastTarget = false;
    checked->GetGameObject()->SetActive(false);
    list->checked_img = checked;
    // The notice for an empty roster is a dark strip with the text inside. The wxf field points to
    // the text, so hiding just that object would leave the strip visible.
    GameObject* empty =
        MakeImage("wxfBack", roster, {0, -30}, {600, 120}, Color(0, 0, 0, 0.5f))->GetGameObject();
    list->wxf = MakeText("wxf", empty->GetTransform(), {0, 0}, {580, 100},
                         "还没有坐骑，击倒野兽后喂食驯服它吧", 30, TextAnchor::MiddleCenter, Color::white());
    empty->GetComponent<engine::Image>()->raycastTarget = false;

    // One details panel serves both the list and the materials, so both must be given this same
    // object.
    PropMsgPanel* details = InventoryPrefabs::MakePropMsgPanel(t, {170, 180}, {600, 540});
    list->propMsgPanel = details;
    MaterialPanel* materials = MakeMaterials(t, list);
    materials->propMsgPanel = details;
    list->materialPanel = materials;
    // Has the same position and size as the materials window, so the two are alternatives for one
    // place. This one, with the advice for an injured mount, starts hidden.
    engine::Image* state = MakeImage("StatePanel", t, {170, -260}, {600, 330}, kWindow);
    list->state_icon = MakeImage("state_icon", state->GetTransform(), {-180, 0}, {200, 200}, Color::white());
    MakeText("Text", state->GetTransform(), {110, 0}, {340, 200}, "坐骑受伤了\n喂食喜爱的食物\n让它恢复健康",
             32);
    state->GetGameObject()->SetActive(false);
    list->statePanel = state->GetGameObject();

    MakeLikedFoods(panel, t);
    panel->mountList = list;
    GameObject* nativeAd = MakeRect("nativeAD", t, {720, -470}, {300, 40});
    nativeAd->SetActive(false);
    panel->nativeAD = nativeAd;
    return root;
}
