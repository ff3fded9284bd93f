/*
 * Assembles the economy screens as object trees in code and registers them, with their sprites,
 * under resource names. Install registers each sprite ahead of the builder that uses it and hands
 * over the build functions themselves, not finished trees. A build function makes a root, hangs
 * named children on it and fills the fields of the game component it adds, so child names,
 * component fields and sprite names are what ties these trees to the game classes. The helpers in
 * the unnamed namespace make the repeated parts. The arithmetic takes a child's position as the
 * offset of its centre from the parent's centre.
 */
#include "content/ui/EconomyPanelsBuilder.h"

#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/ui/GiftBagPanel.h"
#include "game/ui/ShopPanel.h"
#include "game/ui/SigninPanel.h"
#include "game/ui/TimerReward.h"

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using namespace UIBuilder;

namespace {

constexpr const char* kTodaySprite = "UI/signin_today";
constexpr const char* kDaySprite = "UI/signin_day";
constexpr const char* kLastDaySprite = "UI/signin_day7";
constexpr const char* kBoxClosedSprite = "UI/timer_box_closed";
constexpr const char* kBoxOpenSprite = "UI/timer_box_open";
// Wide enough for the row of seven cells: 6 * (200 + 16) + 400 = 1696, which leaves 42 on either
// side of 1780.
constexpr engine::Vector2 kSigninWindow{1780, 820};
constexpr engine::Vector2 kDayCell{200, 330};
constexpr engine::Vector2 kLastDayCell{400, 330};
constexpr float kCellGap = 16;
constexpr Color kVideoOrange{0.93f, 0.55f, 0.18f, 1};
constexpr Color kCoin{0.98f, 0.78f, 0.2f, 1};
constexpr Color kCellBack{0.90f, 0.83f, 0.68f, 1};
constexpr engine::Vector2 kShopWindow{1560, 860};
// Six columns need 6 * 220 + 5 * 20 = 1420, plus 20 of left padding, so 1440 of the 1480 are used.
// A wider cell or a seventh column needs a wider list.
constexpr engine::Vector2 kShopList{1480, 680};
constexpr engine::Vector2 kShopCell{220, 300};
constexpr engine::Vector2 kGiftWindow{1200, 720};
// The bundle window leaves room for its claim button at (24, -84), where the panel puts it.
constexpr engine::Vector2 kBundleWindow{1200, 600};
// The backdrop's lower edge is worked out from this position too, so moving the button moves that
// edge with it.
constexpr engine::Vector2 kBundleButton{24, -84};
constexpr float kBundleMargin = 40;
constexpr engine::Vector2 kGiftCell{170, 164};

// A gift-bag window named after its kind: a title, a picture, the claim button with its video mark,
// and "close_bt".
engine::Image* MakeGiftWindow(const std::string& name, Transform* parent, const std::string& heading,
                              const std::string& claim, engine::Vector2 size = kGiftWindow,
                              engine::Vector2 button = {0, -270}) {
    engine::Image* window = MakeImage(name, parent, {0, 0}, size, kWindow);
    Transform* w = window->GetTransform();
    // An empty heading makes no text object at all; the bundle window uses this because it brings
    // its own group of titles.
    if (!heading.empty()) MakeText("heading", w, {0, size.y / 2 - 60}, {800, 80}, heading, 52);
    // Kept 50 in from the top-right corner of whatever size is passed: (550, 310) for 1200 by 720
    // and (550, 250) for 1200 by 600.
    MakeButton(GiftBagPanel::kCloseButton, w, {size.x / 2 - 50, size.y / 2 - 50}, {80, 80}, kCancelGrey, "X");
    // The leading spaces push the caption away from the video mark, which is a child of the button
    // and covers its left part around x -150.
    engine::Button* get =
        MakeButton(GiftBagPanel::kGetButton, w, button, {420, 120}, kVideoOrange, "  " + claim);
    MakeText("video", get->GetTransform(), {-150, 0}, {60, 60}, "▶", 40, TextAnchor::MiddleCenter,
             Color::white());
    return window;
}

// The player's gold with the "+" that opens the gold gift bag; gives the label.
engine::Text* MakeGoldBar(Transform* parent, engine::Vector2 position, const char* addButton) {
    GameObject* gold = MakeRect("gold", parent, position, {360, 70});
    engine::Image* coin = MakeImage("goldIcon", gold->GetTransform(), {-140, 0}, {56, 56}, kCoin);
    coin->SetSprite("UI/hud_coin");
    coin->raycastTarget = false;
    // The "0" stands until the holder of the returned label writes an amount.
    engine::Text* label = MakeText("goldText", gold->GetTransform(), {0, 0}, {200, 60}, "0", 36);
    MakeButton(addButton, gold->GetTransform(), {140, 0}, {60, 60}, kOkGreen, "+");
    return label;
}

// One day cell: the frame with "dayText", "icon", "msg" and the claimed mark "yet".
engine::Image* MakeDayCell(int i, Transform* parent, engine::Vector2 position, engine::Vector2 size) {
    // The name is the zero-based index, "0" for the first day, so a cell can be found by its
    // number.
    engine::Image* frame = MakeImage(std::to_string(i), parent, position, size, Color::white());
    Transform* cell = frame->GetTransform();
    // The labels hang from the cell's edges: at a height of 330 the day label sits at 129 and the
    // message at -115. Widths follow size.x, so the wide seventh cell needs no code of its own.
    MakeText("dayText", cell, {0, size.y / 2 - 36}, {size.x, 50}, "", 34);
    MakeImage("icon", cell, {0, 10}, {130, 130}, Color::white())->raycastTarget = false;
    MakeText("msg", cell, {0, -size.y / 2 + 50}, {size.x - 10, 46}, "", 28);
    // Made after the icon on the same centre and larger, 150 against 130, so it covers the icon
    // when shown; its alpha of 0.75 still lets the icon through.
    engine::Image* mark = MakeImage("yet", cell, {0, 10}, {150, 150}, Color(0.15f, 0.35f, 0.10f, 0.75f));
    mark->raycastTarget = false;
    MakeText("tick", mark->GetTransform(), {0, 0}, {150, 150}, "✔", 110, TextAnchor::MiddleCenter,
             Color::white());
    GameObject* yet = mark->GetGameObject();
    // The tick is a child of the mark, so switching "yet" takes both along. A new cell starts
    // unclaimed.
    yet->SetActive(false);
    return frame;
}

// The bundle window's picture of each bundle kind.
std::string BundleSprite(RewardType type) {
    // Used when the sprites are registered and again when the pictures are made, so both sides
    // agree on the name.
    return "UI/gift_" + GiftBagPanel::TypeName(type);
}

} // namespace

