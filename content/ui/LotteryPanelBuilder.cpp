/*
 * Builds the two mystery box screens and the row used in the prize list. Install registers the
 * row's sprites and the three builders under the resource names by which they are loaded. Each
 * panel builder makes the tree, then stores the widgets that change in the fields of the panel
 * component on its root. The small helpers above make the parts that recur, such as box cards,
 * timers and stat rows. No click handler is attached here; the buttons are only created and named.
 */
#include "content/ui/LotteryPanelBuilder.h"

#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/ui/CameraPicture.h"
#include "game/ui/JackpotPanel.h"
#include "game/ui/MysteryBoxPanel.h"
#include "game/ui/RawImagePointer.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using namespace UIBuilder;

namespace {

constexpr Color kBackdrop{0.16f, 0.12f, 0.09f, 1};
constexpr Color kCard{0.90f, 0.83f, 0.68f, 1};
constexpr Color kVideo{0.93f, 0.55f, 0.18f, 1};
constexpr Color kCoin{0.98f, 0.78f, 0.2f, 1};
constexpr Color kBarBack{0.80f, 0.71f, 0.55f, 1};
constexpr Color kBar{0.36f, 0.69f, 0.27f, 1};
constexpr engine::Vector2 kBoxPicture{360, 360};
constexpr engine::Vector2 kJackpotRow{580, 110};
// Install registers the sprites under these names, and the row and the prize panel refer to them
// by the same names.
constexpr const char* kRowSprite = "UI/jackpot_row";
constexpr const char* kRowCheckedSprite = "UI/jackpot_row_checked";

// A red dot that starts hidden, so whoever wants it seen has to activate it. It takes no touches,
// which leaves the button under it fully clickable.
void Badge(Transform* parent, engine::Vector2 position) {
    engine::Image* badge = MakeImage("redPoint", parent, position, {40, 40}, Color::white());
    badge->SetSprite("UI/redPoint");
    badge->raycastTarget = false;
    badge->GetGameObject()->SetActive(false);
}

// Where a stage camera draws.
CameraPicture* Picture(const std::string& name, Transform* parent, engine::Vector2 position,
                       engine::Vector2 size) {
    // The picture ignores touches by default; BuildJackpotPanel turns them back on for its
    // preview.
    GameObject* picture = MakeRect(name, parent, position, size);
    picture->AddComponent<engine::RawImage>()->raycastTarget = false;
    return picture->AddComponent<CameraPicture>();
}

// The gold balance with its plus button, top right.
void GoldLine(MysteryBoxPanel* panel, Transform* window) {
    GameObject* gold = MakeRect("gold", window, {680, 430}, {360, 80});
    engine::Image* coin = MakeImage("goldIcon", gold->GetTransform(), {-140, 0}, {56, 56}, kCoin);
    coin->SetSprite("UI/hud_coin");
    coin->raycastTarget = false;
    panel->goldText = MakeText("goldText", gold->GetTransform(), {0, 0}, {200, 60}, "0", 38,
                               TextAnchor::MiddleCenter, kLightInk);
    // Sizes the text to the number shown, so a long balance is not held to the 200 given above.
    panel->goldSizeFitter = panel->goldText->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    panel->goldSizeFitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    MakeButton("add_bt", gold->GetTransform(), {140, 0}, {60, 60}, kOkGreen, "+");
}

// A box timer: its light text reads on a dark plate under it, named after the text + "Plate".
engine::Text* TimerHint(const std::string& name, Transform* parent, engine::Vector2 position,
                        engine::Vector2 size, int fontSize) {
    // The plate is made before the text so that it is drawn under it. The two are siblings with
    // the same rectangle, so moving or hiding one leaves the other as it was.
    MakeImage(name + "Plate", parent, position, size, kBackdrop)->raycastTarget = false;
    return MakeText(name, parent, position, size, "", fontSize);
}

// One box on the entry screen: picture, timer hint, open and prize-list buttons.
engine::Text* BoxCard(Transform* enter, const std::string& box, const std::string& title, float x,
                      engine::Handle<CameraPicture>& picture) {
    // The box prefix names the widgets: "weapon" gives "weaponCard", "weaponBox_hint",
    // "weaponBox_bt" and "weaponJackpot_bt". Two results go back to the caller, the picture
    // through the reference and the timer text as the return value. With x at -400 and 400, the
    // 640 wide cards leave a gap of 160 between them.
    Transform* card = MakeImage(box + "Card", enter, {x, -20}, {640, 760}, kCard)->GetTransform();
    MakeText("title", card, {0, 320}, {500, 70}, title, 46);
    picture = Picture("picture", card, {0, 80}, kBoxPicture);
    engine::Text* hint = TimerHint(box + "Box_hint", card, {0, -150}, {320, 56}, 36);
    engine::Button* open = MakeButton(box + "Box_bt", card, {-140, -280}, {250, 100}, kOkGreen, "打 开");
    Badge(open->GetTransform(), {115, 40});
    MakeButton(box + "Jackpot_bt", card, {140, -280}, {250, 100}, kCancelGrey, "奖 池");
    return hint;
}

// A stat row: its own text is the label; a bar in its first child; the number "textValue".
void StatRow(Transform* parent, const std::string& label, float y) {
    // The label is the parent of the whole row. "bg" has to be made before "textValue" to stay its
    // first child, with the bar as the first child of "bg".
    engine::Text* row =
        MakeText("stat_" + label, parent, {0, y}, {760, 60}, label, 34, TextAnchor::MiddleLeft);
    engine::Image* back = MakeImage("bg", row->GetTransform(), {-20, 0},
                                    {JackpotPanel::valueWidth, JackpotPanel::valueHeight}, kBarBack);
    back->raycastTarget = false;
    engine::Image* bar = MakeImage("bar", back->GetTransform(), {0, 0},
                                   {JackpotPanel::valueWidth, JackpotPanel::valueHeight}, kBar);
    bar->raycastTarget = false;
    // Pinned to the left edge of its back, so a narrower bar shrinks from the right. It is built
    // at full width.
    Rect(bar->GetGameObject())->SetAnchors({0, 0.5f}, {0, 0.5f});
    Rect(bar->GetGameObject())->SetPivot({0, 0.5f});
    Rect(bar->GetGameObject())->SetAnchoredPosition({0, 0});
    MakeText("textValue", row->GetTransform(), {300, 0}, {140, 56}, "0", 34);
}

} // namespace

