/*
 * Assembles the inventory, crafting, split and developer screens in code, and wires their
 * components to one another as it goes. RegisterSprites has to run first, because slots and lists
 * look their frame sprites up while they are being built. A screen builder makes a full-screen
 * root, adds lists, details and buttons under it, then hands the pointers to the controlling
 * component. Positions are offsets from the parent's centre unless anchors are changed, and later
 * siblings are drawn over earlier ones, so the order of the Make calls matters.
 */
#include "content/ui/InventoryPrefabs.h"

#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/PathData.h"
#include "game/ui/CharacterPreview.h"
#include "game/ui/DebugPanel.h"
#include "game/ui/ItemGrid.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/KnapsackListGroup.h"
#include "game/ui/KnapsackPanel.h"
#include "game/ui/MakePanel.h"
#include "game/ui/MaterialPanel.h"
#include "game/ui/PropGameCtrl.h"
#include "game/ui/PropMsgPanel.h"
#include "game/ui/SeparatePanel.h"

#include <string>
#include <vector>

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using KnapsackModule::EquipmentGridData;
using KnapsackModule::EquipmentType;
using KnapsackModule::KnapsackType;
using KnapsackModule::PropType;
using namespace UIBuilder;

namespace {

// The size at which slots and the recipe grid are built. The pocket grid and the equipment slots
// lay the same slot out smaller, while its children keep their fixed offsets from the centre.
constexpr float kCell = InventoryPrefabs::kSlotSize;
// The mark on a recipe whose materials are all in the pocket.
constexpr const char* kMakeableSprite = "UI/item_makeable";
constexpr float kCellGap = 14;
// The grid takes its column count from here, but the list widths in BuildKnapsackPanel and
// BuildMakePanel spell out 5 slots and 4 gaps, so all three places change together.
constexpr int kColumns = 5;
// The equipment slots' size and their distance left and right of the character.
constexpr float kColumnSlot = 120;
// At 250 a 120 wide slot spans 190 to 310. That clears the 320 wide character picture, which ends
// at 160, and stays inside the 640 wide list, which ends at 320.
constexpr float kColumnX = 250;
constexpr Color kPanelBack{0.30f, 0.22f, 0.15f, 0.92f};
constexpr Color kSlotBack{0.20f, 0.15f, 0.11f, 1};
constexpr Color kRed{0.80f, 0.30f, 0.25f, 1};
constexpr Color kWarningYellow{1, 0.84f, 0.12f, 1};

void RegisterSlotSprite(const char* name, Color color, const char* glyph = "",
                        Color glyphColor = Color::white()) {
    RegisterSprite(name, engine::SpriteShape::RoundedRect, color, glyph, {kCell, kCell}, glyphColor);
}

// The icon that follows the finger during a drag; drawn above everything, never hit.
engine::Image* MakeFloatingIcon(Transform* root) {
    engine::Image* icon = MakeImage("currentPropImg", root, {0, 0}, {130, 130}, Color::white());
    icon->raycastTarget = false;
    icon->GetGameObject()->SetActive(false);
    return icon;
}

// A property line: the label with its value in the first child.
engine::Text* MakeProperty(const std::string& name, Transform* parent, float y) {
    // The value is a child of the label, so its x counts from the label's centre: -80 + 200 = 120.
    // The two 200 wide boxes meet at x = 20 without overlapping.
    engine::Text* label = MakeText(name, parent, {-80, y}, {200, 44}, "", 30, TextAnchor::MiddleLeft);
    MakeText("value", label->GetTransform(), {200, 0}, {200, 44}, "", 30, TextAnchor::MiddleLeft,
             Color(0.30f, 0.55f, 0.10f, 1));
    return label;
}

PropGameCtrl* MakeActionBar(Transform* parent, Vector2 position) {
    // The tutorial's path to the use button in GuideSteps runs through this object name, so a
    // rename has to be made in both places.
    GameObject* bar = MakeRect("propGameCtrl", parent, position, {480, 100});
    auto* ctrl = bar->AddComponent<PropGameCtrl>();
    Transform* t = bar->GetTransform();
    ctrl->use_bt =
        MakeButton(PropGameCtrl::kUseButton, t, {-160, 0}, {150, 90}, kOkGreen, KnapsackList::kUseLabel);
    // The caption is fetched by name so that it can be changed later. This counts on MakeButton
    // giving the button a child called "Text" that holds a Text component.
    ctrl->use_bt_text =
        ctrl->use_bt->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>();
    ctrl->separate_bt = MakeButton(PropGameCtrl::kSeparateButton, t, {0, 0}, {150, 90},
                                   Color(0.85f, 0.62f, 0.22f, 1), "拆 分");
    ctrl->delete_bt = MakeButton(PropGameCtrl::kDeleteButton, t, {160, 0}, {150, 90}, kRed, "删 除");
    return ctrl;
}

// A survival bar: caption, the fill "value" (170 wide, shrinking to the left, with its warning and calm
// clips), the "progress" label, the warning "property_hint_img" and a "+" button.
Transform* MakeBar(const std::string& name, Transform* parent, float y, const std::string& caption,
                   Color fill, const std::string& addButton) {
    // The parts share a 520 wide row without touching: caption -255 to -145, warning -133 to -97,
    // bar -85 to 85, number 90 to 210, button 210 to 260. A wider bar or number needs the
    // neighbours moved.
    GameObject* root = MakeRect(name, parent, {0, y}, {520, 50});
    Transform* t = root->GetTransform();
    MakeText("caption", t, {-200, 0}, {110, 50}, caption, 30, TextAnchor::MiddleLeft, kLightInk);
    MakeImage("back", t, {0, 0}, {KnapsackPanel::kBarWidth, 30}, kSlotBack)->raycastTarget = false;
    engine::Image* value =
        MakeImage("value", t, {-KnapsackPanel::kBarWidth / 2, 0}, {KnapsackPanel::kBarWidth, 30}, fill);
    value->raycastTarget = false;
    // With the pivot on its left edge, the fill loses width only at its right end. The position is
    // written after the pivot, so that this edge lies at -85, the left end of the 170 wide back,
    // whatever the width becomes.
    Rect(value->GetGameObject())->SetPivot({0, 0.5f});
    Rect(value->GetGameObject())->SetAnchoredPosition({-KnapsackPanel::kBarWidth / 2, 0});
    // The warning clip repeats every 0.8 seconds, while the calm clip lasts 0.3 seconds and leaves
    // the loop flag at its default. Both are filed under KnapsackPanel's names, which are the keys
    // for playing them.
    auto* clips = value->GetGameObject()->AddComponent<engine::ClipPlayer>();
    engine::AnimationClip loop;
    loop.name = KnapsackPanel::kWarningClip;
    loop.loop = true;
    loop.length = 0.8f;
    clips->AddClip(loop);
    engine::AnimationClip once;
    once.name = KnapsackPanel::kCalmClip;
    once.length = 0.3f;
    clips->AddClip(once);
    MakeText("progress", t, {150, 0}, {120, 50}, "", 28, TextAnchor::MiddleLeft, kLightInk);
    // The low-value warning between the caption and the bar, clear of the numbers.
    engine::Image* warn = MakeImage("property_hint_img", t, {-115, 0}, {36, 36}, kWarningYellow);
    warn->SetSprite("UI/hud_warning");
    warn->raycastTarget = false;
    warn->GetGameObject()->SetActive(false);
    MakeButton(addButton, t, {235, 0}, {50, 50}, kOkGreen, "+");
    return t;
}

// The equipment column: slot i of the container is child i of the group, placed around the character
// preview; each slot says what it takes.
struct ColumnSlot {
    Vector2 position;
    EquipmentGridData marker;
    // What the empty slot takes, shown faintly under the item.
    const char* hint;
};

// The order is the container's slot order, not the order on screen: the left side from the top is
// slots 0, 1, 3 and 5, the right side 2, 4, 6 and 7. Moving an entry therefore changes which
// stored item it shows. Rows are 140 apart, which leaves 20 between slots. Weapon and quick slots
// carry Cap just as the hat slot does, so the equipment type alone does not tell what a slot
// takes. The table is built once and the reference stays valid afterwards.
const std::vector<ColumnSlot>& ColumnSlots() {
    static const std::vector<ColumnSlot> slots = {
        {{-kColumnX, 210}, {PropType::Weapon, EquipmentType::Cap}, "武器"},
        {{-kColumnX, 70}, {PropType::Equipment, EquipmentType::Cap}, "帽子"},
        {{kColumnX, 210}, {PropType::Weapon, EquipmentType::Cap}, "副武器"},
        {{-kColumnX, -70}, {PropType::Equipment, EquipmentType::Clothing}, "上衣"},
        {{kColumnX, 70}, {PropType::Consumab, EquipmentType::Cap}, "快捷栏"},
        {{-kColumnX, -210}, {PropType::Equipment, EquipmentType::Pants}, "裤子"},
        {{kColumnX, -70}, {PropType::Equipment, EquipmentType::Shoe}, "鞋子"},
        {{kColumnX, -210}, {PropType::Equipment, EquipmentType::Glove}, "手套"}};
    return slots;
}

} // namespace