void EconomyPanelsBuilder::Install() {
    const Color bundleColors[] = {Color(0.62f, 0.45f, 0.28f, 1), Color(0.85f, 0.40f, 0.30f, 1),
                                  Color(0.40f, 0.50f, 0.68f, 1)};
    const char* bundleGlyphs[] = {"材", "食", "武"};
    // Colours and glyphs are matched to Bundles() by position, entry 0 with the first of each.
    // Both arrays hold three entries, so a longer or reordered bundle list needs them changed
    // along with it.
    for (std::size_t k = 0; k < GiftBagPanel::Bundles().size(); ++k)
        RegisterSprite(BundleSprite(GiftBagPanel::Bundles()[k].type), engine::SpriteShape::RoundedRect,
                       bundleColors[k], bundleGlyphs[k], {120, 120});
    RegisterSprite(kTodaySprite, engine::SpriteShape::RoundedRect, Color(0.99f, 0.84f, 0.42f, 1), "",
                   kDayCell);
    RegisterSprite(kDaySprite, engine::SpriteShape::RoundedRect, Color(0.90f, 0.83f, 0.68f, 1), "", kDayCell);
    // Pale gold: the day's tan label must still read on the big prize's card.
    RegisterSprite(kLastDaySprite, engine::SpriteShape::RoundedRect, Color(1.0f, 0.89f, 0.60f, 1), "",
                   kLastDayCell);
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_SigninPanel, BuildSigninPanel);
    RegisterSprite(kBoxClosedSprite, engine::SpriteShape::RoundedRect, Color(0.72f, 0.45f, 0.22f, 1), "箱",
                   {72, 72});
    RegisterSprite(kBoxOpenSprite, engine::SpriteShape::RoundedRect, kCoin, "金", {72, 72}, kInk);
    engine::Resources::Register("UI/TimerReward", BuildTimerReward);
    engine::Resources::Register("UIPanel/" + PathData::GiftBagPanel, BuildGiftBagPanel);
    engine::Resources::Register(ShopPanel::kCellResource, BuildShopCell);
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_ShopPanel, BuildShopPanel);
}