// Has to run before the prize panel is built, since BuildJackpotPanel creates its first row
// through the resource name registered here.
void LotteryPanelBuilder::Install() {
    RegisterSprite(kRowSprite, engine::SpriteShape::RoundedRect, kCard, "", kJackpotRow);
    RegisterSprite(kRowCheckedSprite, engine::SpriteShape::RoundedRect, kCoin, "", kJackpotRow);
    engine::Resources::Register(JackpotPanel::kRowResource, BuildJackpotRow);
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_MysteryBoxPanel, BuildMysteryBoxPanel);
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_JackpotPanel, BuildJackpotPanel);
}

GameObject* LotteryPanelBuilder::BuildMysteryBoxPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_MysteryBoxPanel);
    root->AddComponent<engine::Image>()->color = kBackdrop;
    auto* panel = root->AddComponent<MysteryBoxPanel>();
    Transform* w = MakeRect("window", root->GetTransform(), {0, 0}, {1800, 980})->GetTransform();
    MakeButton("back_bt", w, {-820, 430}, {140, 90}, kCancelGrey, "返 回");
    GoldLine(panel, w);

    // The entry screen and the single-box screen below fill the same rectangle, so one of them has
    // to be inactive at a time.
    GameObject* enter = MakeRect("enterPanel", w, {0, -40}, {1800, 880});
    panel->enterPanel = enter;
    panel->weaponBox_hint = BoxCard(enter->GetTransform(), "weapon", "武器盲盒", -400, panel->weaponPicture);
    panel->equipmentBox_hint =
        BoxCard(enter->GetTransform(), "equipment", "装备盲盒", 400, panel->equipmentPicture);

    GameObject* one = MakeRect("lotteryDataPanel", w, {0, -40}, {1800, 880});
    panel->lotteryDataPanel = one;
    Transform* o = one->GetTransform();
    // The box stage, with the name of the box on show over it.
    panel->stagePicture = Picture("stage", o, {0, 120}, {760, 560});
    Transform* stage = panel->stagePicture->GetTransform();
    // Both box names lie on the same spot over the stage. They are stored as whole objects, so
    // each can be shown or hidden by itself.
    panel->weaponBox =
        MakeText("weaponBox", stage, {0, 240}, {500, 70}, "武器盲盒", 44, TextAnchor::MiddleCenter, kLightInk)
            ->GetGameObject();
    panel->equipmentBox = MakeText("equipmentBox", stage, {0, 240}, {500, 70}, "装备盲盒", 44,
                                   TextAnchor::MiddleCenter, kLightInk)
                              ->GetGameObject();
    MakeButton("jackpot_bt", o, {560, 340}, {220, 90}, kCancelGrey, "奖 池");
    // The button's own label stays empty because it needs two lines: the caption at y 22 and the
    // timer at y -30, each a child of its own.
    engine::Button* free = MakeButton("freeLootery_bt", o, {-480, -310}, {380, 130}, kOkGreen, "");
    MakeText("label", free->GetTransform(), {0, 22}, {360, 56}, "免费开启", 38, TextAnchor::MiddleCenter,
             Color::white());
    panel->freeBt_hint = TimerHint("freeBt_hint", free->GetTransform(), {0, -30}, {240, 46}, 30);
    Badge(free->GetTransform(), {175, 50});
    MakeButton("videoLootery_bt", o, {0, -310}, {380, 130}, kVideo, "▶ 开启3次");
    MakeButton("coinLootery_bt", o, {480, -310}, {380, 130}, kCoin, "300金币 开启3次");
    // The panel opens on the entry screen. The fields above are filled in first, so the panel
    // already holds its widgets inside the inactive part.
    one->SetActive(false);
    return root;
}