// A list object with its slot holder `group`. With a scroll view the group is a grid of kColumns
// columns that grows downward and scrolls inside the list's rectangle.
KnapsackList* InventoryPrefabs::MakeList(const std::string& name, Transform* parent, Vector2 position,
                                         Vector2 size, bool scrolls, float cellSize) {
    // The back image, the list component and, when asked for, the mask and the scroll view share
    // one object, with the slots one level down in the group. Without scrolling the group has no
    // layout, so the caller positions the slots, as the equipment column does.
    engine::Image* back = MakeImage(name, parent, position, size, kSlotBack);
    GameObject* list = back->GetGameObject();
    GameObject* group = MakeRect("group", list->GetTransform(), {0, 0}, size);
    if (scrolls) {
        list->AddComponent<engine::Mask>();
        // The group is pinned to the list's top edge and stretched over its width, with the pivot
        // on top so that added rows extend downward. The size must be cleared because it now
        // counts on top of the stretch: a 726 wide pocket list would otherwise get a group 1452
        // wide.
        Rect(group)->SetAnchors({0, 1}, {1, 1});
        Rect(group)->SetPivot({0.5f, 1});
        Rect(group)->SetSizeDelta({0, 0});
        Rect(group)->SetAnchoredPosition({0, 0});
        auto* grid = group->AddComponent<engine::GridLayoutGroup>();
        // Five 128 wide pocket cells and four gaps of 14 take 696. Centred in the 726 wide list,
        // they leave 15 on either side.
        grid->cellSize = {cellSize, cellSize};
        grid->spacing = {kCellGap, kCellGap};
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = kColumns;
        grid->childAlignment = TextAnchor::UpperCenter;
        grid->padding.top = 12;
        grid->padding.bottom = 12;
        // The height follows the number of rows, which gives the scroll view its range. Three rows
        // of pocket slots need 3 * 128 + 2 * 14 + 24 of padding = 436.
        group->AddComponent<engine::ContentSizeFitter>()->verticalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
        auto* scroll = list->AddComponent<engine::ScrollRect>();
        scroll->content = Rect(group);
        scroll->horizontal = false;
    }
    auto* knapsackList = list->AddComponent<KnapsackList>();
    knapsackList->group = group->GetTransform();
    // The sprites are looked up once and kept, so they have to be registered before a list is
    // built.
    knapsackList->unlockItemSprite = engine::SpriteRegistry::Find(InventoryPrefabs::kUnlockSprite);
    knapsackList->lockItemSprite = engine::SpriteRegistry::Find(InventoryPrefabs::kLockSprite);
    knapsackList->checkedSprie = engine::SpriteRegistry::Find(InventoryPrefabs::kCheckedSprite);
    return knapsackList;
}