GameObject* EconomyPanelsBuilder::BuildSigninPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_SigninPanel);
    auto* panel = root->AddComponent<SigninPanel>();
    // The root's own image is the dark backdrop. The panel gets it and the window as two separate
    // fields, so either can be changed without the other.
    panel->panel = root->AddComponent<engine::Image>();
    panel->panel->color = Color(0, 0, 0, 0.6f);
    panel->siginDoneSprite = kTodaySprite;
    panel->commonSprite = kDaySprite;
    engine::Image* window = MakeImage("scaleImg", root->GetTransform(), {0, 0}, kSigninWindow, kWindow);
    panel->scaleImg = window;
    Transform* w = window->GetTransform();
    MakeText("title", w, {0, 350}, {600, 80}, "七日签到", 54);
    MakeButton(SigninPanel::kCloseButton, w, {kSigninWindow.x / 2 - 70, 350}, {80, 80}, kCancelGrey, "X");

    // Six day cells with a gap after each, then the big one without a gap.
    const float rowWidth = 6 * (kDayCell.x + kCellGap) + kLastDayCell.x;
    GameObject* days = MakeRect("items", w, {0, 40}, {rowWidth, kDayCell.y});
    // x is the left edge of the next cell, and its centre lies half a width further on. Cell 0
    // runs from -848 to -648 with its centre at -748, cell 6 from 448 to 848 with its centre at
    // 648, so cells of two widths fill the row exactly.
    float x = -rowWidth / 2;
    for (int i = 0; i < 7; ++i) {
        const engine::Vector2 size = i < 6 ? kDayCell : kLastDayCell;
        engine::Image* cell = MakeDayCell(i, days->GetTransform(), {x + size.x / 2, 0}, size);
        // The seventh card is fixed here. Cells 0 to 5 leave this function as plain white frames,
        // while the panel holds the two sprite names set above.
        if (i == 6) cell->SetSprite(kLastDaySprite);
        // Appended in day order, so an index into items equals the number in the cell's name.
        panel->items.emplace_back(cell);
        x += size.x + kCellGap;
    }

    panel->signinButton =
        MakeButton(SigninPanel::kSigninButton, w, {-240, -300}, {380, 120}, kOkGreen, "签 到")
            ->GetGameObject();
    engine::Button* twice =
        MakeButton(SigninPanel::kDoubleButton, w, {240, -300}, {380, 120}, kVideoOrange, "  双倍签到");
    MakeText("video", twice->GetTransform(), {-130, 0}, {60, 60}, "▶", 40, TextAnchor::MiddleCenter,
             Color::white());
    panel->doubleButton = twice->GetGameObject();
    return root;
}

GameObject* EconomyPanelsBuilder::BuildShopCell() {
    // The cell is itself a button without a caption. It has no parent because it is the root of
    // its own resource.
    engine::Button* cell = MakeButton("0", nullptr, {0, 0}, kShopCell, kCellBack, "");
    Transform* t = cell->GetTransform();
    MakeText("name", t, {0, 115}, {210, 50}, "", 32);
    MakeImage("icon", t, {0, 35}, {110, 110}, Color::white())->raycastTarget = false;
    MakeText("count", t, {70, -45}, {80, 36}, "", 28, TextAnchor::MiddleRight);
    engine::Image* priceBack = MakeImage("priceBack", t, {0, -105}, {190, 60}, kOkGreen);
    priceBack->raycastTarget = false;
    MakeImage("coin", t, {-65, -105}, {40, 40}, kCoin)->SetSprite("UI/hud_coin");
    MakeText("price", t, {20, -105}, {120, 50}, "", 32, TextAnchor::MiddleCenter, Color::white());
    // The order matters: the root image is made a touch target again after PassThrough, so a press
    // lands on the cell's button and not on its pictures or texts. Children added below this point
    // would miss the PassThrough call.
    PassThrough(cell->GetGameObject());
    cell->GetGameObject()->GetComponent<engine::Image>()->raycastTarget = true;
    return cell->GetGameObject();
}

