/*
 * Builds the taming window: the player's pocket on the left, the creature with its values, liked
 * foods, food slot and progress bar on the right. Items are moved into the food slot by a button
 * and not by dragging, and a second button does the feeding. The builder creates the parts in
 * their empty state and stores those that change in TameZooPanel's fields. Both of these buttons
 * get a sprite of their own, so their tint stays free for dimming.
 */
#include "content/ui/TameZooPanelBuilder.h"

#include "content/ui/InventoryPrefabs.h"
#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/ui/KnapsackList.h"
#include "game/ui/TameZooPanel.h"

#include <string>

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Transform;
using namespace UIBuilder;

namespace {

// The width comes to 750 + 56 + 30 = 836. Centred at -420 the list ends at -2, while the
// creature's side begins at 410 - 350 = 60.
constexpr engine::Vector2 kListSize{5 * 150 + 4 * 14 + 30, 700};
constexpr Color kBackdrop{0, 0, 0, 0.55f};
constexpr Color kPanelTint{0.90f, 0.83f, 0.68f, 1};
constexpr Color kSlotBack{0.78f, 0.69f, 0.52f, 1};
constexpr Color kBarBack{0.35f, 0.27f, 0.18f, 1};
constexpr Color kBarFill{0.95f, 0.62f, 0.18f, 1};
constexpr Color kFeedOrange{0.93f, 0.55f, 0.20f, 1};
constexpr int kLikedFoodSlots = 3;

// A label on the left of a value text; returns the value.
engine::Text* Row(Transform* parent, float y, const std::string& label, const std::string& name) {
    // The label is right-aligned and ends at -60, the value is left-aligned and starts at -50. The
    // two meet with a gap of 10, however long either text is.
    MakeText(name + "_label", parent, {-150, y}, {180, 50}, label, 32, TextAnchor::MiddleRight);
    return MakeText(name, parent, {60, y}, {220, 50}, "", 32, TextAnchor::MiddleLeft);
}

// The feed buttons are dimmed and restored by tint: their colour lives in a sprite.
engine::Button* TintedButton(const std::string& name, Transform* parent, engine::Vector2 position,
                             engine::Vector2 size, Color color, const std::string& label) {
    // The sprite's key is made from the button's name, so two tinted buttons with one name would
    // share a key. Names must differ.
    const std::string sprite = "UI/tame_" + name;
    RegisterSprite(sprite, engine::SpriteShape::RoundedRect, color, "", size);
    // The tint is white, which leaves the sprite's colour as it is. Code that dims the button can
    // set any tint and return to white without knowing the button's real colour.
    engine::Button* button = MakeButton(name, parent, position, size, Color::white(), label);
    button->GetComponent<engine::Image>()->SetSprite(sprite);
    return button;
}

} // namespace

GameObject* BuildTameZooPanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_TameZooPanel);
    root->AddComponent<engine::Image>()->color = kBackdrop;
    auto* panel = root->AddComponent<TameZooPanel>();
    Transform* window =
        MakeImage("window", root->GetTransform(), {0, 0}, {1760, 1000}, kWindow)->GetTransform();
    MakeText("title", window, {0, 445}, {600, 70}, "驯 服", 48);
    MakeButton("close_bt", window, {830, 450}, {90, 90}, kCancelGrey, "X");

    MakeText("pocketTitle", window, {-420, 380}, {600, 60}, "背包", 38);
    KnapsackList* pocket = InventoryPrefabs::MakeList("knapsackList", window, {-420, -10}, kListSize, true);
    pocket->knapsacknName = "背包";
    // Turns off dragging; items leave the pocket through the buttons below.
    pocket->isDrag = false;
    panel->knapsackList = pocket;
    panel->separate_bt = MakeButton("separate_bt", window, {-640, -445}, {240, 80}, kCancelGrey, "拆 分");
    // The field feed_bt holds an object named "cancel_bt", whose label means "put in". The button
    // that really feeds is team_bt further down, named "okButton". Code that looks for clicks by
    // name needs the object names.
    panel->feed_bt = TintedButton("cancel_bt", window, {-200, -445}, {240, 80}, kOkGreen, "放 入");

    // The creature: portrait with its values, description, liked foods, food slot and progress.
    Transform* side = MakeImage("zooPanel", window, {410, -40}, {700, 820}, kPanelTint)->GetTransform();
    engine::Image* portrait = MakeImage("zoo_icon", side, {-200, 260}, {240, 240}, kSlotBack);
    portrait->preserveAspect = true;
    panel->zoo_icon = portrait;
    panel->zooName = MakeText("zooName", side, {150, 340}, {360, 60}, "", 40);
    Transform* values = MakeRect("values", side, {150, 230}, {360, 140})->GetTransform();
    // The two rows stand 30 above and 30 below the middle of "values". The fields hold the value
    // texts, not the labels.
    panel->hpText = Row(values, 30, "生命:", "hpText");
    panel->atkText = Row(values, -30, "攻击:", "atkText");
    panel->zooMsgText = MakeText("zooMsgText", side, {0, 70}, {640, 120}, "", 28, TextAnchor::UpperLeft);

    MakeText("likeTitle", side, {-220, -60}, {220, 50}, "喜爱食物:", 32, TextAnchor::MiddleLeft);
    Transform* likes = MakeRect("likesFoods", side, {100, -60}, {420, 110})->GetTransform();
    // Makes the slots at x -140, 0 and 140, each 110 wide with 30 between them. All three start
    // inactive, to be shown as far as the creature has liked foods.
    for (int i = 0; i < kLikedFoodSlots; ++i) {
        engine::Image* slot = MakeImage("food" + std::to_string(i), likes,
                                        {-140 + 140 * static_cast<float>(i), 0}, {110, 110}, kSlotBack);
        engine::Image* icon = MakeImage("img", slot->GetTransform(), {0, 0}, {96, 96}, Color::white());
        icon->preserveAspect = true;
        slot->GetGameObject()->SetActive(false);
    }
    panel->likesFoods = likes;

    MakeText("foodTitle", side, {-220, -190}, {220, 50}, "投喂:", 32, TextAnchor::MiddleLeft);
    // The frame stays visible while the food picture in it starts hidden, so an empty slot still
    // shows where the food goes.
    engine::Image* foodSlot = MakeImage("foodSlot", side, {-40, -190}, {140, 140}, kSlotBack);
    engine::Image* food =
        MakeImage("food_icon", foodSlot->GetTransform(), {0, 0}, {120, 120}, Color::white());
    food->preserveAspect = true;
    food->GetGameObject()->SetActive(false);
    panel->food_icon = food;

    MakeText("progressTitle", side, {-220, -285}, {220, 50}, "驯服进度:", 32, TextAnchor::MiddleLeft);
    engine::Image* bar = MakeImage("progressBack", side, {100, -285}, {400, 40}, kBarBack);
    engine::Image* fill = MakeImage("tameProgress", bar->GetTransform(), {0, 0}, {400, 40}, kBarFill);
    // The fill amount takes effect only with the Filled type. The picture is as wide as its back,
    // so an amount of 0.25 would show 100 of the 400. It starts at 0, an empty bar.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    panel->tameProgress = fill;
    panel->team_bt = TintedButton("okButton", side, {0, -365}, {300, 90}, kFeedOrange, "喂 食");
    return root;
}