namespace InventoryPrefabs {

// Makes the four cells under one holder and links each to the panel. The vertical offsets do not
// follow cellSize: they suit a height of 150, where the icon sits above the centre and the count's
// box, from -75 to -35, ends on the cell's lower edge.
void MakeMaterialCells(MaterialPanel* materials, Vector2 position, float width, Vector2 cellSize, float step,
                       float iconSize, int fontSize, Color cellColor) {
    GameObject* cells = MakeRect("materialGraup", materials->GetTransform(), position, {width, cellSize.y});
    for (int k = 0; k < 4; ++k) {
        // Subtracting 1.5 centres four cells, and only four: a step of 140 puts them at -210, -70,
        // 70 and 210.
        engine::Image* cell = MakeImage("cell" + std::to_string(k), cells->GetTransform(),
                                        {(static_cast<float>(k) - 1.5f) * step, 0}, cellSize, cellColor);
        MakeImage("icon", cell->GetTransform(), {0, 20}, {iconSize, iconSize}, Color::white())
            ->raycastTarget = false;
        MakeText("progress", cell->GetTransform(), {0, -55}, {cellSize.x, 40}, "", fontSize);
        cell->GetGameObject()->AddComponent<MaterialPanel::Cell>()->panel = materials;
    }
    materials->materialGraup = cells->GetTransform();
}

// Lays the panel out from both ends, name and icon from the top and property lines from the
// bottom, and gives the description what remains, which is the height less 349. At 560 that is
// 211, at 520 it is 171. A height of 349 or less would leave the description no room.
PropMsgPanel* MakePropMsgPanel(Transform* parent, Vector2 position, Vector2 size) {
    engine::Image* back = MakeImage("propMsgPanel", parent, position, size, kWindow);
    auto* panel = back->GetGameObject()->AddComponent<PropMsgPanel>();
    Transform* t = back->GetTransform();
    const float top = size.y / 2;
    panel->icon = MakeImage("icon", t, {-size.x / 2 + 90, top - 90}, {120, 120}, Color::white());
    panel->icon->raycastTarget = false;
    // Shown with the first item: no blank tile before one is chosen.
    panel->icon->GetGameObject()->SetActive(false);
    // The text box starts at 160 less half the width and the icon ends at 150 less half the width,
    // so a gap of 10 stays between them at any panel width.
    panel->propName =
        MakeText("propName", t, {60, top - 60}, {size.x - 200, 56}, "", 40, TextAnchor::MiddleLeft);
    panel->count = MakeText("count", t, {60, top - 120}, {size.x - 200, 44}, "", 30, TextAnchor::MiddleLeft);
    // The property lines from the bottom up, where to get it above them; the description fills the rest.
    constexpr float kLine = 44;
    // For a height of 560, top is 280 and the lowest line is centred at -280 + 22 + 6 = -252. The
    // where-to-get line then comes to -252 + 132 + 2 = -118, and the description runs from -96 up
    // to 115.
    const float lastLine = -top + kLine / 2 + 6;
    const float getY = lastLine + 3 * kLine + 2;
    const float msgTop = top - 165, msgBottom = getY + kLine / 2;
    panel->msg = MakeText("msg", t, {0, (msgTop + msgBottom) / 2}, {size.x - 40, msgTop - msgBottom}, "", 28,
                          TextAnchor::UpperLeft);
    panel->getText = MakeText("getText", t, {0, getY}, {size.x - 40, kLine}, "", 26, TextAnchor::MiddleLeft,
                              Color(0.45f, 0.38f, 0.30f, 1));
    panel->property_value_1 = MakeProperty("property_value_1", t, lastLine + 2 * kLine);
    panel->property_value_2 = MakeProperty("property_value_2", t, lastLine + kLine);
    panel->property_value_3 = MakeProperty("property_value_3", t, lastLine);
    return panel;
}

// Has to run before any slot or list is built, since the builders fetch these sprites by name and
// store what they find. Slot frames are made at the full slot size and are resized with the slot.
void RegisterSprites() {
    RegisterSlotSprite(kUnlockSprite, Color(0.55f, 0.44f, 0.32f, 1));
    RegisterSlotSprite(kLockSprite, Color(0.28f, 0.24f, 0.20f, 1), "锁", Color(1, 1, 1, 0.3f));
    RegisterSlotSprite(kCheckedSprite, Color(0.98f, 0.78f, 0.33f, 1));
    RegisterSprite(kMakeableSprite, engine::SpriteShape::Circle, kOkGreen, "✔", {36, 36});
}

// Builds one slot at full size, ready to be resized by a grid or by the caller. The count's box is
// centred at 64 - 58 = 6 and 100 wide, so its text ends at 56, 8 inside the edge of a 128 wide
// pocket slot.
GameObject* BuildItemSlot(Transform* parent) {
    engine::Image* frame = MakeImage("item", parent, {0, 0}, {kCell, kCell}, Color::white());
    frame->sprite = engine::SpriteRegistry::Find(kUnlockSprite);
    Transform* t = frame->GetTransform();
    // The images inside the slot take no hits, which leaves the pointer to the frame, the object
    // that carries ItemGrid.
    MakeImage("img", t, {0, 6}, {110, 110}, Color::white())->raycastTarget = false;
    // Right-aligned to end inside the smallest (pocket) slot.
    MakeText("count", t, {kPocketSlotSize / 2 - 58, ItemGrid::kCountY}, {100, 40}, "", 30,
             TextAnchor::MiddleRight, Color::white());
    engine::Image* hp = MakeImage("hp", t, {0, -62}, {120, 12}, Color(0.1f, 0.08f, 0.06f, 1));
    hp->raycastTarget = false;
    engine::Image* value =
        MakeImage("value", hp->GetTransform(), {-60, 0}, {120, 12}, Color(0.45f, 0.80f, 0.25f, 1));
    value->raycastTarget = false;
    // The durability fill grows from its left edge, held at -60, the left end of the 120 wide bar.
    // A width of 60 fills the left half.
    Rect(value->GetGameObject())->SetPivot({0, 0.5f});
    Rect(value->GetGameObject())->SetAnchoredPosition({-60, 0});
    engine::Image* tag = MakeImage("tag", t, {52, 52}, {36, 36}, Color::white());
    tag->sprite = engine::SpriteRegistry::Find(kMakeableSprite);
    tag->raycastTarget = false;
    tag->GetGameObject()->SetActive(false);
    frame->GetGameObject()->AddComponent<ItemGrid>();
    return frame->GetGameObject();
}

// Places three areas side by side: the pocket from -919 to -193, the equipment list from -180 to
// 460 and the details from 470 to 930. The gaps are only 13 and 10, so widening one area means
// moving the others.
GameObject* BuildKnapsackPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_KnapsackPanel);
    auto* panel = root->AddComponent<KnapsackPanel>();
    Transform* t = root->GetTransform();
    auto* highlight = root->AddComponent<KnapsackListGroup>();

    // Left to right: the pocket, the character between its equipment slots, the details and actions.
    KnapsackList* pocket = MakeList("pocketList", t, {-556, 0},
                                    {5 * kPocketSlotSize + 4 * kCellGap + 30, 880}, true, kPocketSlotSize);
    pocket->knapsacknName = "背包";
    pocket->knapsackType = KnapsackType::Pocket;
    pocket->isSelectFirst = true;

    // Made before the equipment list and the preview, so that it lies behind both. The list's own
    // back is then turned clear to let this backdrop show through.
    MakeImage("role", t, {140, 40}, {320, 560}, Color(0.36f, 0.28f, 0.20f, 1))->raycastTarget = false;
    KnapsackList* column = MakeList("equipmentList", t, {140, 40}, {640, 560}, false);
    column->GetGameObject()->GetComponent<engine::Image>()->color = Color::clear();
    column->knapsacknName = "装备栏";
    column->knapsackType = KnapsackType::EquipmentColumn;
    // Slots are added in table order, so a slot's child index in the group equals its container
    // index. No layout group runs here, so the size and the position set by hand stay.
    for (std::size_t i = 0; i < ColumnSlots().size(); ++i) {
        GameObject* slot = BuildItemSlot(column->group.Get());
        slot->name = "item" + std::to_string(i);
        Rect(slot)->SetSizeDelta({kColumnSlot, kColumnSlot});
        Rect(slot)->SetAnchoredPosition(ColumnSlots()[i].position);
        slot->GetComponent<ItemGrid>()->equipmentGridData = ColumnSlots()[i].marker;
        engine::Text* hint =
            MakeText("slotHint", slot->GetTransform(), {0, 0}, {kColumnSlot, 40}, ColumnSlots()[i].hint, 26,
                     TextAnchor::MiddleCenter, Color(1, 1, 1, 0.35f));
        hint->raycastTarget = false;
        // As first child the hint is drawn before the item's picture, which covers it. The slot's
        // other children move up one index, so code shared with pocket slots should find them by
        // name.
        hint->GetTransform()->SetAsFirstSibling();
    }
    // The castaway as the preview camera sees it, over the backdrop; a drag turns it.
    GameObject* preview = MakeRect("rolePreview", t, {140, 40}, {320, 560});
    preview->AddComponent<engine::RawImage>();
    preview->AddComponent<CharacterPreview>();

    GameObject* values = MakeRect("bodyValues", t, {140, 380}, {640, 60});
    Transform* v = values->GetTransform();
    MakeText("atkCaption", v, {-250, 0}, {90, 60}, "攻击", 28, TextAnchor::MiddleRight, kLightInk);
    panel->atkValueText =
        MakeText("atkValue", v, {-150, 0}, {100, 60}, "", 32, TextAnchor::MiddleLeft, kLightInk);
    MakeText("defenseCaption", v, {-40, 0}, {90, 60}, "防御", 28, TextAnchor::MiddleRight, kLightInk);
    panel->defenseValueText =
        MakeText("defenseValue", v, {60, 0}, {100, 60}, "", 32, TextAnchor::MiddleLeft, kLightInk);
    MakeText("moveCaption", v, {170, 0}, {90, 60}, "速度", 28, TextAnchor::MiddleRight, kLightInk);
    panel->moveValueText =
        MakeText("moveValue", v, {270, 0}, {100, 60}, "", 32, TextAnchor::MiddleLeft, kLightInk);

    // Rows 50 high at 60, 0 and -60 leave 10 between them. The panel keeps only each bar's root,
    // from which the fill, the number and the warning are reached by the names MakeBar gives them.
    GameObject* bars = MakeRect("bars", t, {140, -350}, {520, 200});
    panel->hpProgress = MakeBar("hpProgress", bars->GetTransform(), 60, "血量", kRed, "hp_add_bt");
    panel->foodProgress = MakeBar("foodProgress", bars->GetTransform(), 0, "饱食",
                                  Color(0.90f, 0.62f, 0.20f, 1), "food_add_bt");
    panel->moistrueProgress = MakeBar("moistrueProgress", bars->GetTransform(), -60, "水份",
                                      Color(0.25f, 0.55f, 0.90f, 1), "water_add_bt");

    GameObject* gold = MakeRect("gold", t, {700, 410}, {360, 70});
    engine::Image* coin =
        MakeImage("goldIcon", gold->GetTransform(), {-140, 0}, {56, 56}, Color(0.98f, 0.78f, 0.2f, 1));
    coin->SetSprite("UI/hud_coin");
    coin->raycastTarget = false;
    panel->goldText = MakeText("goldText", gold->GetTransform(), {0, 0}, {200, 60}, "0", 36,
                               TextAnchor::MiddleCenter, Color(0.98f, 0.82f, 0.30f, 1));
    // The fitter makes the label as wide as its number, so the 200 given above is only a starting
    // width.
    panel->goldSizeFitter = panel->goldText->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    panel->goldSizeFitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    MakeButton("add_bt", gold->GetTransform(), {140, 0}, {60, 60}, kOkGreen, "+");

    PropMsgPanel* details = MakePropMsgPanel(t, {700, 90}, {460, 560});
    PropGameCtrl* bar = MakeActionBar(t, {700, -270});
    // The panel takes the button's background image, while the action bar holds the Button itself;
    // both belong to the same object.
    panel->use_bt = bar->use_bt->GetGameObject()->GetComponent<engine::Image>();
    engine::Image* floating = MakeFloatingIcon(t);

    // Both lists get the same details panel, action bar, drag icon and highlight group, so a
    // choice in either list shows in one place and an item can be dragged between them under a
    // single icon. A third list on this screen would need the same five links.
    for (KnapsackList* list : {pocket, column}) {
        list->parentPanel = t;
        list->propMsgPanel = details;
        list->propGameCtrl = bar;
        list->knapsackListGroup = highlight;
        list->currentPropImg = floating;
    }
    panel->pocketList = pocket;
    panel->equipmentList = column;
    return root;
}

