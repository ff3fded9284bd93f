/*
 * Builds the in-game HUD, the mission line, the world marker and the joystick as object trees.
 * InstallGamePanelContent registers the sprites first, because most pictures here look their
 * sprite up at the moment they are made. BuildGamePanel then adds a GamePanel to a full-screen
 * root and passes it to the Build functions, which create their part of the screen and store what
 * the panel needs in its fields. Later parts are later children, so the order of these calls is
 * also the layering. Parts that belong to a passing state are made hidden, and several share one
 * spot with their counterpart.
 */
#include "content/ui/GamePanelBuilder.h"

#include "content/ui/IconPictures.h"
#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Joystick.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/building/BuildMananger.h"
#include "game/core/PathData.h"
#include "game/player/DamageIndicator.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PressRelay.h"
#include "game/ui/ScreenUITrace.h"
#include "game/ui/SmallMap.h"

#include <tuple>

#include <string>
#include <vector>

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector4;
using namespace UIBuilder;

namespace {

// Corners of the screen, as anchors.
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kBottomLeft{0, 0};
constexpr Vector2 kBottomRight{1, 0};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kMiddle{0.5f, 0.5f};

// The translucent colours tint sprites that are registered in white, so one round or panel shape
// serves many buttons and bars.
constexpr Color kShade{0.06f, 0.08f, 0.10f, 0.62f};
constexpr Color kBarTrack{0, 0, 0, 0.5f};
constexpr Color kHp{0.86f, 0.24f, 0.22f, 1};
constexpr Color kFood{0.94f, 0.63f, 0.19f, 1};
constexpr Color kWater{0.24f, 0.60f, 0.93f, 1};
constexpr Color kWarning{1, 0.84f, 0.12f, 1};
constexpr Color kGold{1, 0.84f, 0.26f, 1};
constexpr Color kAttack{0.80f, 0.26f, 0.20f, 0.92f};
constexpr Color kAction{0.16f, 0.20f, 0.24f, 0.80f};
constexpr Color kContext{0.25f, 0.55f, 0.32f, 0.90f};
constexpr Color kMount{0.55f, 0.38f, 0.18f, 0.90f};
constexpr Color kBuild{0.24f, 0.42f, 0.66f, 0.90f};
constexpr Color kMenu{0.12f, 0.15f, 0.19f, 0.78f};
constexpr Color kGift{0.85f, 0.36f, 0.52f, 0.90f};
constexpr Vector2 kBarSize{400, 30};
constexpr Color kPack{0.74f, 0.42f, 0.52f, 0.88f};
constexpr float kMenuSize = 78;
// The step is the button size of 78 plus a gap of 10.
constexpr float kMenuStep = 88;
// The strip's first entry, left of the small map, and the heights of the strip and of the tray under it.
constexpr float kMenuRight = -316;
// The strip covers 23 to 101 below the top edge and the tray 117 to 195, so the two rows stay 16
// apart.
constexpr float kStripY = -62;
constexpr float kTrayY = -156;
constexpr float kContextSize = 96;
constexpr float kContextStep = 110;
constexpr float kMissionWidth = 440;

// Pins both anchors to one point, so the object keeps its size and its offset is measured from
// that corner on any screen size. The anchors are set first because the offset only has its
// meaning relative to them.
engine::RectTransform* Anchor(GameObject* object, Vector2 corner, Vector2 offset) {
    engine::RectTransform* rect = Rect(object);
    rect->SetAnchors(corner, corner);
    rect->SetAnchoredPosition(offset);
    return rect;
}

// A picture that never takes touches, so it can lie over buttons and the camera's drag area. The
// sprite is looked up at once by name and must already be registered; without a name the picture
// is a plain coloured rectangle.
engine::Image* Picture(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size,
                       Color color, const char* sprite = nullptr) {
    engine::Image* image = MakeImage(name, parent, position, size, color);
    image->raycastTarget = false;
    if (sprite) image->sprite = engine::SpriteRegistry::Find(sprite);
    return image;
}

// The button is made at the origin and then moved to its corner. The fixed sprite gives the shape
// and the colour tints it.
GameObject* RoundButton(const std::string& name, engine::Transform* parent, Vector2 corner, Vector2 offset,
                        float size, Color color, const std::string& label, int fontSize) {
    engine::Button* button = MakeButton(name, parent, {0, 0}, {size, size}, color, label);
    GameObject* object = button->GetGameObject();
    Anchor(object, corner, offset);
    object->GetComponent<engine::Image>()->sprite = engine::SpriteRegistry::Find("UI/hud_round");
    // Relies on MakeButton making a child "Text" even for an empty label, such as that of atk_bt;
    // only the text component is checked.
    if (auto* text = object->GetTransform()->Find("Text")->GetGameObject()->GetComponent<engine::Text>())
        text->fontSize = fontSize;
    return object;
}

// The button's picture from content/icons ("hud_" and its name) above its label, made small; a button
// without a picture keeps its label in the middle.
void Symbol(GameObject* button, float size) {
    // The object's name picks the picture, so renaming a button changes or loses its symbol. No
    // picture leaves the button untouched, with its label in the middle.
    auto picture = IconPictures::Load("hud_" + button->name);
    if (!picture) return;
    engine::Sprite sprite;
    sprite.name = "UI/hud_symbol_" + button->name;
    sprite.color = Color::clear();
    sprite.picture = std::move(picture);
    sprite.size = {64, 64};
    // Has to come before Picture, which finds the sprite by this name. The button's name is part
    // of it, so each symbol has its own entry.
    engine::SpriteRegistry::Register(sprite);
    engine::Image* symbol = Picture("symbol", button->GetTransform(), {0, size * 0.13f},
                                    {size * 0.46f, size * 0.46f}, Color::white(), sprite.name.c_str());
    // Puts the symbol below the label and the badge, whichever of them was made first.
    symbol->GetTransform()->SetAsFirstSibling();
    engine::Transform* label = button->GetTransform()->Find("Text");
    // For a size of 78 the symbol is about 36 wide and 10 above the centre, and the label moves to
    // 21 below it.
    Rect(label->GetGameObject())->SetAnchoredPosition({0, -size * 0.27f});
    label->GetGameObject()->GetComponent<engine::Text>()->fontSize = 15;
}

// A red badge in the button's upper right corner, with its number in "Text".
void Badge(GameObject* button, float size) {
    engine::Image* badge = Picture("redPoint", button->GetTransform(), {size * 0.36f, size * 0.36f}, {34, 34},
                                   Color::white(), "UI/redPoint");
    MakeText("Text", badge->GetTransform(), {0, 0}, {34, 34}, "", 20, engine::TextAnchor::MiddleCenter,
             Color::white());
    // Hidden and without a number until someone has a count to show.
    badge->GetGameObject()->SetActive(false);
}

// The item icon "icon" and, for tools, the durability bar "hpProgress"/"hp_value". A full tool fills
// kFullDurability of its fill, so the fill is that much wider than its track.
void SlotFace(GameObject* button, float size, bool durability) {
    engine::Transform* t = button->GetTransform();
    // The slot starts without an item, so the icon is hidden until it gets a sprite.
    Picture("icon", t, {0, size * 0.08f}, {size * 0.5f, size * 0.5f}, Color::white())
        ->GetGameObject()
        ->SetActive(false);
    if (!durability) return;
    const Vector2 track{size * 0.5f, 10};
    engine::Image* bar = Picture("hpProgress", t, {0, -size * 0.3f}, track, kBarTrack);
    // The width is divided by kFullDurability and the fill amount is set to the same value, so the
    // two cancel out: for a button of 230 the track is 115, and a full tool shows exactly 115 of
    // the wider fill.
    engine::Image* fill =
        Picture("hp_value", bar->GetTransform(), {0, 0}, {track.x / GamePanel::kFullDurability, track.y},
                Color(0.45f, 0.90f, 0.40f, 1));
    engine::RectTransform* fillRect = Rect(fill->GetGameObject());
    // Anchor and pivot both sit on the track's left edge, so the fill starts there however wide it
    // is.
    fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetAnchoredPosition({0, 0});
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillAmount = GamePanel::kFullDurability;
}

// Both clips end on the key they began with, so a loop has no jump and a single run leaves the bar
// as it was. The loop lasts 0.8 and fades to an alpha of 0.35 at 0.4; the single run lasts 0.4 and
// fades to 0.7 at 0.2. The keys write whole colours, so the caller must pass the bar's own colour
// or it would change hue.
engine::AnimationClip PulseClip(const char* name, Color color, bool loop) {
    engine::AnimationClip clip;
    clip.name = name;
    clip.loop = loop;
    clip.length = loop ? 0.8f : 0.4f;
    const Vector4 full{color.r, color.g, color.b, color.a};
    const Vector4 dim{color.r, color.g, color.b, loop ? 0.35f : 0.7f};
    clip.curves.push_back(
        {"", engine::ClipProperty::Color, {{0, full}, {clip.length / 2, dim}, {clip.length, full}}});
    // The single run also stretches the bar to 1.3 times its height and back. Its key times are
    // written out and must follow the clip's length of 0.4.
    if (!loop)
        clip.curves.push_back({"",
                               engine::ClipProperty::Scale,
                               {{0, {1, 1, 1, 0}}, {0.2f, {1, 1.3f, 1, 0}}, {0.4f, {1, 1, 1, 0}}}});
    return clip;
}

// A bar with "value" (the fill, growing from the left), "progress" (the text) and "property_hint_img".
engine::Transform* VitalBar(const char* name, engine::Transform* parent, float y, Color fillColor,
                            const char* label) {
    engine::Image* track = Picture(name, parent, {0, 0}, kBarSize, kBarTrack, "UI/hud_panel");
    // Half the width is added so that the bar's left edge, not its centre, is 100 from the
    // screen's edge. The label then covers 25 to 95 beside it.
    Anchor(track->GetGameObject(), kTopLeft, {100 + kBarSize.x / 2, y});
    engine::Image* fill =
        Picture("value", track->GetTransform(), {0, 0}, kBarSize, fillColor, "UI/hud_panel");
    engine::RectTransform* fillRect = Rect(fill->GetGameObject());
    // Fixed at the left edge, so a narrower fill shortens the bar from the right.
    fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetAnchoredPosition({0, 0});
    // The player sits on the fill itself, so the pulse leaves the track, the text and the warning
    // sign alone.
    auto* pulse = fill->GetGameObject()->AddComponent<engine::ClipPlayer>();
    pulse->AddClip(PulseClip("property_value_loop", fillColor, true));
    pulse->AddClip(PulseClip("property_value_once", fillColor, false));
    MakeText("label", track->GetTransform(), {-kBarSize.x / 2 - 40, 0}, {70, 40}, label, 26,
             engine::TextAnchor::MiddleCenter, Color::white());
    MakeText("progress", track->GetTransform(), {0, 0}, kBarSize, "", 24, engine::TextAnchor::MiddleCenter,
             Color::white());
    engine::Image* hint = Picture("property_hint_img", track->GetTransform(), {kBarSize.x / 2 + 26, 0},
                                  {36, 36}, kWarning, "UI/hud_warning");
    hint->GetGameObject()->SetActive(false);
    // Returns the track, not the fill; the fill, the text and the sign are reached from it by
    // their names.
    return track->GetTransform();
}

void BuildVitals(GamePanel* panel, engine::Transform* t) {
    // Made first so that the bars lie on it: it covers 20 to 580 across and 20 to 270 down, and
    // the gold row at 215 is still inside.
    Anchor(Picture("vitals_bg", t, {0, 0}, {560, 250}, kShade)->GetGameObject(), kTopLeft, {300, -145});
    panel->hpProgress = VitalBar("hpProgress", t, -50, kHp, "生命");
    panel->foodProgress = VitalBar("foodProgress", t, -100, kFood, "饱食");
    panel->moistrueProgress = VitalBar("moistrueProgress", t, -150, kWater, "水分");
    Anchor(Picture("gold_icon", t, {0, 0}, {40, 40}, kGold, "UI/hud_coin")->GetGameObject(), kTopLeft,
           {80, -215});
    panel->goldText =
        MakeText("goldText", t, {0, 0}, {300, 44}, "0", 34, engine::TextAnchor::MiddleLeft, kGold);
    Anchor(panel->goldText->GetGameObject(), kTopLeft, {260, -215});
    // The timed box is a resource of its own, and the HUD does without it when nothing comes back.
    // At 500 with a width of 150 it covers 425 to 575, right of the gold text, which ends at 410.
    if (GameObject* timer = engine::Resources::Instantiate("UI/TimerReward", t))
        Anchor(timer, kTopLeft, {500, -215});
}

// The riding panel: the mount's icon and its health bar.
void BuildMountPanel(GamePanel* panel, engine::Transform* t) {
    engine::Image* back = Picture("mountPanel", t, {0, 0}, {260, 64}, kShade);
    Anchor(back->GetGameObject(), kTopLeft, {150, -290});
    Picture("icon", back->GetTransform(), {-92, 0}, {52, 52}, Color::white(), "UI/hud_mount");
    engine::Image* track = Picture("mountProgress", back->GetTransform(), {30, 0}, {134, 22}, kBarTrack);
    engine::Image* fill = Picture("value", track->GetTransform(), {0, 0}, {134, 22}, kMount);
    engine::RectTransform* fillRect = Rect(fill->GetGameObject());
    fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetAnchoredPosition({0, 0});
    // The panel gets the track; the fill "value" is its child, fixed at the left like the vital
    // bars.
    panel->mountProgress = Rect(track->GetGameObject());
    back->GetGameObject()->SetActive(false);
}

void BuildMissionList(GamePanel* panel, engine::Transform* t) {
    engine::Image* list = Picture("missionLines", t, {0, 0}, {kMissionWidth, GamePanel::kMissionHeader},
                                  kShade, "UI/hud_panel");
    engine::RectTransform* rect = Anchor(list->GetGameObject(), kTopLeft, {20, -340});
    // With the pivot in the upper left corner a taller list grows downwards and its header stays
    // put. The position is set again because it now refers to that corner instead of the centre.
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({20, -340});
    // The list starts only as tall as its header, so this mask is what hides the lines below it.
    // Growing the rectangle uncovers them.
    list->GetGameObject()->AddComponent<engine::RectMask2D>();
    panel->missionLines = rect;
    GameObject* fold =
        RoundButton("m_list_bt", list->GetTransform(), kTopLeft, {25, -25}, 46, kAction, "◀", 24);
    panel->m_list_bt = fold;
    engine::Text* title = MakeText("title", list->GetTransform(), {0, 0}, {300, 46}, "任务", 28,
                                   engine::TextAnchor::MiddleLeft, kGold);
    Anchor(title->GetGameObject(), kTopLeft, {212, -25});
    GameObject* items = MakeFullScreen("missionItems", list->GetTransform());
    panel->missionItems = items->GetTransform();
    // Puts in one line from the start. BuildMissionLine must be registered under this name by
    // then.
    engine::Resources::Instantiate("UI/GamePanelMissionLine", items->GetTransform());
}

GameObject* BuildMissionLine() {
    engine::Image* line = Picture("missionLine", nullptr, {0, 0}, {kMissionWidth, 52}, Color(0, 0, 0, 0.35f));
    // The text ends at -20 + 180 = 160 and the tick begins at 190 - 20 = 170, so a long line does
    // not run under the tick.
    MakeText("Text", line->GetTransform(), {-20, 0}, {kMissionWidth - 80, 52}, "", 26,
             engine::TextAnchor::MiddleLeft, Color::white());
    engine::Image* done = Picture("done", line->GetTransform(), {kMissionWidth / 2 - 30, 0}, {40, 40},
                                  Color(0.45f, 0.90f, 0.40f, 1), "UI/hud_done");
    done->GetGameObject()->SetActive(false);
    return line->GetGameObject();
}

// The menu entries in one compact strip along the top, left of the small map, from the right; under its
// right end the first top-up and the gift button, which opens the tray of gift bags and goods packs.
void BuildMenus(GamePanel* panel, engine::Transform* t) {
    struct Entry {
        const char* name;
        const char* label;
        bool badge;
    };
    // The first entry is the rightmost. debug_bt is last because it is hidden below, and so it
    // leaves no hole in the row.
    const std::vector<Entry> strip = {{"setting_bt", "设置", false},     {"mail_bt", "邮件", true},
                                      {"task_bt", "任务", true},         {"signin_bt", "签到", true},
                                      {"lottery_bt", "盲盒", true},      {"shop_bt", "商城", false},
                                      {"zooItemBook_bt", "图鉴", true},  {"mount_bt", "坐骑", false},
                                      {"make_bt", "制作", false},        {"debug_bt", "调试", false}};
    // Distance of column i from the right edge: -316 for 0, -404 for 1 and -1108 for the tenth
    // entry. The tray reuses it, so its buttons line up with the strip above.
    auto column = [](size_t i) { return kMenuRight - kMenuStep * static_cast<float>(i); };
    for (size_t i = 0; i < strip.size(); ++i) {
        GameObject* button = RoundButton(strip[i].name, t, kTopRight, {column(i), kStripY}, kMenuSize, kMenu,
                                         strip[i].label, 20);
        Symbol(button, kMenuSize);
        if (strip[i].badge) Badge(button, kMenuSize);
        // The entry's name is a plain character pointer; wrapping the other side in a string
        // compares the letters and not the addresses.
        if (strip[i].name == std::string("debug_bt")) button->SetActive(false);
    }
    // The fields are filled by looking the buttons up under the names in the table above. A name
    // changed there has to change here too, as the result is used without a check.
    panel->mail_bt = t->Find("mail_bt")->GetGameObject();
    panel->signin_bt = t->Find("signin_bt")->GetGameObject();
    panel->lottery_bt = t->Find("lottery_bt")->GetGameObject();
    panel->shop_bt = t->Find("shop_bt")->GetGameObject();
    panel->make_bt = t->Find("make_bt")->GetGameObject();
    Symbol(RoundButton("pay_bt", t, kTopRight, {column(0), kTrayY}, kMenuSize, kGift, "首充", 20), kMenuSize);

    // The gift button: a toggle (not a HUD button) with a mark under it while its tray is open.
    GameObject* gift =
        RoundButton("gift_tg", t, kTopRight, {column(1), kTrayY}, kMenuSize, kGift, "礼包", 20);
    Symbol(gift, kMenuSize);
    // Removed at once, not at the end of the frame, so the object never carries a button and a
    // toggle together.
    engine::Object::DestroyImmediate(gift->GetComponent<engine::Button>());
    auto* toggle = gift->AddComponent<engine::Toggle>();
    engine::Image* lit =
        Picture("on", gift->GetTransform(), {0, -kMenuSize * 0.42f}, {24, 18}, kWarning, "UI/hud_arrow");
    // The toggle's graphic is the small arrow under the button, so that is what shows its state,
    // not the button's own face.
    toggle->graphic = lit;
    // A full-screen parent, so the corner anchors of the buttons inside mean the same as directly
    // on the HUD.
    GameObject* tray = MakeFullScreen("giftTray", t);
    // The listener keeps a handle and tests it, so a change of the toggle after the tray is gone
    // does nothing.
    const engine::Handle<GameObject> trayHandle = tray;
    toggle->onValueChanged.AddListener([trayHandle](bool on) {
        if (trayHandle) trayHandle->SetActive(on);
    });
    const std::vector<Entry> bags = {
        {"weapon_bt", "武器包", false}, {"food_bt", "食物包", false}, {"material_bt", "材料包", false}};
    // The bags take columns 2 to 4, next to the top-up and the gift button in columns 0 and 1; the
    // packs follow in columns 5 to 8.
    for (size_t i = 0; i < bags.size(); ++i)
        RoundButton(bags[i].name, tray->GetTransform(), kTopRight, {column(2 + i), kTrayY}, kMenuSize, kPack,
                    bags[i].label, 20);
    // The daily goods packs follow in the tray; each opens the top-up screen.
    GameObject* packs = MakeFullScreen("giftBag_bts", tray->GetTransform());
    const char* packNames[] = {"超值包", "成长包", "豪华包", "至尊包"};
    // The four packs share one name, so they can only be told apart by their place under
    // giftBag_bts.
    for (size_t i = 0; i < 4; ++i)
        RoundButton("topUp_bt", packs->GetTransform(), kTopRight, {column(2 + bags.size() + i), kTrayY},
                    kMenuSize, kPack, packNames[i], 20);
    panel->giftBag_bts = packs->GetTransform();
    tray->SetActive(false);
}

// Makes a context button, hides it and stores it in the GamePanel field that the member pointer
// names; a null pointer stores nothing. The button is returned so that the caller can add marks or
// show it.
GameObject* Context(GamePanel* panel, engine::Handle<GameObject> GamePanel::*field, const char* name,
                    engine::Transform* t, Vector2 corner, Vector2 at, Color color, const char* label) {
    GameObject* button = RoundButton(name, t, corner, at, kContextSize, color, label, 24);
    button->SetActive(false);
    if (field) panel->*field = button;
    return button;
}

// The attack cluster in the lower right corner and the context buttons in two rows above it.
void BuildActions(GamePanel* panel, engine::Transform* t) {
    panel->atk_bt = RoundButton("atk_bt", t, kBottomRight, {-210, 210}, 230, kAttack, "", 40);
    SlotFace(panel->atk_bt.Get(), 230, true);
    // Same place and size as atk_bt, so the two must take turns: while both are active, this later
    // one covers the attack button.
    panel->put_bt = RoundButton("put_bt", t, kBottomRight, {-210, 210}, 230, kBuild, "放置", 44);
    panel->put_bt->SetActive(false);
    panel->pickUpButton = RoundButton("pickup_bt", t, kBottomRight, {-240, 440}, 140, kContext, "采集", 34);
    panel->pickUpButton->SetActive(false);
    panel->switchView_bt =
        RoundButton("switchView_bt", t, kBottomRight, {-80, 420}, 100, kAction, "视角", 26);
    panel->consumable_bt = RoundButton("consumable_bt", t, kBottomRight, {-430, 330}, 110, kAction, "", 24);
    // The consumable shows a count in place of the durability bar, so the bar is not made for it.
    SlotFace(panel->consumable_bt.Get(), 110, false);
    MakeText("count", panel->consumable_bt->GetTransform(), {22, -36}, {70, 30}, "", 22,
             engine::TextAnchor::MiddleRight, Color::white());
    panel->consumable_bt->SetActive(false);
    panel->viceWeapon_bt = RoundButton("viceWeapon_bt", t, kBottomRight, {-450, 150}, 110, kAction, "", 24);
    SlotFace(panel->viceWeapon_bt.Get(), 110, true);
    Picture("swap", panel->viceWeapon_bt->GetTransform(), {36, -36}, {34, 34}, Color::white(), "UI/hud_swap");
    panel->viceWeapon_bt->SetActive(false);
    panel->knapsack_bt = RoundButton("knapsack_bt", t, kBottomRight, {-620, 110}, 110, kAction, "背包", 30);
    // Shares the place of knapsack_bt, which is the one shown first; leaving both active would
    // hide the bag button under this one.
    panel->exitBuild_bt = RoundButton("exitBuild_bt", t, kBottomRight, {-620, 110}, 110, kBuild, "退出", 30);
    panel->exitBuild_bt->SetActive(false);

    // Fly buttons, held while the flying mount climbs or sinks, beside the mount actions.
    GameObject* fly = MakeFullScreen("fly_bt", t);
    // These buttons act for as long as they are held, so each gets a PressRelay beside its Button.
    for (const auto& [name, label, y] :
         {std::tuple{"flyRise_bt", "上升", 700.0f}, std::tuple{"flyFall_bt", "下降", 590.0f}})
        RoundButton(name, fly->GetTransform(), kBottomRight, {-400, y}, kContextSize, kMount, label, 26)
            ->AddComponent<PressRelay>();
    fly->SetActive(false);
    panel->fly_bt = fly;

    // Mount and world actions in two short rows above the pick button, right of the screen's middle.
    auto right = [](int column, int row) {
        return Vector2{-70 - kContextStep * static_cast<float>(column), 590 + 110 * static_cast<float>(row)};
    };
    GameObject* ride =
        Context(panel, &GamePanel::ride_bt, "ride_bt", t, kBottomRight, right(0, 0), kMount, "骑乘");
    Picture("dismount", ride->GetTransform(), {30, 30}, {32, 32}, kWarning, "UI/hud_done")
        ->GetGameObject()
        ->SetActive(false);
    Context(panel, &GamePanel::follow_bt, "follow_bt", t, kBottomRight, right(1, 0), kMount, "跟随");
    Context(panel, &GamePanel::exitFollow_bt, "exitFollow_bt", t, kBottomRight, right(2, 0), kMount, "休息");
    Context(panel, &GamePanel::tame_bt, "tame_bt", t, kBottomRight, right(0, 1), kContext, "驯服");
    Context(panel, &GamePanel::interactive_bt, "interactive_bt", t, kBottomRight, right(1, 1), kContext,
            "使用");
    // The controls of building mode in a row along the bottom middle, above the building pieces; the
    // building switch beside the bag.
    auto bottom = [](int column) { return Vector2{-340 + kContextStep * static_cast<float>(column), 215}; };
    Context(panel, &GamePanel::moveBuilding_bt, "moveBuilding_bt", t, kBottom, bottom(0), kBuild, "移动");
    Context(panel, &GamePanel::rotateBuiding_bt, "rotateBuilding_bt", t, kBottom, bottom(1), kBuild, "旋转");
    Context(panel, &GamePanel::deleteBuilding_bt, "deleteBuilding_bt", t, kBottom, bottom(2), kAttack,
            "删除");
    GameObject* deleteMode =
        Context(panel, &GamePanel::deleteModel_bt, "deleteModel_bt", t, kBottom, bottom(3), kBuild, "拆除");
    // Child 2 marks delete mode as on.
    Picture("icon", deleteMode->GetTransform(), {0, 0}, {0, 0}, Color(0, 0, 0, 0));
    Picture("on", deleteMode->GetTransform(), {30, 30}, {32, 32}, kWarning, "UI/hud_done")
        ->GetGameObject()
        ->SetActive(false);
    GameObject* buildMode = Context(panel, &GamePanel::buildingModel_bt, "buildingModel_bt", t, kBottomRight,
                                    {-740, 110}, kBuild, "建造");
    // Context hides what it makes; the building switch is the one context button that is visible
    // from the start.
    buildMode->SetActive(true);
    // Child 0 marks free building mode as on.
    GameObject* on = Picture("on", buildMode->GetTransform(), {30, 30}, {32, 32}, kWarning, "UI/hud_done")
                         ->GetGameObject();
    // The mark is made after the button's text and would otherwise come behind it in the child
    // order, so it is moved to the front for lookups by index.
    on->GetTransform()->SetSiblingIndex(0);
    on->SetActive(false);
}

// The free-building pieces along the bottom, shown in free building mode.
void BuildBuildingPanel(GamePanel* panel, engine::Transform* t) {
    engine::Image* bar = Picture("buildingPanel", t, {0, 0}, {660, 120}, kShade);
    Anchor(bar->GetGameObject(), kBottom, {-180, 90});
    // Matched to kPieces by position, so the two lists must have the same order, and the labels
    // must not be fewer than the pieces. Six buttons from -275 to 275 end at 325, just inside the
    // bar's half width of 330.
    const char* labels[] = {"屋顶", "墙", "门", "窗", "地板", "楼梯"};
    for (size_t i = 0; i < BuildMananger::kPieces.size(); ++i)
        MakeButton(std::string(BuildMananger::kPieces[i]), bar->GetTransform(),
                   {-275 + 110 * static_cast<float>(i), 0}, {100, 100}, kBuild, labels[i])
            ->GetGameObject()
            ->GetComponent<engine::Image>()
            ->sprite = engine::SpriteRegistry::Find("UI/hud_panel");
    bar->GetGameObject()->SetActive(false);
    panel->buildingPanel = bar->GetGameObject();
}

// What floats over the world: markers, the head icons, the aim point, the bubble and the hit flash.
void BuildOverlays(GamePanel* panel, engine::Transform* t) {
    GameObject* hit = MakeFullScreen("hitAnim", t);
    engine::Image* flash =
        Picture("hit_img", hit->GetTransform(), {0, 0}, {0, 0}, Color(0.8f, 0.05f, 0.05f, 0));
    // Stretched over the whole screen by its anchors; its own size of zero adds nothing.
    Rect(flash->GetGameObject())->SetAnchors({0, 0}, {1, 1});
    flash->GetGameObject()->SetActive(false);
    // The player sits on the parent, which stays active, because the clip switches its child on
    // and off. A player on the child would be switched off with it.
    auto* player = hit->AddComponent<engine::ClipPlayer>();
    engine::AnimationClip clip;
    clip.name = "hit_img_anim";
    clip.length = 0.5f;
    // The curves reach the image by its name, so it must stay "hit_img". The first value of each
    // key is the on-off state: on at 0, off at 0.5, just as the alpha below has fallen from 0.45
    // to 0.
    clip.curves.push_back(
        {"hit_img", engine::ClipProperty::Active, {{0, {1, 0, 0, 0}}, {0.5f, {0, 0, 0, 0}}}});
    clip.curves.push_back({"hit_img",
                           engine::ClipProperty::Color,
                           {{0, {0.8f, 0.05f, 0.05f, 0.45f}}, {0.5f, {0.8f, 0.05f, 0.05f, 0}}}});
    player->AddClip(clip);
    panel->hitAnim = player;

    panel->indicator = MakeFullScreen("indicator", t)->GetTransform();
    GameObject* center = MakeFullScreen("center", t);
    panel->center = center->GetTransform();
    // The two icons are 60 wide at -33 and 33, which leaves 6 between them inside the 130.
    GameObject* heads = MakeRect("propertyImgs", center->GetTransform(), {0, 0}, {130, 64});
    Picture("hunger", heads->GetTransform(), {-33, 0}, {60, 60}, Color::white(), "UI/hud_hunger")
        ->GetGameObject()
        ->SetActive(false);
    Picture("thirst", heads->GetTransform(), {33, 0}, {60, 60}, Color::white(), "UI/hud_thirst")
        ->GetGameObject()
        ->SetActive(false);
    panel->propertyImgs = heads->GetTransform();

    // Uses the white cross; its red twin "Sprite2D/zhunxin_1" is registered in
    // InstallGamePanelContent too.
    panel->aimPoint = Picture("aimPoint", t, {0, 0}, {48, 48}, Color::white(), "Sprite2D/zhunxin");
    Anchor(panel->aimPoint->GetGameObject(), kMiddle, {0, 0});
    panel->aimPoint->GetGameObject()->SetActive(false);

    engine::Image* bubble = Picture("dialog", t, {0, 0}, {560, 120}, Color(1, 1, 1, 0.92f));
    Anchor(bubble->GetGameObject(), kMiddle, {0, 250});
    MakeText("Text", bubble->GetTransform(), {0, 0}, {520, 110}, "", 28, engine::TextAnchor::MiddleCenter,
             kInk);
    bubble->GetGameObject()->SetActive(false);
    panel->dialog = bubble->GetGameObject();
}

// The hit-direction arrow: the root turns about the screen centre, the arrow sits above it.
void BuildDamageIndicator(engine::Transform* t) {
    GameObject* root = MakeFullScreen("damageIndicator", t);
    engine::Image* arrow = Picture("arrow", root->GetTransform(), {0, 300}, {70, 70},
                                   Color(0.9f, 0.1f, 0.1f, 0.9f), "UI/hud_arrow");
    arrow->GetGameObject()->SetActive(false);
    // The component goes on the root and gets the arrow as its field. Turning the root carries the
    // arrow around a circle of 300 about the screen's centre, while the arrow alone is shown or
    // hidden.
    root->AddComponent<DamageIndicator>()->indicator = arrow->GetGameObject();
}

GameObject* BuildTrace() {
    engine::Image* marker =
        Picture("UITrace", nullptr, {0, 0}, {60, 60}, Color(1, 0.85f, 0.2f, 0.95f), "UI/hud_round");
    // Anchored to the lower left corner, so the marker's position counts from there like a screen
    // coordinate.
    Rect(marker->GetGameObject())->SetAnchors({0, 0}, {0, 0});
    // The arrow turns about the marker's centre; its tip stands out above it.
    GameObject* arrow = MakeRect("arrow", marker->GetTransform(), {0, 0}, {90, 90});
    Picture("tip", arrow->GetTransform(), {0, 52}, {36, 30}, Color(1, 0.85f, 0.2f, 0.95f), "UI/hud_arrow");
    // A child of the marker and not of the turning arrow, so the distance stays upright and below.
    MakeText("disText", marker->GetTransform(), {0, -50}, {120, 34}, "", 24, engine::TextAnchor::MiddleCenter,
             Color::white());
    marker->GetGameObject()->AddComponent<ScreenUITrace>();
    return marker->GetGameObject();
}

} // namespace

