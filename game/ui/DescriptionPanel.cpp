/*
 * Fills an item card and sets it next to a point on the screen. ShowProp writes the texts and the
 * picture, chooses the three values by the item's concrete class, and then has PlaceBeside move
 * the card. The placement works with the screen size that Awake stored, so Awake has to run first.
 */
#include "game/ui/DescriptionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/creatures/AssetsManager.h"
#include "game/items/ConsumablesProp.h"
#include "game/items/EquipmentProp.h"
#include "game/items/Prop.h"
#include "game/items/WeaponProp.h"

#include <string>

namespace {

// Shows the value and the icon of the chosen meaning.
void ShowValue(engine::Text* text, int value, bool consumableIcon) {
    if (!text) return;
    text->text = std::to_string(value);
    engine::Transform* icons = text->GetTransform();
    // Children after the second are left as they are.
    for (int i = 0; i < icons->ChildCount() && i < 2; ++i)
        icons->GetChild(i)->GetGameObject()->SetActive((i == 0) == consumableIcon);
}

} // namespace

void DescriptionPanel::Awake() {
    screenScale = {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
}

void DescriptionPanel::ShowProp(const KnapsackModule::Prop& prop, engine::Vector2 pos) {
    SetTopHierarchy();
    if (propName) propName->text = prop.Name();
    if (propMsg) propMsg->text = prop.Message();
    if (getMsg) getMsg->text = prop.GetText();
    if (propImg && AssetsManager::instance)
        propImg->sprite = AssetsManager::instance->GetIconSprite2D(prop.Skin());
    if (auto* consumable = dynamic_cast<const KnapsackModule::ConsumablesProp*>(&prop)) {
        ShowValues(consumable->hpValue, consumable->foodFullValue, consumable->moistureValue, true);
    } else if (auto* weapon = dynamic_cast<const KnapsackModule::WeaponProp*>(&prop)) {
        ShowValues(weapon->atkValue, 0, 0, false);
    } else if (auto* equipment = dynamic_cast<const KnapsackModule::EquipmentProp*>(&prop)) {
        ShowValues(0, equipment->defense, equipment->moveSpeed, false);
    } else {
        // Any other kind of item writes zeros, so the values of the item shown before do not stay
        // on the card.
        ShowValues(0, 0, 0, true);
    }
    PlaceBeside(pos);
}

void DescriptionPanel::ShowValues(int hp, int foodFull, int moisture, bool consumableIcons) {
    ShowValue(hpMsg.Get(), hp, consumableIcons);
    ShowValue(foodFullMsg.Get(), foodFull, consumableIcons);
    ShowValue(moistureMsg.Get(), moisture, consumableIcons);
}

void DescriptionPanel::PlaceBeside(engine::Vector2 pos) {
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect) return;
    const auto corners = rect->WorldCorners();
    const float w = corners[2].x - corners[0].x;
    const float h = corners[2].y - corners[0].y;
    const float screenW = screenScale.x;
    const float screenH = screenScale.y;
    float y = 0;
    // In the upper half the card hangs below the point and is pushed up if it would leave the
    // screen. With screenH 1000, h 800 and pos.y 600, y starts at 200, the bottom edge would be at
    // -200, and y becomes 400.
    if (pos.y > screenH / 2) {
        y = pos.y - h / 2;
        if (y - h / 2 < 0) y = h / 2;
    } else {
        y = pos.y + h / 2;
        // The mirror case: pos.y 400 with the same sizes gives y 800 and a top edge at 1200, so y
        // becomes 600.
        if (y + h / 2 > screenH) y = screenH - h / 2;
    }
    // The side is chosen toward the middle: on a width of 1600, pos.x 900 with w 300 gives 750.
    const float x = pos.x > screenW / 2 ? pos.x - w / 2 : pos.x + w / 2;
    const engine::Vector3 current = rect->Position();
    rect->SetPosition({x, y, current.z});
}