// Builds the category tabs, the recipe grid, the details and the materials, then ties them
// together. The areas sit close: tabs -925 to -735, recipes -718 to 118, details and materials 120
// to 740.
GameObject* BuildMakePanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_MakePanel);
    Transform* t = root->GetTransform();
    GameObject* tabs = MakeRect("bt_items", t, {-830, 100}, {200, 600});
    auto* tabGroup = tabs->AddComponent<engine::ToggleGroup>();
    const char* captions[] = {"消耗品", "材料", "武器装备", "建筑"};
    // The tab index ties an object name to its caption, and the tutorial points at tab2 and tab3,
    // so a new category belongs at the end. Tabs 120 high stand 140 apart, at 210, 70, -70 and
    // -210.
    for (int i = 0; i < 4; ++i) {
        engine::Image* back = MakeImage("tab" + std::to_string(i), tabs->GetTransform(),
                                        {0, 210 - static_cast<float>(i) * 140}, {190, 120}, kPanelBack);
        auto* toggle = back->GetGameObject()->AddComponent<engine::Toggle>();
        engine::Image* check =
            MakeImage("checkmark", back->GetTransform(), {0, 0}, {190, 120}, Color(0.98f, 0.78f, 0.33f, 1));
        check->raycastTarget = false;
        toggle->graphic = check;
        // The first tab starts on and the others off, set before joining the group so that it
        // receives a single active toggle. The quiet setter keeps listeners from running while the
        // panel is still half built.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(tabGroup);
        MakeText("Text", back->GetTransform(), {0, 0}, {180, 100}, captions[i], 34, TextAnchor::MiddleCenter,
                 Color::white());
    }

    KnapsackList* recipes =
        MakeList("knapsackList", t, {-300, 0}, {5 * kCell + 4 * kCellGap + 30, 880}, true);
    // Recipes are chosen but not dragged. This list gets no action bar and no highlight group, so
    // KnapsackList code that uses those links has to allow for their absence.
    recipes->knapsackType = KnapsackType::Make;
    recipes->isDrag = false;
    recipes->isSelectFirst = true;
    recipes->parentPanel = t;
    recipes->currentPropImg = MakeFloatingIcon(t);
    recipes->propMsgPanel = MakePropMsgPanel(t, {430, 170}, {620, 520});

    engine::Image* materialsBack = MakeImage("materialPanel", t, {430, -270}, {620, 340}, kWindow);
    auto* materials = materialsBack->GetGameObject()->AddComponent<MaterialPanel>();
    Transform* m = materialsBack->GetTransform();
    MakeText("title", m, {0, 140}, {580, 50}, "所需材料", 32);
    MakeMaterialCells(materials, {0, 40}, 580, {120, 150}, 140, 100, 28, kSlotBack);
    // The list and the material panel point at each other and share one details panel, so that the
    // chosen recipe, its description and its costs can be kept in step.
    materials->groupList = recipes->GetGameObject();
    materials->propMsgPanel = recipes->propMsgPanel;
    materials->hint = MakeText("hint", m, {0, -100}, {580, 60}, "", 30, TextAnchor::MiddleCenter, kRed);
    // The hint lies within the make button's area, -130 to -70 against -155 to -65, so it starts
    // hidden.
    materials->hint->GetGameObject()->SetActive(false);
    MakeButton(MaterialPanel::kMakeButton, m, {0, -110}, {260, 90}, kOkGreen, "制 作");
    recipes->materialPanel = materials;

    auto* panel = root->AddComponent<MakePanel>();
    panel->knapsackList = recipes;
    panel->bt_items = tabs->GetTransform();
    return root;
}

