#pragma once

#include <memory>
#include <string_view>

namespace engine {
class ContentSizeFitter;
class GameObject;
class Text;
class Transform;
struct Sprite;
} // namespace engine

// Small look-ups and switches the HUD's parts share; each accepts none and then does nothing.
struct HudWidgets {
    static void SetActive(engine::GameObject* object, bool active);
    static void SetChildActive(engine::Transform* parent, int index, bool active);
    static void SetChildActive(engine::Transform* parent, const char* name, bool active);
    static engine::Text* TextOf(engine::Transform* object);
    // An icon by path, from the icon cache when there is one.
    static std::shared_ptr<const engine::Sprite> Icon(std::string_view path);
    // The saved gold in the text, its fitter laid out again at once.
    static void ShowGold(engine::Text* goldText, engine::ContentSizeFitter* goldSizeFitter);
    // A screen opened from the HUD keeps its native-ad area hidden.
    static void HideNativeAdArea(engine::GameObject* panel);
};