void InstallGamePanelContent() {
    using engine::SpriteShape;
    // These shapes are white so that each image can tint them with its own colour. Sprites with a
    // colour of their own, such as the hunger and thirst signs, are drawn by images left white.
    RegisterSprite("UI/hud_round", SpriteShape::Circle, Color::white(), "", {128, 128});
    RegisterSprite("UI/hud_panel", SpriteShape::RoundedRect, Color::white(), "", {64, 64});
    RegisterSprite("UI/hud_arrow", SpriteShape::Triangle, Color::white(), "", {32, 32});
    RegisterSprite("UI/hud_warning", SpriteShape::Triangle, Color::white(), "!", {36, 36}, Color::black());
    RegisterSprite("UI/hud_coin", SpriteShape::Circle, Color::white(), "金", {40, 40},
                   Color(0.5f, 0.3f, 0, 1));
    RegisterSprite("UI/hud_done", SpriteShape::Circle, Color::white(), "✓", {40, 40}, Color::white());
    RegisterSprite("UI/hud_swap", SpriteShape::Circle, Color(0.2f, 0.2f, 0.2f, 0.9f), "⇄", {34, 34});
    RegisterSprite("UI/hud_hunger", SpriteShape::Circle, kFood, "饿", {60, 60}, Color::white());
    RegisterSprite("UI/hud_mount", SpriteShape::Circle, Color(0.55f, 0.38f, 0.18f, 1), "骑", {52, 52},
                   Color::white());
    RegisterSprite("UI/hud_thirst", SpriteShape::Circle, kWater, "渴", {60, 60}, Color::white());
    RegisterSprite("Sprite2D/zhunxin", SpriteShape::Circle, Color(1, 1, 1, 0), "+", {48, 48}, Color::white());
    RegisterSprite("Sprite2D/zhunxin_1", SpriteShape::Circle, Color(1, 1, 1, 0), "+", {48, 48},
                   Color(1, 0.25f, 0.2f, 1));
    // The mission line is registered before the HUD because BuildMissionList asks for one by this
    // name.
    engine::Resources::Register("UI/GamePanelMissionLine", BuildMissionLine);
    engine::Resources::Register("UI/UITrace", BuildTrace);
    InstallMapContent();
    engine::Resources::Register("UIPanel/" + PathData::UIPanel_GamePanel, BuildGamePanel);
}