// Dims the screen behind with a 60 percent black image and centres a window on it. The slider gets
// its fill and handle as children of the track, wired up once both exist.
GameObject* BuildSeparatePanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_SeparatePanel);
    root->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0.6f);
    auto* panel = root->AddComponent<SeparatePanel>();
    engine::Image* window = MakeImage("window", root->GetTransform(), {0, 0}, {820, 480}, kWindow);
    Transform* w = window->GetTransform();
    MakeText("title", w, {0, 190}, {700, 60}, "拆分物品", 40);
    panel->icon = MakeImage("icon", w, {0, 90}, {120, 120}, Color::white());
    panel->countText = MakeText("countText", w, {0, -10}, {600, 60}, "", 34);
    engine::Image* track = MakeImage("slider", w, {0, -80}, {600, 40}, kSlotBack);
    auto* slider = track->GetGameObject()->AddComponent<engine::Slider>();
    engine::Image* fill = MakeImage("fill", track->GetTransform(), {0, 0}, {0, 0}, kOkGreen);
    fill->raycastTarget = false;
    // Anchored to the track's left edge and stretched over its height, the fill starts with no
    // width; the slider sizes it through fillRect.
    Rect(fill->GetGameObject())->SetAnchors({0, 0}, {0, 1});
    engine::Image* handle = MakeImage("handle", track->GetTransform(), {0, 0}, {50, 70}, Color::white());
    handle->raycastTarget = false;
    Rect(handle->GetGameObject())->SetAnchors({0, 0}, {0, 1});
    // The handle's height now counts on top of the stretched track: 40 + 30 gives the wanted 70,
    // where keeping 70 would give 110.
    Rect(handle->GetGameObject())->SetSizeDelta({50, 30});
    slider->fillRect = Rect(fill->GetGameObject());
    slider->handleRect = Rect(handle->GetGameObject());
    panel->slider = slider;
    MakeButton(SeparatePanel::kSeparateButton, w, {-150, -180}, {240, 90}, kOkGreen, "拆 分");
    MakeButton(SeparatePanel::kCloseButton, w, {150, -180}, {240, 90}, kCancelGrey, "取 消");
    return root;
}