GameObject* EconomyPanelsBuilder::BuildShopPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_ShopPanel);
    engine::Image* window = MakeImage("window", root->GetTransform(), {0, 0}, kShopWindow, kWindow);
    Transform* w = window->GetTransform();
    MakeText("title", w, {-560, 375}, {300, 70}, "商 店", 48, TextAnchor::MiddleLeft);
    engine::Text* gold = MakeGoldBar(w, {560, 375}, ShopPanel::kAddButton);

    // The grid goes on the scrolled content, not on the visible frame. Two rows take 20 + 300 + 20
    // + 300 + 20 = 660 of the 680 in height; further rows are reached by scrolling.
    GameObject* group = MakeScrollArea("list", "group", w, {0, -50}, kShopList, [](GameObject* content) {
        auto* grid = content->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = kShopCell;
        grid->spacing = {20, 20};
        grid->padding.top = grid->padding.bottom = 20;
        grid->padding.left = 20;
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 6;
        grid->childAlignment = TextAnchor::UpperCenter;
    });

    auto* panel = root->AddComponent<ShopPanel>();
    panel->goldText = gold;
    // Lets the label take the width its digits need instead of the fixed 200 it was made with. The
    // height is not fitted.
    panel->goldSizeFitter = gold->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    panel->goldSizeFitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    panel->group = group->GetTransform();
    return root;
}

GameObject* EconomyPanelsBuilder::BuildTimerReward() {
    GameObject* root = MakeRect("TimerReward", nullptr, {0, 0}, {150, 120});
    // Made before the box, so it lies behind it; at 110 against 72 it stands out by 19 on each
    // side once shown.
    engine::Image* shine =
        MakeImage("shines", root->GetTransform(), {0, 12}, {110, 110}, Color(1, 0.93f, 0.5f, 0.6f));
    shine->raycastTarget = false;
    shine->GetGameObject()->SetActive(false);
    engine::Button* box =
        MakeButton(TimerReward::kButton, root->GetTransform(), {0, 12}, {72, 72}, Color::white(), "");
    // The button's own image serves as the box picture. The component gets this image and both
    // sprite names, so closed and open share one object.
    auto* boxImage = box->GetGameObject()->GetComponent<engine::Image>();
    boxImage->SetSprite(kBoxClosedSprite);
    engine::Image* goldShine = MakeImage("gold_shine", box->GetTransform(), {0, 0}, {40, 40}, kCoin);
    goldShine->raycastTarget = false;
    goldShine->GetGameObject()->SetActive(false);
    // The box's lower edge is at 12 - 36 = -24 and the label's upper edge at -42 + 17 = -25, so
    // the text just clears the box.
    engine::Text* label =
        MakeText("text", root->GetTransform(), {0, -42}, {150, 34}, "", 24, TextAnchor::MiddleCenter, kCoin);
    auto* timer = root->AddComponent<TimerReward>();
    timer->boxImage = boxImage;
    timer->closeSprite = kBoxClosedSprite;
    timer->openSprite = kBoxOpenSprite;
    timer->shines = shine->GetGameObject();
    timer->gold_shine = goldShine->GetGameObject();
    timer->text = label;
    return root;
}

