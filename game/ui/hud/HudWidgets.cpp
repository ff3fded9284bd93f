/*
 * Null-tolerant helpers for the HUD's parts: a missing object, child or component ends the call
 * quietly, so callers can chain look-ups without checking each step. They keep no state of their
 * own; icons and gold come from the AssetsManager and DataManager singletons.
 */
#include "game/ui/hud/HudWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/creatures/AssetsManager.h"

#include <string>

namespace {

constexpr const char* kNativeAdArea = "nativeAD";

} // namespace

void HudWidgets::SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void HudWidgets::SetChildActive(engine::Transform* parent, int index, bool active) {
    // The range check also lets callers pass a negative index to mean that there is no such child.
    if (parent && index >= 0 && index < parent->ChildCount())
        parent->GetChild(index)->GetGameObject()->SetActive(active);
}

void HudWidgets::SetChildActive(engine::Transform* parent, const char* name, bool active) {
    if (engine::Transform* child = parent ? parent->Find(name) : nullptr)
        child->GetGameObject()->SetActive(active);
}

engine::Text* HudWidgets::TextOf(engine::Transform* object) {
    return object ? object->GetGameObject()->GetComponent<engine::Text>() : nullptr;
}

std::shared_ptr<const engine::Sprite> HudWidgets::Icon(std::string_view path) {
    // With an AssetsManager its answer is final, even when it is none. Without one, the registry
    // is asked for the path as given and then below "Sprite2D/", so "a/b" is tried as "a/b" and
    // then as "Sprite2D/a/b".
    if (AssetsManager::instance) return AssetsManager::instance->GetIconSprite2D(path);
    if (auto sprite = engine::SpriteRegistry::Find(path)) return sprite;
    return engine::SpriteRegistry::Find("Sprite2D/" + std::string(path));
}

void HudWidgets::HideNativeAdArea(engine::GameObject* panel) {
    if (!panel) return;
    if (engine::Transform* area = panel->GetTransform()->Find(kNativeAdArea))
        area->GetGameObject()->SetActive(false);
}

void HudWidgets::ShowGold(engine::Text* goldText, engine::ContentSizeFitter* goldSizeFitter) {
    if (!DataManager::instance || !goldText) return;
    goldText->text = std::to_string(DataManager::instance->saveModuleData.gold);
    // A new number of digits changes the width the text needs, so the layout is redone here
    // instead of waiting for the next layout pass.
    if (goldSizeFitter)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(goldSizeFitter->GetTransform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}