GameObject* BuildDebugPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_DebugPanel);
    root->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0.6f);
    auto* panel = root->AddComponent<DebugPanel>();
    engine::Image* window = MakeImage("window", root->GetTransform(), {0, 0}, {820, 600}, kWindow);
    Transform* w = window->GetTransform();
    // Builds one caption and input box row in the window and returns the input, to be kept by the
    // panel. The text component has to be linked by hand, since the input shows what is typed
    // through it; it is 440 wide in a 460 box, which leaves a margin of 10 at each end.
    const auto field = [w](const std::string& name, float y, const std::string& caption) {
        MakeText(name + "_caption", w, {-250, y}, {240, 70}, caption, 32, TextAnchor::MiddleRight);
        engine::Image* box = MakeImage(name, w, {130, y}, {460, 70}, Color::white());
        auto* input = box->GetGameObject()->AddComponent<engine::InputField>();
        input->textComponent =
            MakeText("Text", box->GetTransform(), {0, 0}, {440, 60}, "", 32, TextAnchor::MiddleLeft);
        return input;
    };
    panel->InputField_knapsackID = field("InputField_knapsackID", 180, "容器");
    panel->InputField_PropID = field("InputField_PropID", 80, "道具ID");
    panel->InputField_PropCount = field("InputField_PropCount", -20, "数量");
    MakeButton(DebugPanel::kAddButton, w, {-150, -190}, {240, 90}, kOkGreen, "添 加");
    MakeButton(DebugPanel::kCloseButton, w, {150, -190}, {240, 90}, kCancelGrey, "关 闭");
    return root;
}

} // namespace InventoryPrefabs