GameObject* EconomyPanelsBuilder::BuildGiftBagPanel() {
    GameObject* root = MakeFullScreen(PathData::GiftBagPanel);
    auto* panel = root->AddComponent<GiftBagPanel>();
    panel->panel = root->AddComponent<engine::Image>();
    panel->panel->color = Color(0, 0, 0, 0.6f);
    Transform* t = root->GetTransform();

    // The three gift windows are siblings on the same centre and none is hidden here, so they
    // overlap until all but one are switched off.
    Transform* gold = MakeGiftWindow("GoldGiftBag", t, "金币礼包", "免费领取")->GetTransform();
    MakeImage("coin", gold, {0, 40}, {220, 220}, kCoin)->SetSprite("UI/hud_coin");
    MakeText("value", gold, {0, -120}, {600, 80}, "金币 x500", 48);

    Transform* knapsack = MakeGiftWindow("AddKnapsackGiftBag", t, "背包扩容", "免费扩容")->GetTransform();
    MakeImage("bag", knapsack, {0, 40}, {220, 220}, Color::white())->SetSprite("Sprite2D/B_Knapsack");
    MakeText("value", knapsack, {0, -120}, {600, 80}, "背包格子 +5", 48);

    // The bundle window: its picture beside the title, the hint, one row of cells, the claim button.
    engine::Image* bundleWindow =
        MakeGiftWindow("MaterialGiftBag", t, "", "免费领取", kBundleWindow, kBundleButton);
    Transform* b = bundleWindow->GetTransform();
    // The parts sit high around the window's centre, where the panel puts the button: the drawn
    // backdrop ends a margin under the button instead of as far below the centre as above it.
    const float bottom = kBundleButton.y - 60 - kBundleMargin;
    // Spans from the window's top at 300 down to -184: a height of 484 around a centre of 58.
    engine::Image* backdrop = MakeImage("bg", b, {0, (kBundleWindow.y / 2 + bottom) / 2},
                                        {kBundleWindow.x, kBundleWindow.y / 2 - bottom}, kWindow);
    backdrop->raycastTarget = false;
    // The close and claim buttons already exist by now, so the backdrop has to move to the start
    // of the child list or it would be drawn over them.
    backdrop->GetTransform()->SetAsFirstSibling();
    // The backdrop replaces the window's own picture. The window keeps its full 1200 by 600 and
    // stays the parent of the parts.
    bundleWindow->color = Color::clear();
    GameObject* imgs = MakeRect("imgs", b, {-440, 220}, {120, 120});
    GameObject* titles = MakeRect("title", b, {0, 250}, {640, 80});
    // The pictures all lie on one spot and so do the titles, one of each per bundle, named by its
    // kind. They overlap unless the other kinds' children are hidden in both groups.
    for (const auto& bundle : GiftBagPanel::Bundles()) {
        const std::string name = GiftBagPanel::TypeName(bundle.type);
        MakeImage(name, imgs->GetTransform(), {0, 0}, {120, 120}, Color::white())
            ->SetSprite(BundleSprite(bundle.type));
        MakeText(name, titles->GetTransform(), {0, 0}, {640, 80}, bundle.hint, 52);
    }
    // From top to bottom the title covers 290 to 210, the hint 198 to 158, the cells 148 to -16
    // and the claim button -24 to -144, so there is little room to move one of them alone.
    GameObject* hint = MakeRect("hint", b, {0, 178}, {700, 40});
    MakeText("value", hint->GetTransform(), {0, 0}, {700, 40}, "", 30);
    GameObject* grid = MakeRect("grid", b, {0, 66}, {6 * kGiftCell.x + 5 * 14, kGiftCell.y});
    for (int k = 0; k < 6; ++k) {
        // (k - 2.5) * 184 centres the six cells: -460 for k = 0 and 460 for k = 5. The outer edges
        // at 545 match half the grid's width of 1090.
        engine::Image* cell = MakeImage(std::to_string(k), grid->GetTransform(),
                                        {(k - 2.5f) * (kGiftCell.x + 14), 0}, kGiftCell, kCellBack);
        cell->raycastTarget = false;
        MakeImage("icon", cell->GetTransform(), {0, 25}, {90, 90}, Color::white())->raycastTarget = false;
        MakeText("count", cell->GetTransform(), {40, -25}, {80, 34}, "", 26, TextAnchor::MiddleRight);
        MakeText("name", cell->GetTransform(), {0, -60}, {kGiftCell.x, 34}, "", 24);
    }
    // Sits wholly below the window, whose lower edge is at -300: it covers -340 to -500. It starts
    // hidden.
    GameObject* nativeAd = MakeImage("assetsNativeAD", b, {0, -420}, {960, 160}, kWindow)->GetGameObject();
    nativeAd->SetActive(false);
    panel->assetsNativeAD = nativeAd;
    panel->imgs = imgs->GetTransform();
    panel->title = titles->GetTransform();
    panel->scaleImg = bundleWindow;
    return root;
}
