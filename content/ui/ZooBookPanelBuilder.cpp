/*
 * Builds the creature book, the cell that fills its grid and the pop-up that presents one
 * creature, and registers the three builders with the four sprites they use. Install must come
 * first, because the book instantiates a cell through its resource path while it is being built.
 * The two panel builders store pointers to their parts and the names of interchangeable sprites in
 * the components they attach. The cell's component is given no pointers, so the parts of a cell
 * can be told apart by their child names.
 */
#include "content/ui/ZooBookPanelBuilder.h"

#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/ui/ZooIBookItem.h"
#include "game/ui/ZooItemBookPanel.h"
#include "game/ui/ZooMsgPanel.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using namespace UIBuilder;

namespace {

constexpr engine::Vector2 kBookWindow{1560, 860};
// Four cells fit across: 18 px of left padding, 4 x 200 and three gaps of 16 make 866 of the 900
// px. A fifth would need 1082, so keep this in step with kCellsPerRow.
constexpr engine::Vector2 kBookList{900, 780};
constexpr engine::Vector2 kBookCell{200, 220};
constexpr Color kCellPlain{0.90f, 0.83f, 0.68f, 1};
constexpr Color kCellChecked{0.98f, 0.78f, 0.33f, 1};
constexpr Color kBookCoin{0.98f, 0.78f, 0.2f, 1};
constexpr Color kBookMuted{0.45f, 0.33f, 0.22f, 1};
constexpr const char* kCellPlainSprite = "UI/zoo_norm";
constexpr const char* kCellCheckedSprite = "UI/zoo_checked";
constexpr const char* kNewTitleSprite = "UI/zoo_title_new";
constexpr const char* kTitleSprite = "UI/zoo_title";

// The badge starts hidden and no pointer to it is returned, so it has to be found later by its
// name under the parent. Its sprite is registered with the shared ones in InstallUIContent.
void Badge(Transform* parent, engine::Vector2 position) {
    engine::Image* badge = MakeImage("redPoint", parent, position, {36, 36}, Color::white());
    badge->SetSprite("UI/redPoint");
    badge->raycastTarget = false;
    badge->GetGameObject()->SetActive(false);
}

// A label and its value on one line of the detail column.
engine::Text* ValueLine(Transform* column, const std::string& name, const std::string& label, float y) {
    MakeText(name + "Label", column, {-120, y}, {200, 54}, label, 32, TextAnchor::MiddleRight, kBookMuted);
    return MakeText(name, column, {110, y}, {240, 54}, "", 34, TextAnchor::MiddleLeft);
}

} // namespace

void ZooBookPanelBuilder::Install() {
    // The plain and checked looks are two sprites of the same size, so a cell can switch between
    // them without any change to its layout.
    RegisterSprite(kCellPlainSprite, engine::SpriteShape::RoundedRect, kCellPlain, "", kBookCell);
    RegisterSprite(kCellCheckedSprite, engine::SpriteShape::RoundedRect, kCellChecked, "", kBookCell);
    RegisterSprite(kNewTitleSprite, engine::SpriteShape::RoundedRect, kCellChecked, "发现新物种", {520, 100},
                   kInk);
    RegisterSprite(kTitleSprite, engine::SpriteShape::RoundedRect, kCellChecked, "物种信息", {520, 100},
                   kInk);
    engine::Resources::Register(ZooItemBookPanel::kCellResource, BuildBookCell);
    engine::Resources::Register("UIPanel/" + PathData::ZooItemBookPanel, BuildBookPanel);
    engine::Resources::Register("UIPanel/" + PathData::ZooMsgPanel, BuildMsgPanel);
}

GameObject* ZooBookPanelBuilder::BuildBookCell() {
    engine::Image* back = MakeImage("cell", nullptr, {0, 0}, kBookCell, Color::white());
    back->SetSprite(kCellPlainSprite);
    Transform* cell = back->GetTransform();
    MakeImage("slot", cell, {0, 25}, {150, 150}, Color(0.80f, 0.71f, 0.55f, 1))->raycastTarget = false;
    MakeImage("icon", cell, {0, 25}, {130, 130}, Color::white())->raycastTarget = false;
    MakeText("Text", cell, {0, -80}, {190, 50}, "???", 30)->raycastTarget = false;
    Badge(cell, {80, 90});
    back->GetGameObject()->AddComponent<ZooIBookItem>();
    return back->GetGameObject();
}