GameObject* BuildGamePanel() {
    GameObject* root = MakeFullScreen(PathData::UIPanel_GamePanel);
    // A clear graphic over the whole screen: the drag area that turns the camera.
    root->AddComponent<engine::Image>()->color = Color(0, 0, 0, 0);
    engine::Transform* t = root->GetTransform();
    // Added before the parts are built, since they write straight into its fields.
    auto* panel = root->AddComponent<GamePanel>();
    // First in the child order, so the hit flash, the head icons and the aim point stay under the
    // controls that follow.
    BuildOverlays(panel, t);
    BuildVitals(panel, t);
    BuildMountPanel(panel, t);
    BuildMissionList(panel, t);
    BuildMenus(panel, t);
    BuildActions(panel, t);
    BuildBuildingPanel(panel, t);
    BuildDamageIndicator(t);
    GameObject* map = BuildSmallMap(t);
    // The panel keeps the component and not the object, so BuildSmallMap has to return the object
    // that carries SmallMap.
    panel->smallMap = map->GetComponent<SmallMap>();
    return root;
}

// Hangs on the canvas that is passed in, not on the HUD panel, so hiding the panel does not hide
// it by itself.
GameObject* BuildJoystick(engine::Transform* canvas) {
    // Made with MakeImage and not Picture because the pad must take touches: the Joystick
    // component sits on this object.
    engine::Image* pad = MakeImage("Joystick", canvas, {0, 0}, {320, 320}, Color(1, 1, 1, 0.16f));
    pad->sprite = engine::SpriteRegistry::Find("UI/hud_round");
    Anchor(pad->GetGameObject(), kBottomLeft, {260, 240});
    auto* joystick = pad->GetGameObject()->AddComponent<engine::Joystick>();
    joystick->radius = 130;
    engine::Image* thumb = MakeImage("thumb", pad->GetTransform(), {0, 0}, {130, 130}, Color(1, 1, 1, 0.55f));
    thumb->sprite = engine::SpriteRegistry::Find("UI/hud_round");
    // The thumb lies over the middle of the pad and would otherwise catch the touch that is meant
    // for the pad.
    thumb->raycastTarget = false;
    joystick->SetThumb(Rect(thumb->GetGameObject()));
    return pad->GetGameObject();
}
