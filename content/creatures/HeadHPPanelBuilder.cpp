/*
 * Builds a small world-space canvas with two sibling views, one for health and one for a
 * countdown, and returns its root object. Three helpers create a named rectangle and, where
 * needed, put an image or a text on it. The builder keeps pointers to the parts that change later
 * and hands them to the HeadHPPanel component on the root. Sizes and positions are in bar units,
 * which the root's scale turns into world size.
 */
#include "content/creatures/HeadHPPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/creatures/HeadHPPanel.h"

#include <string>

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace castaway {

namespace {

// Bar units are 7 mm of world space: a bar 0.84 m wide.
constexpr float kUnit = 0.007f;
constexpr float kBarWidth = 120;
// 12 units at 0.007 make the bar 0.084 m high.
constexpr float kBarHeight = 12;

RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 position) {
    GameObject* object = GameObject::CreateWith<RectTransform>(name, parent);
    // The cast relies on CreateWith having made the object with a RectTransform as its transform.
    auto* rect = static_cast<RectTransform*>(object->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Image* Filled(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 position,
                      engine::Color color) {
    auto* image = Rect(name, parent, size, position)->GetGameObject()->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, Vector2 position) {
    auto* text =
        Rect(name, parent, {kBarWidth * 2, 24}, position)->GetGameObject()->AddComponent<engine::Text>();
    text->fontSize = 18;
    text->alignment = engine::TextAnchor::MiddleCenter;
    return text;
}

} // namespace

GameObject* BuildHeadHPPanel(engine::Transform* owner, float height) {
    RectTransform* root = Rect("HeadHPPanel", owner, {kBarWidth, kBarHeight}, {0, 0});
    // The height is in the owner's units, because the scale set next shrinks the root's children
    // and not its own offset.
    root->SetLocalPosition({0, height, 0});
    // Under an unscaled owner, a label 22 units from the bar's middle ends up 22 * 0.007 = 0.154 m
    // from it.
    root->SetLocalScale(engine::Vector3::one() * kUnit);
    root->GetGameObject()->AddComponent<engine::Canvas>()->worldSpace = true;

    RectTransform* hpView = Rect("hpView", root, {kBarWidth, kBarHeight}, {0, 0});
    Filled("bg", hpView, {kBarWidth, kBarHeight}, {0, 0}, {0.1f, 0.1f, 0.1f, 0.7f});
    engine::Image* value = Filled("value", hpView, {kBarWidth, kBarHeight}, {0, 0}, {0.85f, 0.15f, 0.12f, 1});
    engine::Text* level = Label("text", hpView, {0, 22});
    engine::Text* state = Label("state", hpView, {0, -22});

    // Created after hpView, which keeps the child order: hpView is child 0 and countView child 1.
    RectTransform* countView = Rect("countView", root, {48, 48}, {0, 0});
    engine::Image* ring = Filled("countImg", countView, {48, 48}, {0, 0}, {0.9f, 0.9f, 0.9f, 0.8f});
    ring->SetSprite("UI/hud_round");
    ring->type = engine::Image::Type::Filled;
    ring->fillMethod = engine::Image::FillMethod::Radial360;
    engine::Text* time = Label("timeText", countView, {0, 36});
    // The views are switched off one by one and the root is left active, so showing a view again
    // means activating that view, not the root.
    hpView->GetGameObject()->SetActive(false);
    countView->GetGameObject()->SetActive(false);

    auto* panel = root->GetGameObject()->AddComponent<HeadHPPanel>();
    panel->text = level;
    panel->state = state;
    panel->timeText = time;
    panel->countImg = ring;
    panel->redBg = value->sprite;
    return root->GetGameObject();
}

} // namespace castaway
