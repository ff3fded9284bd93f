/*
 * Builds the shop screen: a header strip and two pages, one for gold and one for goods packs,
 * under a root that carries TopUpPanel. Install registers the discount tag sprites and the
 * screen's builder; the builder then hands the same sprite names to the panel, so both sides rely
 * on kDiscounts and DiscountSpriteName. Pointers to the parts go into the fields of TopUpPanel and
 * into one PaySingleData per pack. The pack cards come from the PropData rows present at the
 * moment of building, so a row added later gets no card in a screen already built.
 */
#include "content/ui/TopUpPanelBuilder.h"

#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/items/KnapsackManager.h"
#include "game/ui/PaySingleData.h"
#include "game/ui/TopUpPanel.h"
#include "game/ui/hud/HudWidgets.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using namespace UIBuilder;

namespace {

constexpr engine::Vector2 kTopUpWindow{1560, 860};
constexpr engine::Vector2 kPackCard{480, 360};
constexpr Color kCoin{0.98f, 0.78f, 0.2f, 1};
constexpr Color kVideoOrange{0.93f, 0.55f, 0.18f, 1};
constexpr Color kCardBack{0.90f, 0.83f, 0.68f, 1};
constexpr Color kFaded{0.55f, 0.45f, 0.35f, 1};
// Tenths of the full price that are still paid, the Chinese way of stating a discount: 3 is drawn
// as "3折" and means 30 percent of the price, so a smaller number is a better offer.
const int kDiscounts[] = {1, 2, 3, 5};

std::string DiscountSpriteName(int discount) {
    return "UI/off/" + std::to_string(discount);
}

// Returns the window and not the page, so callers place their parts from the window's centre. The
// page itself, the object to show or hide, is the window's parent.
GameObject* MakePage(const std::string& name, Transform* parent, const std::string& heading) {
    GameObject* page = MakeFullScreen(name, parent);
    engine::Image* window = MakeImage("window", page->GetTransform(), {0, 0}, kTopUpWindow, kWindow);
    MakeText("title", window->GetTransform(), {-560, 375}, {400, 70}, heading, 48, TextAnchor::MiddleLeft);
    return window->GetGameObject();
}

void BuildGoldPage(TopUpPanel* panel, Transform* parent) {
    Transform* w = MakePage("goldShop", parent, "金币商城")->GetTransform();
    GameObject* gold = MakeRect("gold", w, {560, 375}, {360, 70});
    engine::Image* coin = MakeImage("goldIcon", gold->GetTransform(), {-140, 0}, {56, 56}, kCoin);
    coin->SetSprite("UI/hud_coin");
    coin->raycastTarget = false;
    panel->goldText = MakeText("goldText", gold->GetTransform(), {0, 0}, {200, 60}, "0", 36);
    // The fitter makes the label as wide as its number needs, so the width of 200 given above is
    // just a starting value.
    panel->goldSizeFitter = panel->goldText->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    panel->goldSizeFitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    MakeButton(TopUpPanel::kAddButton, gold->GetTransform(), {140, 0}, {60, 60}, kOkGreen, "+");

    engine::Image* offer = MakeImage("videoOffer", w, {0, -30}, {760, 560}, kCardBack);
    Transform* o = offer->GetTransform();
    MakeText("name", o, {0, 220}, {700, 70}, "免费铁斧", 48);
    engine::Image* axe = MakeImage("icon", o, {0, 50}, {220, 220}, Color::white());
    // When the lookup finds no data for the axe, the icon keeps its plain white square and the
    // rest of the offer is still built.
    if (const auto prop = KnapsackModule::KnapsackManager::GetPropData(KnapsackModule::PropID::W_Iron_Axe))
        axe->sprite = HudWidgets::Icon(prop->Skin());
    MakeText("msg", o, {0, -110}, {700, 60}, "观看一次视频，即可获得一把铁斧", 32);
    engine::Button* video =
        MakeButton(TopUpPanel::kVideoButton, o, {0, -210}, {420, 110}, kVideoOrange, "  免费领取");
    MakeText("video", video->GetTransform(), {-150, 0}, {60, 60}, "▶", 40, TextAnchor::MiddleCenter,
             Color::white());
}

// One goods-pack card; the claim button holds the `price` label.
void BuildPack(TopUpPanel* panel, Transform* parent, int id, engine::Vector2 position) {
    // The card is named after the pack's id, which is also stored in the component, so a card can
    // be found by name or matched to its data row.
    engine::Image* card = MakeImage(std::to_string(id), parent, position, kPackCard, kCardBack);
    Transform* c = card->GetTransform();
    auto* pack = card->GetGameObject()->AddComponent<PaySingleData>();
    pack->id = id;
    pack->topUpPanel = panel;
    pack->payName = MakeText("payName", c, {-60, 150}, {340, 56}, "", 38, TextAnchor::MiddleLeft);
    // The tag has the same 90 x 56 size as the discount sprites registered in Install, so they fit
    // without stretching.
    pack->dis_tag = MakeImage("dis_tag", c, {190, 150}, {90, 56}, Color::white());
    pack->dis_tag->raycastTarget = false;
    pack->msg = MakeText("msg", c, {0, 95}, {450, 50}, "", 22, TextAnchor::MiddleLeft, kFaded);
    pack->img = MakeImage("img", c, {-170, 10}, {100, 100}, Color::white());
    pack->count = MakeText("count", c, {-170, -55}, {120, 36}, "", 26);
    GameObject* list = MakeRect("propList", c, {60, 0}, {330, 110});
    pack->propList = list->GetTransform();
    for (int k = 0; k < 4; ++k) {
        // Four cells share the 330 px list at a pitch of 82.5 (330 / 4): their centres are
        // -123.75, -41.25, 41.25 and 123.75, with 6.5 px between the 76 px cells. Changing the
        // number of cells means working out both the pitch and the first offset again.
        engine::Image* cell =
            MakeImage(std::to_string(k), list->GetTransform(), {-123.75f + 82.5f * k, 10}, {76, 76}, kWindow);
        MakeImage("icon", cell->GetTransform(), {0, 0}, {64, 64}, Color::white());
        MakeText("count", cell->GetTransform(), {0, -52}, {90, 30}, "", 22);
    }
    GameObject* original = MakeRect("original", c, {-120, -130}, {200, 50});
    pack->rawPrice = MakeText("rawPrice", original->GetTransform(), {0, 0}, {200, 50}, "", 32,
                              TextAnchor::MiddleCenter, kFaded);
    // The button's own "Text" child stays empty; the caption is the separate `price` text laid
    // over it, which the component reaches through its field.
    engine::Button* get = MakeButton("get_bt", c, {110, -130}, {230, 80}, kVideoOrange, "");
    pack->price = MakeText("price", get->GetTransform(), {0, 0}, {230, 80}, "", 30, TextAnchor::MiddleCenter,
                           Color::white());
}

void BuildPackPage(TopUpPanel* panel, Transform* parent) {
    Transform* w = MakePage("firstGiftBag", parent, "超值礼包")->GetTransform();
    const auto& rows = PropData::PayDataConfigs();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        // Cards fill three columns from left to right and then the next row down, 500 px apart
        // across and 370 px down. Index 0 lands at (-500, 130) and index 4 at column 1, row 1,
        // which is (0, -240). The second row ends at y -420, 10 px above the window's lower edge,
        // so the window holds six cards.
        const engine::Vector2 position{(i % 3 - 1) * (kPackCard.x + 20), 130 - (i / 3) * (kPackCard.y + 10)};
        BuildPack(panel, w, rows[static_cast<std::size_t>(i)].id, position);
    }
}

