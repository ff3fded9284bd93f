/*
 * Creates the UI objects that the panel builders are made of, each helper resting on a simpler
 * one: MakeRect places a rectangle, MakeImage and MakeText put a graphic on it, and MakeButton
 * joins an image, a button and a label. The scroll helpers wrap a masked image around a content
 * object that grows with its rows. Callers get a pointer to the new object or component and often
 * go on to adjust it. RegisterSprite makes no object; it adds a drawn sprite to the registry under
 * a name.
 */
#include "content/ui/UIBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"

using engine::GameObject;

namespace UIBuilder {

// Gives null when the object's transform is not a RectTransform. The helpers here use the result
// unchecked, which holds because they create their objects with one.
engine::RectTransform* Rect(GameObject* object) {
    return dynamic_cast<engine::RectTransform*>(object->GetTransform());
}

// Anchors and pivot keep their defaults, and the placing by centres depends on that. A caller that
// moves them afterwards should set the position again, since it is then measured from another
// point.
GameObject* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                     engine::Vector2 size) {
    GameObject* object = GameObject::CreateWith<engine::RectTransform>(name, parent);
    Rect(object)->SetSizeDelta(size);
    Rect(object)->SetAnchoredPosition(position);
    return object;
}

GameObject* MakeFullScreen(const std::string& name, engine::Transform* parent) {
    GameObject* object = GameObject::CreateWith<engine::RectTransform>(name, parent);
    // With the anchors at opposite corners the size delta is added to the parent's size, so zero
    // means exactly as large as the parent, even when that changes.
    Rect(object)->SetAnchors({0, 0}, {1, 1});
    Rect(object)->SetSizeDelta({0, 0});
    Rect(object)->SetAnchoredPosition({0, 0});
    return object;
}

engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                         engine::Vector2 size, engine::Color color) {
    auto* image = MakeRect(name, parent, position, size)->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

// `arrange` runs once, before this function returns, so a lambda may capture the caller's locals
// by reference.
GameObject* MakeScrollArea(const std::string& name, const std::string& contentName, engine::Transform* parent,
                           engine::Vector2 position, engine::Vector2 size,
                           const std::function<void(GameObject*)>& arrange) {
    GameObject* list =
        MakeImage(name, parent, position, size, engine::Color(0, 0, 0, 0.08f))->GetGameObject();
    // The mask clips to the graphic on the same object, which is why the list is an image with a
    // faint tint and not a bare rectangle.
    list->AddComponent<engine::Mask>();
    GameObject* content = MakeRect(contentName, list->GetTransform(), {0, 0}, size);
    Rect(content)->SetAnchors({0, 1}, {1, 1});
    Rect(content)->SetPivot({0.5f, 1});
    // The content now stretches across the list, so the size from MakeRect must be cleared: a
    // delta of 1380 in a list 1380 px wide would make it 2760 wide. The height comes from the
    // fitter below.
    Rect(content)->SetSizeDelta({0, 0});
    Rect(content)->SetAnchoredPosition({0, 0});
    arrange(content);
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->content = Rect(content);
    scroll->horizontal = false;
    return content;
}

GameObject* MakeScrollList(const std::string& name, const std::string& contentName, engine::Transform* parent,
                           engine::Vector2 position, engine::Vector2 size, float spacing) {
    return MakeScrollArea(name, contentName, parent, position, size, [spacing](GameObject* content) {
        auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
        layout->spacing = spacing;
        // Padding is in whole pixels, so a fraction is cut off: a spacing of 14.5 gives 14 at the
        // edges and 14.5 between rows.
        layout->padding.top = layout->padding.bottom = static_cast<int>(spacing);
        layout->childAlignment = engine::TextAnchor::UpperCenter;
        // Rows keep the size they were built with. Two task rows of 180 px at a spacing of 14 make
        // the content 14 + 180 + 14 + 180 + 14 = 402 px high.
        layout->childControlWidth = layout->childControlHeight = false;
        layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    });
}

engine::Text* MakeText(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                       engine::Vector2 size, const std::string& text, int fontSize,
                       engine::TextAnchor alignment, engine::Color color) {
    auto* label = MakeRect(name, parent, position, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    label->color = color;
    // Labels take no pointer hits, so a text lying over a button does not catch its touches.
    label->raycastTarget = false;
    return label;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                           engine::Vector2 size, engine::Color color, const std::string& label) {
    engine::Image* image = MakeImage(name, parent, position, size, color);
    auto* button = image->GetGameObject()->AddComponent<engine::Button>();
    MakeText("Text", image->GetTransform(), {0, 0}, size, label, 40, engine::TextAnchor::MiddleCenter,
             engine::Color::white());
    return button;
}

void PassThrough(GameObject* root) {
    // The true argument takes in inactive objects too, so parts shown later also let touches
    // through. Graphics added after this call are not covered.
    for (engine::Graphic* graphic : root->GetComponentsInChildren<engine::Graphic>(true))
        graphic->raycastTarget = false;
}

void RegisterSprite(const std::string& name, engine::SpriteShape shape, engine::Color color,
                    const std::string& glyph, engine::Vector2 size, engine::Color glyphColor) {
    engine::Sprite sprite;
    sprite.name = name;
    sprite.shape = shape;
    sprite.color = color;
    sprite.glyph = glyph;
    sprite.glyphColor = glyphColor;
    sprite.size = size;
    engine::SpriteRegistry::Register(sprite);
}

} // namespace UIBuilder