GameObject* LotteryPanelBuilder::BuildJackpotRow() {
    // Built without a parent, as a resource; the caller of Instantiate says where the row goes.
    engine::Image* back = MakeImage("item", nullptr, {0, 0}, kJackpotRow, Color::white());
    back->SetSprite(kRowSprite);
    // The button sits on the background, so the whole row can be clicked. The image and the name
    // below ignore touches and let them through to it.
    back->GetGameObject()->AddComponent<engine::Button>();
    MakeImage("img", back->GetTransform(), {-220, 0}, {90, 90}, Color::white())->raycastTarget = false;
    MakeText("name", back->GetTransform(), {60, 0}, {420, 60}, "", 36, TextAnchor::MiddleLeft)
        ->raycastTarget = false;
    return back->GetGameObject();
}

GameObject* LotteryPanelBuilder::BuildJackpotPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_JackpotPanel);
    root->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0.7f);
    auto* panel = root->AddComponent<JackpotPanel>();
    // The panel gets both sprite names, for a plain and for a checked row; BuildJackpotRow starts
    // each row on the plain one.
    panel->item_sprite = kRowSprite;
    panel->checked_sprite = kRowCheckedSprite;
    Transform* w = MakeImage("window", root->GetTransform(), {0, 0}, {1600, 900}, kWindow)->GetTransform();
    MakeText("title", w, {0, 400}, {400, 70}, "奖 池", 48);
    MakeButton(JackpotPanel::kCloseButton, w, {745, 395}, {90, 90}, kCancelGrey, "X");

    GameObject* items = MakeScrollList("list", "items", w, {-440, -40}, {640, 760}, 12);
    // MakeScrollList returns the inner object that holds the rows, not the outer list, so rows are
    // parented here.
    panel->items = items->GetTransform();
    // Puts one row in the list from the start, under the name "0". It comes from the registered
    // resource and so has the same build as rows made later from that resource.
    engine::Resources::Instantiate(JackpotPanel::kRowResource, items->GetTransform())->name = "0";

    // The turning prize model; a drag on it turns it by hand.
    panel->preview = Picture("preview", w, {330, 200}, {640, 290});
    // Picture switched touches off; without this line the pointer component added next would get
    // no drags.
    panel->preview->GetGameObject()->GetComponent<engine::RawImage>()->raycastTarget = true;
    panel->preview->GetGameObject()->AddComponent<RawImagePointer>();
    panel->propName = MakeText("propName", w, {330, 15}, {760, 64}, "", 44);
    panel->propMsg = MakeText("propMsg", w, {330, -60}, {760, 80}, "", 28, TextAnchor::MiddleCenter,
                              Color(0.45f, 0.33f, 0.22f, 1));
    GameObject* stats = MakeRect("propertyBg", w, {330, -260}, {760, 240});
    // The panel receives only the parent of these rows, so their order fixes their child indexes:
    // attack 0, durability 1, chance 2. Rows 60 high at 75, 0 and -75 reach 105 from the middle
    // and fit the 240 high box.
    StatRow(stats->GetTransform(), "攻击", 75);
    StatRow(stats->GetTransform(), "耐久", 0);
    StatRow(stats->GetTransform(), "概率", -75);
    panel->propertyBg = stats->GetTransform();
    return root;
}