// The icon and name of the page on show, in the frame's tab bar left of the tabs (above this screen's
// own area). It comes first so the page switching, which works on the last child, never hides it.
void BuildShopHeader(TopUpPanel* panel, Transform* parent) {
    GameObject* header = MakeRect("header", parent, {0, 0}, {420, 100});
    // Anchored at the parent's top left corner with the pivot at its own bottom left, the header
    // stands on the parent's top edge: 40 px in from the left and 15 px above it, outside the
    // parent's rectangle.
    Rect(header)->SetAnchors({0, 1}, {0, 1});
    Rect(header)->SetPivot({0, 0});
    Rect(header)->SetAnchoredPosition({40, 15});
    panel->shopIcon = MakeImage("shopIcon", header->GetTransform(), {-160, 0}, {80, 80}, Color::white());
    panel->shopIcon->raycastTarget = false;
    panel->title = MakeText("title", header->GetTransform(), {50, 0}, {320, 80}, "", 44,
                            TextAnchor::MiddleLeft, kLightInk);
    panel->title->raycastTarget = false;
}

} // namespace

void TopUpPanelBuilder::Install() {
    // Each sprite must be registered under the very name that BuildTopUpPanel later stores in the
    // panel.
    for (int discount : kDiscounts)
        RegisterSprite(DiscountSpriteName(discount), engine::SpriteShape::RoundedRect,
                       Color(0.85f, 0.22f, 0.18f, 1), std::to_string(discount) + "折", {90, 56});
    engine::Resources::Register("UIPanel/" + PathData::TopUpPanel, BuildTopUpPanel);
}

GameObject* TopUpPanelBuilder::BuildTopUpPanel() {
    GameObject* root = MakeFullScreen(PathData::TopUpPanel);
    auto* panel = root->AddComponent<TopUpPanel>();
    // Names are pushed in kDiscounts order, so a name's place in the list is not its discount
    // number: "UI/off/3" is the third one pushed, and "UI/off/5" the fourth.
    for (int discount : kDiscounts)
        panel->off.push_back(DiscountSpriteName(discount));
    // The header has to stay ahead of the pages. Both pages are left active, one over the other,
    // and choosing which to show is up to the panel.
    BuildShopHeader(panel, root->GetTransform());
    BuildGoldPage(panel, root->GetTransform());
    BuildPackPage(panel, root->GetTransform());
    return root;
}
