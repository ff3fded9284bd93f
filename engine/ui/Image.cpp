/*
 * Adds sprite, material and an optional hit callback to a graphic, and reports the sprite's size
 * as its preferred layout size, or zero without a sprite.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

void Image::SetSprite(std::string_view name) {
    sprite = SpriteRegistry::Find(name);
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!sprite || !rect) return;
    // With both anchors at one point, the size delta is the full size and no longer depends on the
    // parent.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite->size);
}

std::shared_ptr<Material> Image::GetMaterial() {
    // Created once and shared, so changing the returned default affects each image without its own
    // material.
    static const auto defaultMaterial = std::make_shared<Material>("Default UI Material", "UI/Default");
    return material ? material : defaultMaterial;
}

bool Image::Raycast(Vector2 screenPoint, Camera* camera) {
    if (!Graphic::Raycast(screenPoint, camera)) return false;
    return !raycastFilter || raycastFilter(screenPoint, camera);
}

float Image::PreferredWidth() const {
    return sprite ? sprite->size.x : 0.0f;
}
float Image::PreferredHeight() const {
    return sprite ? sprite->size.y : 0.0f;
}

} // namespace engine