GameObject* ZooBookPanelBuilder::BuildBookPanel() {
    GameObject* root = MakeFullScreen(PathData::ZooItemBookPanel);
    auto* panel = root->AddComponent<ZooItemBookPanel>();
    panel->norm_Img = kCellPlainSprite;
    panel->checked_Img = kCellCheckedSprite;
    Transform* w = MakeImage("window", root->GetTransform(), {0, 0}, kBookWindow, kWindow)->GetTransform();

    engine::GridLayoutGroup* grid = nullptr;
    // The lambda fills `grid` through its reference capture before MakeScrollArea returns, so the
    // pointer is set by the time it is stored in the panel.
    GameObject* cells =
        MakeScrollArea("scrollRect", "grid", w, {-300, 0}, kBookList, [&grid](GameObject* content) {
            grid = content->AddComponent<engine::GridLayoutGroup>();
            grid->cellSize = kBookCell;
            grid->spacing = {16, 16};
            grid->padding.left = grid->padding.top = grid->padding.bottom = 18;
            // A fixed number of columns makes further cells wrap into new rows, so the grid grows
            // downwards, the one direction in which the area scrolls.
            grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
            grid->constraintCount = ZooItemBookPanel::kCellsPerRow;
        });
    // MakeScrollArea returns the content, while the ScrollRect sits on the masked list, its
    // parent.
    panel->scrollRect = cells->GetTransform()->Parent()->GetGameObject()->GetComponent<engine::ScrollRect>();
    panel->grid = grid;
    engine::Resources::Instantiate(ZooItemBookPanel::kCellResource, cells->GetTransform());

    // The detail column: picture, name, values, description and the reward.
    Transform* column =
        MakeImage("detail", w, {475, 0}, {560, 800}, Color(0.90f, 0.83f, 0.68f, 1))->GetTransform();
    MakeImage("iconBack", column, {0, 255}, {260, 260}, Color(0.80f, 0.71f, 0.55f, 1))->raycastTarget = false;
    panel->zooMsgIcon = MakeImage("zooMsgIcon", column, {0, 255}, {230, 230}, Color::white());
    panel->zooName = MakeText("zooName", column, {0, 90}, {500, 64}, "", 44);
    panel->atkText = ValueLine(column, "atkText", "攻击：", 25);
    panel->hpText = ValueLine(column, "hpText", "生命：", -30);
    panel->msgText =
        MakeText("msgText", column, {0, -135}, {500, 150}, "", 28, TextAnchor::UpperLeft, kBookMuted);
    GameObject* reward = MakeRect("reward", column, {0, -250}, {500, 60});
    MakeText("rewardLabel", reward->GetTransform(), {-170, 0}, {160, 56}, "奖励：", 32,
             TextAnchor::MiddleRight, kBookMuted);
    engine::Image* coin = MakeImage("coin", reward->GetTransform(), {-55, 0}, {50, 50}, kBookCoin);
    coin->SetSprite("UI/hud_coin");
    coin->raycastTarget = false;
    panel->cionCountText =
        MakeText("cionCountText", reward->GetTransform(), {50, 0}, {140, 56}, "", 34, TextAnchor::MiddleLeft);
    // Kept as a GameObject so that the whole check mark can be switched on and off. It starts
    // visible, as does the claim button below, so their first state has to be set by the panel.
    panel->gou = MakeText("gou", reward->GetTransform(), {190, 0}, {60, 56}, "✔", 44,
                          TextAnchor::MiddleCenter, kOkGreen)
                     ->GetGameObject();
    engine::Button* get =
        MakeButton(ZooItemBookPanel::kGetButton, column, {0, -345}, {300, 90}, kOkGreen, "领 取");
    // Placed on the button's top right corner: the centre is 10 px in from the right and 7 px
    // below the top, so the 18 px radius sticks out by 8 and 11 px.
    Badge(get->GetTransform(), {140, 38});
    panel->get_bt = get;
    return root;
}

GameObject* ZooBookPanelBuilder::BuildMsgPanel() {
    GameObject* root = MakeFullScreen(PathData::ZooMsgPanel);
    auto* panel = root->AddComponent<ZooMsgPanel>();
    // The dark backdrop sits on the root and so covers the whole screen. Unlike the decorative
    // images, it is not taken out of pointer hits.
    panel->panel = root->AddComponent<engine::Image>();
    panel->panel->color = Color(0, 0, 0, 0.6f);
    panel->titleSprite_new = kNewTitleSprite;
    panel->titleSprite = kTitleSprite;
    engine::Image* window = MakeImage("scaleImg", root->GetTransform(), {0, 0}, {900, 640}, kWindow);
    panel->scaleImg = window;
    Transform* w = window->GetTransform();
    panel->title_image = MakeImage("title_image", w, {0, 250}, {520, 100}, Color::white());
    // The pop-up opens with the "new species" title by default; the panel holds both names and can
    // swap in the other. The two sprites share the image's 520 x 100 size.
    panel->title_image->SetSprite(kNewTitleSprite);
    MakeImage("iconBack", w, {0, 40}, {280, 280}, Color(0.80f, 0.71f, 0.55f, 1))->raycastTarget = false;
    panel->icon = MakeImage("icon", w, {0, 40}, {250, 250}, Color::white());
    panel->zooName = MakeText("zooName", w, {0, -145}, {600, 64}, "", 46);
    MakeButton(ZooMsgPanel::kExamineButton, w, {0, -250}, {320, 100}, kOkGreen, "查 看");
    // Fits exactly into the window's top right corner: 410 + 40 = 450 and 280 + 40 = 320 are half
    // of 900 and of 640.
    MakeButton(ZooMsgPanel::kCloseButton, w, {410, 280}, {80, 80}, kCancelGrey, "X");
    return root;
}
