#include "content/ui/GamePanelBuilder.h"

#include "content/ui/UIBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/ui/GamePanel.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace UIBuilder;

namespace {

constexpr Color kBarTrack{0, 0, 0, 0.45f};
constexpr Color kHp{0.85f, 0.22f, 0.20f, 1};
constexpr Color kFood{0.93f, 0.62f, 0.18f, 1};
constexpr Color kWater{0.22f, 0.58f, 0.92f, 1};
constexpr Color kWarning{1, 0.85f, 0.1f, 1};
constexpr Color kAttack{0.78f, 0.24f, 0.18f, 0.9f};
constexpr Color kPick{0.30f, 0.62f, 0.30f, 0.9f};
constexpr Color kGold{1, 0.84f, 0.25f, 1};
constexpr Vector2 kBarSize{420, 34};

// Anchored to a screen corner, `offset` from it to the object's centre.
void AnchorToCorner(GameObject* object, Vector2 corner, Vector2 offset) {
    engine::RectTransform* rect = Rect(object);
    rect->SetAnchors(corner, corner);
    rect->SetAnchoredPosition(offset);
}

// A bar with "value" (the fill, growing from the left), "progress" (the text) and "property_hint_img".
engine::Transform* MakeVitalBar(const char* name, engine::Transform* parent, float y, Color fillColor,
                                const char* label) {
    engine::Image* track = MakeImage(name, parent, {0, 0}, kBarSize, kBarTrack);
    track->raycastTarget = false;
    AnchorToCorner(track->GetGameObject(), {0, 1}, {300, y});
    engine::Image* fill = MakeImage("value", track->GetTransform(), {0, 0}, kBarSize, fillColor);
    fill->raycastTarget = false;
    engine::RectTransform* fillRect = Rect(fill->GetGameObject());
    fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetAnchoredPosition({0, 0});
    MakeText("label", track->GetTransform(), {-250, 0}, {70, 40}, label, 28, engine::TextAnchor::MiddleRight,
             Color::white());
    MakeText("progress", track->GetTransform(), {0, 0}, kBarSize, "", 26, engine::TextAnchor::MiddleCenter,
             Color::white());
    engine::Image* hint = MakeImage("property_hint_img", track->GetTransform(), {235, 0}, {34, 34}, kWarning);
    hint->raycastTarget = false;
    hint->GetGameObject()->SetActive(false);
    return track->GetTransform();
}

GameObject* MakeRoundButton(const char* name, engine::Transform* parent, Vector2 offset, float size,
                            Color color, const char* label) {
    engine::Button* button = MakeButton(name, parent, {0, 0}, {size, size}, color, label);
    AnchorToCorner(button->GetGameObject(), {1, 0}, offset);
    return button->GetGameObject();
}

} // namespace

GameObject* BuildGamePanel() {
    // No graphic of its own: touches on empty screen reach the joystick and the world.
    GameObject* root = MakeFullScreen(PathData::UIPanel_GamePanel);
    auto* panel = root->AddComponent<GamePanel>();
    engine::Transform* t = root->GetTransform();

    panel->hpProgress = MakeVitalBar("hpProgress", t, -50, kHp, "生命");
    panel->foodProgress = MakeVitalBar("foodProgress", t, -100, kFood, "饱食");
    panel->moistrueProgress = MakeVitalBar("moistrueProgress", t, -150, kWater, "水分");

    engine::Image* goldIcon = MakeImage("gold_icon", t, {0, 0}, {50, 50}, kGold);
    goldIcon->raycastTarget = false;
    AnchorToCorner(goldIcon->GetGameObject(), {1, 1}, {-330, -50});
    panel->goldText =
        MakeText("goldText", t, {0, 0}, {240, 50}, "0", 38, engine::TextAnchor::MiddleLeft, kGold);
    AnchorToCorner(panel->goldText->GetGameObject(), {1, 1}, {-170, -50});

    panel->aimPoint = MakeImage("aimPoint", t, {0, 0}, {36, 36}, Color(1, 1, 1, 0.8f));
    panel->aimPoint->raycastTarget = false;

    panel->atk_bt = MakeRoundButton("atk_bt", t, {-200, 200}, 220, kAttack, "攻击");
    GameObject* pick = MakeRoundButton("pickup_bt", t, {-420, 150}, 150, kPick, "采集");
    pick->SetActive(false);
    panel->pickUpButton = pick;
    return root;
}

GameObject* BuildJoystick(engine::Transform* canvas) {
    engine::Image* pad = MakeImage("Joystick", canvas, {0, 0}, {320, 320}, Color(1, 1, 1, 0.18f));
    AnchorToCorner(pad->GetGameObject(), {0, 0}, {260, 240});
    auto* joystick = pad->GetGameObject()->AddComponent<engine::Joystick>();
    joystick->radius = 130;
    engine::Image* thumb = MakeImage("thumb", pad->GetTransform(), {0, 0}, {130, 130}, Color(1, 1, 1, 0.55f));
    thumb->raycastTarget = false;
    joystick->SetThumb(Rect(thumb->GetGameObject()));
    return pad->GetGameObject();
}
